/*
 * Lets the ordinary hit run first, then plays the corrosion sound for ground or a fighter.
 */
#include "combat/kinds/AcidBottle.h"

#include "combat/weapon/BlastKindSupport.h"

ICollidable* AcidBottle::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (blast_kinds::IsGround(collided) || blast_kinds::IsFighter(collided))
    blast_kinds::Play("acid_bottle_corrosion");
  return collided;
}
