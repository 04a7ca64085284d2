/*
 * Switches off further collisions and activations before emitting its objects and blasting.
 */
#include "combat/kinds/Molotov.h"

#include "combat/weapon/BlastKindSupport.h"

void Molotov::OnHitActivation() {
  isCollideEnabled = false;
  RemoveAllActivations();
  WeaponGeneral::EmitObjects();
  blast_kinds::Blast(*this);
}
