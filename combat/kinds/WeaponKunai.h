// The kunai: a hit before the tap cancels its special.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class WeaponKunai : public WeaponGeneral {
 public:
  ICollidable* Collided(CollisionInfo& hit) override;
};
