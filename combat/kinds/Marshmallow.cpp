#include "combat/kinds/Marshmallow.h"

#include "combat/Arena.h"
#include "combat/TurnAction.h"
#include "combat/weapon/BlastKindSupport.h"

void Marshmallow::DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) {
  if (!blast_kinds::IsFighterOrBird(collided)) {
    WeaponGeneral::DriveInto(collided, hit, depth);
    return;
  }
  // Held while the damage over time starts; the effect then holds its own.
  TurnAction starting;
  starting.Open(GetLevel());
  WeaponGeneral::DriveInto(collided, hit, depth);
  blast_kinds::ApplyWeaponPeriodicalDamage(*this);
  isActivated = true;
}
