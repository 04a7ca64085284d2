// Fire (and the alien probe's fire): the fighter's burning look and fire particles on the part,
// and one spread, shortly after it started, to the colliders of the neighbouring bones.
#pragma once

#include "engine/core/Template.h"
#include "fatalities/PeriodicalDamage.h"

class PeriodicalFireDamage : public PeriodicalDamage {
 public:
  float spreadMinDelay = 0.3f;
  float spreadMaxDelay = 0.5f;
  engine::TemplateRef particleSystemTemplate;

  void UpdateDamage(float deltaTime) override;
  void ApplyPeriodicalDamage(CharacterDamageHandler* handler, const PeriodicalDamageInfo& info,
                             engine::Collider* affected) override;
  void Remove() override;
  // Starts fires that do not spread on the parent bone's and the child bones' colliders.
  virtual void SpreadPeriodicalDamage();

  float SpreadDelay() const { return spreadDelay; }

 protected:
  engine::Ref<engine::GameObject> particleSystemParent;
  float spreadDelay = -1;  // -1: no spread pending
};
