/*
 * Clones an inactive template into a running damage effect, steps all running effects and takes
 * ended ones away again. Init supplies the fighter and the match that the other methods use.
 * ApplyPeriodicalDamage adds entries to the running list, while RemovePeriodicalDamage only queues
 * a request that UpdateHandler settles after stepping.
 */
#include "combat/fighter/CharacterDamageHandler.h"

#include <algorithm>

#include "combat/Arena.h"
#include "combat/fighter/CharacterBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "fatalities/PeriodicalDamage.h"
#include "fatalities/PeriodicalElectricityDamage.h"

namespace {
// Present, and neither the effect nor its object is on its way out.
bool IsRunning(const engine::Ref<PeriodicalDamage>& effect) {
  return effect.alive() && engine::IsAlive(effect->gameObject());
}
}  // namespace

void CharacterDamageHandler::Init(CharacterBase* owner, Arena* match) {
  character = owner;
  level = match;
}

void CharacterDamageHandler::ApplyPeriodicalDamage(const PeriodicalDamageInfo& info,
                                                   engine::Collider* affectedCollider) {
  auto kind =
      std::find_if(periodicalDamageTemplates.begin(), periodicalDamageTemplates.end(),
                   [&info](const engine::Ref<PeriodicalDamage>& t) { return t && t->Type() == info.type; });
  if (kind == periodicalDamageTemplates.end()) return;
  // The template is inactive, so its copy has to be switched on below before the effect begins.
  engine::GameObject* made = engine::Instantiate((*kind)->gameObject());
  PeriodicalDamage* damage = made ? made->GetComponent<PeriodicalDamage>() : nullptr;
  if (!damage) {
    // A copy without the damage component would otherwise stay in the scene with nothing tracking
    // it.
    if (made) engine::Object::Destroy(made);
    return;
  }
  made->SetActive(true);
  damage->ApplyPeriodicalDamage(this, info, affectedCollider);
  Running running;
  running.effect = damage;
  running.action.Open(level.get());
  periodicalDamages.push_back(std::move(running));
}

void CharacterDamageHandler::RemovePeriodicalDamage(PeriodicalDamage* damage) {
  // Queued rather than erased here, because an effect may ask for this from inside UpdateDamage
  // while UpdateHandler is walking the list.
  removedPeriodicalDamages.emplace_back(damage);
}

void CharacterDamageHandler::UpdateHandler(float deltaTime) {
  // Last first; an effect may start others (a spreading fire), which wait for the next update.
  for (size_t i = periodicalDamages.size(); i-- > 0;) {
    if (IsRunning(periodicalDamages[i].effect)) {
      // Taken as a plain pointer because UpdateDamage may append to the list and move its entries.
      // With two effects, index 1 runs first; one it starts lands at index 2 and is not reached in
      // this pass.
      PeriodicalDamage* damage = periodicalDamages[i].effect.get();
      damage->UpdateDamage(deltaTime);
    } else {
      // Its object went away elsewhere: dropped, with its turn action.
      periodicalDamages.erase(periodicalDamages.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  // One removal per update; an ended effect asks again in each later update.
  for (const engine::Ref<PeriodicalDamage>& removed : removedPeriodicalDamages) {
    if (!IsRunning(removed)) continue;
    PeriodicalDamage* damage = removed.get();
    auto it = std::find_if(periodicalDamages.begin(), periodicalDamages.end(),
                           [damage](const Running& r) { return r.effect.get() == damage; });
    if (it == periodicalDamages.end()) continue;
    // Moved out before the erase so that the turn action outlives its entry and closes only after
    // the throw below.
    TurnAction action = std::move(it->action);
    periodicalDamages.erase(it);
    engine::Object::Destroy(damage->gameObject());
    CharacterBase* owner = character.get();
    if (periodicalDamages.empty() && owner && !owner->IsFinishHim()) {
      owner->ApplyCharacterRagdoll(true);
      if (engine::Rigidbody* root = owner->RootRigidBody())
        root->AddForce({0, kThrowUpSpeed, 0}, engine::ForceMode::VelocityChange);
    }
    action.Close();
    break;
  }
  removedPeriodicalDamages.clear();
}

engine::TemplateRef CharacterDamageHandler::ElectricityEffectTemplate() {
  if (!electricityTemplateLooked) {
    // Set before the search so that a failed lookup is remembered too; templates added later are
    // not considered.
    electricityTemplateLooked = true;
    for (const engine::Ref<PeriodicalDamage>& t : periodicalDamageTemplates) {
      if (!t || t->Type() != PeriodicalDamageType::Electricity) continue;
      if (auto* electricity = dynamic_cast<const PeriodicalElectricityDamage*>(t.get()))
        electricityEffectTemplate = electricity->electricityEffectTemplate;
      break;
    }
  }
  return electricityEffectTemplate;
}
