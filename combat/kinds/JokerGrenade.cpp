/*
 * Blasts after the base hit handling if a target came back; disableExplode is read at each hit.
 */
#include "combat/kinds/JokerGrenade.h"

#include "combat/weapon/BlastKindSupport.h"

void JokerGrenade::Shoot() {
  WeaponGeneral::Shoot();
  blast_kinds::StopLater(this, "joker_grenade_flying", 0.5f, 1.5f);
}

ICollidable* JokerGrenade::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (collided && !disableExplode) blast_kinds::Blast(*this);
  return collided;
}
