// The gamepad: on a tap it stops in the air, turns back upright and becomes a field of damage over
// time around itself; it falls when its activation has run.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class WeaponGamepad : public WeaponGeneral {
 public:
  // Seconds the upright turn takes beyond the spin's own run-out.
  float turnExtraTime = 0.2f;

  float activationDuration = 0;  // seconds in the air after the tap
  engine::Ref<engine::Behaviour> activationAnimation;

  void Init(Arena* level) override;
  void UpdateWeapon(float deltaTime) override;
  ICollidable* Collided(CollisionInfo& hit) override;
  void OnTapActivation() override;
  // It hangs still in the air: no rest check.
  void CheckDisablePhysicalWeapon(bool /*flying*/) override {}
  void StopAllSounds() override;

  bool IsRotationWillFinish() const { return isRotationWillFinish; }
  float Time() const { return time; }

 private:
  float time = 0;
  engine::Vector3 angVelocity;
  engine::Vector3 angAcceleration;
  bool isRotationWillFinish = false;
  bool falling = false;
};
