// One running damage over time on a body part of a fighter: attached to the part's collider, it
// ticks shrinking damage into the fighter at its frequency and asks its handler for removal once
// its duration is over (again on every later update). Acid is this plain kind.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "fatalities/PeriodicalDamageInfo.h"
#include "fatalities/PeriodicalDamageType.h"

class CharacterDamageHandler;

class PeriodicalDamage : public engine::Behaviour {
 public:
  PeriodicalDamageType type = PeriodicalDamageType::None;

  PeriodicalDamageType Type() const { return type; }

  virtual void UpdateDamage(float deltaTime);
  // Keeps the handler and a copy of the record, attaches itself to the collider and makes the
  // first tick due at the next update.
  virtual void ApplyPeriodicalDamage(CharacterDamageHandler* handler, const PeriodicalDamageInfo& info,
                                     engine::Collider* affected);
  virtual void Remove();

  const PeriodicalDamageInfo& DamageInfo() const { return damageInfo; }
  float CurrentPeriodicalDamage() const { return currentPeriodicalDamage; }

 protected:
  engine::Ref<CharacterDamageHandler> damageHandler;
  PeriodicalDamageInfo damageInfo;
  engine::Ref<engine::Collider> affectedCollider;
  float currentTime = 0;
  float currentPeriodicalDamage = 0;
  float periodicalDamageTick = 0;
  float currentPeriodicalDamageTime = 0;
};
