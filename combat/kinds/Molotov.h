// The molotov: on its hit activation the bottle breaks, its fire spreads from its emission along
// its flight and it blows up.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class Molotov : public WeaponGeneral {
 public:
  void OnHitActivation() override;
};
