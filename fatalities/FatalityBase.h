// The common part of every fatality kind: the start (a knocked-out face and the start sounds), the
// timer that finishes it, one death animation at a time with its "Death_End" event, and breaking
// the ragdoll's hinge joints. Kinds override the virtual steps.
#pragma once

#include "combat/fighter/CharacterEnums.h"
#include "combat/weapon/CollisionInfo.h"
#include "combat/weapon/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/BoneFollower.h"
#include "fatalities/FatalityActivationType.h"

class Arena;
class ArenaCamera;
class CharacterBase;
class FatalityEffect;
class FatalityManager;
class SkeletonRagdoll;
class WoundStrategy;

class FatalityBase : public engine::Behaviour {
 public:
  // The ragdoll body moves in the screen plane and turns about z only.
  static constexpr int kPlanarConstraints = 56;
  static constexpr int kFreezeRotationXConstraint = 16;

  engine::Event<FatalityBase&> OnFatalityFinish;
  WeaponType typeWeapon = WeaponType::None;
  FatalityActivationType activationType = FatalityActivationType::AnyType;
  float time = 0;  // seconds from the start to the finish

  // --- the steps kinds override ---
  virtual void InitFatality(FatalityManager* manager);
  // Ignored while active. Knocks the face out, keeps the hit collider and its bone, plays the sounds.
  virtual void StartFatality(const CollisionInfo& infoCollision);
  // Runs the timer while active; once it passes zero the fatality finishes.
  virtual void UpdateFatality(float deltaTime);
  virtual void StopFatality();
  virtual void PlayFatalityStartSound();
  // The crowd cheers when the computer's fighter or the online opponent dies, and in two-player games.
  virtual void PlayCrowdHappySound();
  // The death animation reached its "Death_End": the fighter's mesh is hidden.
  virtual void AnimationEnd(engine::Animation* animation);

  // Plays the animation once on track 0 and listens for its end; ignored for a missing animation
  // or while another one is current.
  void StartAnimation(engine::Animation* animation);
  void StopAnimation(engine::Animation* animation);

  void BreakAllJoint(engine::Rigidbody* body);
  void BreakSelfJoint(engine::Rigidbody* body);
  // Breaks the ragdoll joints that hold on to the body (while the ragdoll is applied).
  void BreakRelativeJoint(engine::Rigidbody* body);
  engine::HingeJoint* GetRelativeJoint(engine::Rigidbody* body);

  FatalityManager* CachedManager();
  FatalityEffect* CachedEffect();
  WoundStrategy* CachedMask();
  WeaponType TypeWeapon() const { return typeWeapon; }
  FatalityActivationType ActivationType() const { return activationType; }
  bool IsActive() const { return isActive; }
  float CurrentTime() const { return currentTime; }
  engine::Animation* CurrentAnimation() const { return currentAnimation; }

 protected:
  // Ends the fatality: inactive, and the finish is announced.
  void Finish();
  // --- what the kinds reach through the manager ---
  CharacterBase* Fighter();
  // The match the fighter plays in, and its camera; null outside a match.
  Arena* Match();
  ArenaCamera* GameCamera();
  SkeletonRagdoll* Ragdoll();
  CharacterType BodyBuild();
  // The fighter falls as a ragdoll without asking to stand up.
  void FallAsRagdoll();
  // The ragdoll body of the bone the follower follows.
  engine::Rigidbody* BodyOf(engine::BoneFollower* bone);
  // A wound strategy: the named component, or (null) the fatality's own.
  void ActivateWound(engine::Behaviour* strategy, engine::Collider* collider, engine::BoneFollower* bone);
  void ActivateWound(engine::Collider* collider, engine::BoneFollower* bone);
  // Brain and eyes up from the head, or guts up from the torso, with their effects.
  void BurstHead(engine::BoneFollower* head);
  void BurstTorso(engine::BoneFollower* body);
  // Blows the ragdoll apart: the torso up at `force` (when torsoUp), every other body at `force` a
  // quarter turn counter-clockwise from the way out of the torso, blood where a limb left the
  // torso. Bodies below the leg bones stay on when keepLegs.
  struct BurstOptions {
    float force = 0;
    bool torsoUp = true;
    int othersConstraints = kPlanarConstraints;
    bool breakAllJoints = true;  // else each body's own joint only
    bool keepLegs = false;
    bool acidToo = false;
  };
  void BurstRagdoll(const BurstOptions& options);
  // Deactivates the fighter's skeleton object.
  void HideSkeleton();
  // Where the fighter's skeleton object stands (the fatality's own place without one).
  engine::Vector3 SkeletonPosition();

  bool isActive = false;
  float currentTime = 0;
  engine::Animation* currentAnimation = nullptr;
  engine::Ref<engine::Collider> startFatalityCollider;
  engine::Ref<engine::BoneFollower> startFatalityUtilityBone;

 private:
  void OnAnimationEvent(const engine::SkeletonEvent& e);

  engine::Ref<FatalityManager> cachedManager_;
  engine::Ref<FatalityEffect> cachedEffect_;
  bool effectLooked_ = false;
  engine::Ref<engine::Behaviour> cachedMask_;
  bool maskLooked_ = false;
  engine::Subscription animationEvents_;
};
