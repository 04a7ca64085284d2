// A heart thrown on by another weapon: it bursts on the first hit something takes.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class EmittedHeart : public WeaponGeneral {
 public:
  ICollidable* Collided(CollisionInfo& hit) override;
};
