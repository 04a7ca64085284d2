// The shovel: a tap sends it in a horizontal dash the way it was moving, turning along its path.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class WeaponShovel : public WeaponGeneral {
 public:
  float activatedSpeed = 0;

  void OnTapActivation() override;
};
