// The marshmallow: stuck in a fighter (or a flying target) it poisons it with the weapon's damage
// over time.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class Marshmallow : public WeaponGeneral {
 public:
  void DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) override;
};
