#include "combat/kinds/WeaponShovel.h"

#include "combat/weapon/WeaponKindParts.h"

void WeaponShovel::OnTapActivation() {
  set_IsRotateFromDirection(true);
  // Gravity stays: the dash flattens the flight rather than ending it.
  weapon_kind::SetVelocity(*this, {activatedSpeed * weapon_kind::Heading(*this), 0, 0});
}
