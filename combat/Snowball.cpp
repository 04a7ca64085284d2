/*
 * Passes the collision to the base first and blasts only when that returns a hit object.
 */
#include "combat/Snowball.h"

#include "combat/BlastKindSupport.h"

ICollidable* Snowball::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (collided) blast_kinds::Blast(*this);
  return collided;
}
