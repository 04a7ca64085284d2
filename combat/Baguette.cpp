/*
 * Extends the base collision handling so that hitting ground also disables and removes the weapon.
 */
#include "combat/Baguette.h"

#include "combat/BlastKindSupport.h"

ICollidable* Baguette::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (blast_kinds::IsGround(collided)) {
    Disabled(false);
    Remove();
  }
  return collided;
}
