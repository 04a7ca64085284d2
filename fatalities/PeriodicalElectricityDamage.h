// Electricity: the fighter's shock look and the electricity effect on its head and body while it
// lasts.
#pragma once

#include "engine/core/Template.h"
#include "fatalities/PeriodicalDamage.h"

class PeriodicalElectricityDamage : public PeriodicalDamage {
 public:
  // Placed twice on the fighter (its damage handler hands it over).
  engine::TemplateRef electricityEffectTemplate;

  void ApplyPeriodicalDamage(CharacterDamageHandler* handler, const PeriodicalDamageInfo& info,
                             engine::Collider* affected) override;
  void Remove() override;
};
