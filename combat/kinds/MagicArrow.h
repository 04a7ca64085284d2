// The magic arrow: a tap opens a vortex that spins the nearest fighter around the arrow, lifts it
// and slams it down (its landing hurts once); too far from everyone, or in the target modes, the
// tap leaves only a hole; near a fighter in finish-him it starts that fighter's fatality.
#pragma once

#include <vector>

#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/Template.h"

class MagicArrow : public WeaponGeneral {
 public:
  // Seconds after the slam within which the lifted fighter is expected to land; past it the
  // arrow and its hole go anyway.
  static constexpr float kLandingLimit = 4;
  static constexpr float kHoleLifetime = 3;

  // --- settings ---
  float rotationTime = 0;  // seconds
  float activationRadius = 0;
  float rotationVelocity = 0;      // radians per second
  float bodyRotationVelocity = 0;  // degrees per second
  float pushDownForce = 0;
  engine::Ref<engine::Collider> weaponCollider;
  float groundCollisionDamage = 10;
  engine::TemplateRef holeActivationEffect;
  float velocityPerTurnMoveCharacterUp = 0;
  float velocityMoveCharacterUp = 0;

  // Shared by every magic arrow: armed by a vortex tap, spent by the first ground impact after it.
  static inline bool isTapActivated = false;
  static inline bool isDamageApplied = false;

  ICollidable* Collided(CollisionInfo& hit) override;
  void OnTapActivation() override;
  void UpdatePhysicalWeapon(float deltaTime) override;
  // Never disabled for coming to rest.
  void CheckDisablePhysicalWeapon(bool /*flying*/) override {}
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // --- state, for the match and its tests ---
  Character* NearestCharacter() const { return nearestCharacter.get(); }
  bool IsRotating() const { return rotateArcher; }
  bool IsMovingCharacterDown() const { return moveCharacterDown; }
  engine::GameObject* HoleEffect() const { return holeEffect.get(); }

 private:
  void CreateHoleEffect();
  void HolePath();
  void FinishPath(Character& fighter);
  void StartVortex(Character& fighter, float distance);
  void OnGroundImpact(CharacterBase& fighter);
  // Gives the fighter its gravity and layers back; the vortex is over.
  void ReleaseFighter();
  engine::Routine DestroySequence(float delay);

  engine::Ref<Character> nearestCharacter;
  std::vector<engine::Ref<engine::Rigidbody>> nearestCharacterRigidbodies;
  engine::Ref<engine::GameObject> holeEffect;
  bool rotateArcher = false;
  float currentRotationTime = 0;
  float rotationRadius = 0;
  float rotationAngle = 0;  // radians
  float centriperalVelocity = 0;
  bool firstTimeMoveUp = false;
  bool moveCharacterDown = false;
  bool slammed_ = false;
  float sinceSlam_ = 0;
  engine::Subscription groundCollided_;
};
