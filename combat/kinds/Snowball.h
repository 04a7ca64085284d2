// The snowball bursts on the first hit something takes.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class Snowball : public WeaponGeneral {
 public:
  ICollidable* Collided(CollisionInfo& hit) override;
};
