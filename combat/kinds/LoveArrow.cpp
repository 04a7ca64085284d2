/*
 * On the ground, collisions and activations are shut off before the hearts are emitted; the base
 * sticking then runs for any target.
 */
#include "combat/kinds/LoveArrow.h"

#include "combat/weapon/BlastKindSupport.h"

void LoveArrow::DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) {
  if (blast_kinds::IsGround(collided)) {
    isCollideEnabled = false;
    RemoveAllActivations();
    WeaponGeneral::EmitObjects();
  }
  WeaponGeneral::DriveInto(collided, hit, depth);
}

void LoveArrow::OnTapActivation() {
  WeaponGeneral::OnTapActivation();
  blast_kinds::Play("frozen_spear_fatality_explode_3");
}
