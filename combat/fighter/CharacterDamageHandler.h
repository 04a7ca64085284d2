// A fighter's running damage over time (fire, acid, electricity): it starts an effect from the
// template of its kind, advances every effect in the fighter's physics step and removes ended
// ones, one per step. Each running effect holds one open turn action until its removal; removing
// the last one throws the fighter up as a ragdoll.
#pragma once

#include <vector>

#include "combat/TurnAction.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "fatalities/PeriodicalDamageInfo.h"

class CharacterBase;
class Arena;
class PeriodicalDamage;

class CharacterDamageHandler : public engine::Behaviour {
 public:
  // The velocity change that throws the fighter up when its last effect ends.
  static constexpr float kThrowUpSpeed = 2000;

  // One template copy per damage kind (inactive, made from its template): the first of a kind is
  // instantiated for each effect of that kind.
  std::vector<engine::Ref<PeriodicalDamage>> periodicalDamageTemplates;

  void Init(CharacterBase* owner, Arena* match);
  // Starts an effect of the record's kind on the collider; a kind without template starts nothing.
  void ApplyPeriodicalDamage(const PeriodicalDamageInfo& info, engine::Collider* affectedCollider);
  // Queues an ended effect for removal.
  void RemovePeriodicalDamage(PeriodicalDamage* damage);
  void UpdateHandler(float deltaTime);
  bool IsPeriodicalDamageActive() const { return !periodicalDamages.empty(); }
  int RunningCount() const { return static_cast<int>(periodicalDamages.size()); }
  // The electricity effect of the first Electricity template, looked up once.
  engine::TemplateRef ElectricityEffectTemplate();
  CharacterBase* Character() const { return character.get(); }

 private:
  struct Running {
    engine::Ref<PeriodicalDamage> effect;
    TurnAction action;
  };

  engine::Ref<CharacterBase> character;
  engine::Ref<Arena> level;
  std::vector<Running> periodicalDamages;  // in start order
  std::vector<engine::Ref<PeriodicalDamage>> removedPeriodicalDamages;
  engine::TemplateRef electricityEffectTemplate;
  bool electricityTemplateLooked = false;
};
