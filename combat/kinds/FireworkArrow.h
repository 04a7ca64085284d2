// The firework arrow: a tap lights it, and it blasts a set time later unless it hits something
// first.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class FireworkArrow : public WeaponGeneral {
 public:
  float activationTimer = 0;  // seconds

  void UpdateWeapon(float deltaTime) override;
  ICollidable* Collided(CollisionInfo& hit) override;
  void OnTapActivation() override { isActivatedAfterTap = true; }

  bool IsActivatedAfterTap() const { return isActivatedAfterTap; }

 private:
  bool isActivatedAfterTap = false;
  float activationTime = 0;
};
