/*
 * Blasts after the base hit handling, and only if that returns a target.
 */
#include "combat/kinds/EmittedHeart.h"

#include "combat/weapon/BlastKindSupport.h"

ICollidable* EmittedHeart::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (collided) blast_kinds::Blast(*this);
  return collided;
}
