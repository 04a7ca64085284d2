// The baguette crumbles when it lands on the ground.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class Baguette : public WeaponGeneral {
 public:
  ICollidable* Collided(CollisionInfo& hit) override;
};
