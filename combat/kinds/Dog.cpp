/*
 * A tap replaces the velocity with a level dash along the heading, then arms a hit activation.
 */
#include "combat/kinds/Dog.h"

#include "combat/weapon/WeaponKindParts.h"

void Dog::OnTapActivation() {
  set_IsRotateFromDirection(true);
  weapon_kind::SetVelocity(*this, {activatedSpeed * weapon_kind::Heading(*this), 0, 0});
  weapon_kind::AddHitActivation(*this, CollideObjectType::All);
}
