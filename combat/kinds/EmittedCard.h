// A card another weapon's emission shoots: a random face, a straight flight without gravity, a
// blast at a hit; once it stops it is over for good.
#pragma once

#include <vector>

#include "combat/weapon/WeaponGeneral.h"

class EmittedCard : public WeaponGeneral {
 public:
  std::vector<engine::Ref<engine::GameObject>> possibleCards;

  void Awake() override;
  void Shoot() override;
  // Always forced: an emitted card never holds its turn action past its end.
  void Disabled(bool /*forced*/) override { WeaponGeneral::Disabled(true); }
  void OnHitActivation() override;
};
