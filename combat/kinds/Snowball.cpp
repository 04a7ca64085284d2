/*
 * Lets the base collision run first and blasts only if it returns something.
 */
#include "combat/kinds/Snowball.h"

#include "combat/weapon/BlastKindSupport.h"

ICollidable* Snowball::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (collided) blast_kinds::Blast(*this);
  return collided;
}
