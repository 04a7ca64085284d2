// The physics ragdoll of a skeleton: one rigid body per bone (depth first from a starting bone),
// each joined to its parent bone's body by a hinge about z with angle limits, with colliders from
// the slots' "ragdoll" bounding boxes. While it is applied the skeleton's pose follows the bodies
// after every world update of the skeleton.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/skeleton/SkeletonAnimation.h"

class SkeletonRagdoll : public engine::Behaviour {
 public:
  // --- settings ---
  std::optional<engine::PhysicMaterial> material;  // given to every ragdoll collider when set
  // The bone the ragdoll starts at; empty means the skeleton's root bone.
  std::string startingBoneName;
  std::vector<std::string> stopBoneNames;  // these bones and everything below them get no body
  bool applyOnStart = false;               // build one frame after the object starts
  bool pinStartBone = false;               // the starting body is kinematic
  bool enableJointCollision = false;       // joined bodies may collide
  bool disableIK = true;                   // building sets every IK mix to 0 (not restored)
  float thickness = 0.125f;                // depth of extruded colliders and default bone thickness
  float rotationLimit = 20;                // degrees either way from the pose at build time
  std::vector<std::string> boneNamesWithoutRotationLimit;
  float rootMass = 20;
  float massFalloffFactor = 0.4f;  // a body weighs its parent body's mass times this
  int colliderLayer = 0;
  float mix = 1;  // how far the skeleton follows the bodies: 0 not at all, 1 fully

  struct BoneProxy {
    engine::Bone* bone = nullptr;  // valid while the skeleton is not rebuilt
    std::string boneName;
    engine::Ref<engine::Transform> proxy;
    engine::Ref<engine::Rigidbody> body;
    int parentIndex = -1;  // the parent bone's entry; -1 for the starting bone
  };

  void Start() override;
  void OnDestroy() override;

  // Builds the ragdoll from the current pose. Without a skeleton or a usable starting bone it logs
  // an error and builds nothing; on an applied ragdoll it logs a warning and does nothing.
  void Apply();
  // Destroys the bodies; the skeleton keeps the pose they gave it until animation overwrites it.
  void Remove();

  bool IsActive() const { return isActive_; }
  engine::Rigidbody* RootRigidbody() const { return rootRigidbody_.get(); }
  // The body of the named bone; null when the skeleton has no such bone or the bone has no body.
  engine::Rigidbody* GetRigidbody(std::string_view boneName) const;
  // Every body in creation order; empty while no ragdoll is applied.
  std::vector<engine::Rigidbody*> GetRigidbodyArray() const;
  // The proxies in creation order (depth first from the starting bone).
  const std::vector<BoneProxy>& boneTable() const { return boneTable_; }
  engine::Transform* ragdollRoot() const { return ragdollRoot_.get(); }
  engine::Bone* startingBone() const { return startingBone_; }

  // Where the skeleton's object would be for the root body to sit where it started relative to it.
  engine::Vector3 EstimatedSkeletonPosition() const;
  // Eases `mix` to `target` over `duration` seconds of game time (smooth step).
  void SmoothMix(float target, float duration);
  // Moves the skeleton's object under the bodies to EstimatedSkeletonPosition, the bodies staying put.
  void SetSkeletonPosition();

 private:
  void RecursivelyCreateBoneProxies(engine::Bone* bone);
  // Colliders from the bone's "ragdoll" bounding boxes (a round outline as a sphere through its
  // points, any other as the box of its extent along the bone's axes, extruded by the thickness
  // either way); returns how many were made. An unusable outline gives none.
  int AttachBoundingBoxRagdollColliders(engine::Bone& bone, engine::GameObject& proxy);
  void AddDefaultCollider(engine::Bone& bone, engine::GameObject& proxy);
  void MakeRagdollRoot();
  void DestroyOverridingFollowers();
  void UpdateWorld(engine::SkeletonAnimation& animation);
  engine::Routine SmoothMixRoutine(float target, float duration);
  bool IsStopBone(const std::string& name) const;
  engine::SkeletonAnimation* FindSkeletonAnimation();

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_;
  engine::Skeleton* skeleton_ = nullptr;
  int skeletonGeneration_ = -1;  // the skeleton the bones belong to
  engine::Bone* startingBone_ = nullptr;
  std::vector<BoneProxy> boneTable_;
  engine::Ref<engine::Transform> ragdollRoot_;
  engine::Ref<engine::Rigidbody> rootRigidbody_;
  engine::Vector3 rootOffset_;
  bool isActive_ = false;
  engine::Subscription worldUpdate_;
  engine::RoutineHandle smoothMix_;
};
