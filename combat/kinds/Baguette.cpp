/*
 * Completes the ordinary hit first, then disables and removes the weapon on ground.
 */
#include "combat/kinds/Baguette.h"

#include "combat/weapon/BlastKindSupport.h"

ICollidable* Baguette::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (blast_kinds::IsGround(collided)) {
    Disabled(false);
    Remove();
  }
  return collided;
}
