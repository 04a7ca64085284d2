/*
 * Shows a random face on waking and turns gravity off after the base launch, if there is a body.
 */
#include "combat/kinds/EmittedCard.h"

#include "combat/weapon/WeaponKindParts.h"

void EmittedCard::Awake() {
  WeaponGeneral::Awake();
  weapon_kind::ShowRandomFace(possibleCards);
}

void EmittedCard::Shoot() {
  WeaponGeneral::Shoot();
  if (engine::Rigidbody* body = CachedRigidbody()) body->set_useGravity(false);
}

void EmittedCard::OnHitActivation() { weapon_kind::Blast(*this, true, true); }
