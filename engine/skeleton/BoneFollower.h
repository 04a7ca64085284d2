// An object that follows one named bone of a skeleton (position, rotation, flips), or, in
// override mode, drives that bone from its own pose (ragdolls move bones this way).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

class BoneFollower : public Behaviour {
 public:
  enum class Mode { Follow, Override };

  // The skeleton; found among the object's parents when not set.
  Ref<SkeletonAnimation> skeletonAnimation;
  std::string boneName;
  Mode mode = Mode::Follow;
  bool followBoneRotation = true;
  // Keep the object's own z (depth) instead of the skeleton's plane.
  bool followZPosition = true;

  // The bone, or null when the skeleton or the name is missing.
  Bone* bone();
  void SetBone(std::string_view name);

  // The bone's own horizontal / vertical flip (children inherit it); kept across skeleton rebuilds.
  bool flipX() const { return flipX_; }
  void set_flipX(bool value);
  bool flipY() const { return flipY_; }
  void set_flipY(bool value);

  // Follow: place the object on the bone now. Override: write the object's pose into the bone.
  void DoUpdate();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Follow();
  void Drive();
  void ApplyFlips();
  void Subscribe();
  SkeletonAnimation* Skeleton();

  Bone* bone_ = nullptr;
  int generation_ = -1;
  int boneOwnerId_ = 0;  // generation counts per skeleton component, so the owner is part of the key
  bool flipX_ = false, flipY_ = false, flipsSet_ = false;
  // What the last Follow wrote in the skeleton's space and from what: it runs after the skeleton's
  // update and again in LateUpdate, and a second write of the same pose would still count as a
  // move for everything that watches the transform (the physics sync first).
  struct Followed {
    const Bone* bone = nullptr;
    float x = 0, y = 0, rotation = 0;
    bool flipX = false, flipY = false, rotate = false, keepZ = false;
    std::uint32_t selfVersion = 0, skeletonVersion = 0;
    bool valid = false;
  };
  bool SameAsFollowed(const Bone& b, const Transform& self, const Transform& skel) const;
  Followed followed_;
  Subscriptions subscriptions_;
  int subscribedTo_ = 0;  // instance id: a new component may reuse a freed one's address
};

}  // namespace engine
