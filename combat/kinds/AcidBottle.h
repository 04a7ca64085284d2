// The acid bottle: it hisses where it breaks on the ground or a fighter; the acid itself comes
// from its emission.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class AcidBottle : public WeaponGeneral {
 public:
  ICollidable* Collided(CollisionInfo& hit) override;
};
