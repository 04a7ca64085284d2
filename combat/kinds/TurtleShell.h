// The turtle shell: after its hit activation it slides along the ground away from its thrower at a
// set speed and tosses every fighter it runs into, passing through each afterwards.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class TurtleShell : public WeaponGeneral {
 public:
  // Below this contact speed on the ground the shell no longer rolls audibly.
  static constexpr float kRollMinSpeed = 20;
  static constexpr float kRollAboveGroundTime = 0.2f;

  float groundSpeed = 0;
  float liftPosition = 0;
  // The toss of a fighter it runs into: upward speed and spin (radians per second).
  float tossSpeed = 2500;
  float tossSpin = 5;
  engine::Ref<engine::Collider> mainCollider;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnDestroy() override;
  void PrepareBeforeShoot(Character& shooter) override;
  void UpdateWeapon(float deltaTime) override;
  ICollidable* Collided(CollisionInfo& hit) override;
  void Disabled(bool forced) override;
  void OnHitActivation() override;
  void UpdatePhysicalWeapon(float deltaTime) override;

  bool IsSliding() const { return isActivate; }
  int Direction() const { return direction; }
  bool IsRollSoundPlaying() const { return isRollSoundPlaying; }

 private:
  void SetRollSound(bool on);

  engine::Ref<Character> currentCharacter;
  bool isActivate = false;
  int direction = 1;
  bool isRollSoundPlaying = false;
  float timeAboveGround = 0;
};
