/*
 * A hit ends the flight's activations and collisions, then emits objects and blasts.
 */
#include "combat/Molotov.h"

#include "combat/BlastKindSupport.h"

void Molotov::OnHitActivation() {
  isCollideEnabled = false;
  RemoveAllActivations();
  WeaponGeneral::EmitObjects();
  blast_kinds::Blast(*this);
}
