/*
 * Runs a damage over time as a countdown: applying it stores the record and resets the timers,
 * each update either deals at most one tick or, once the duration is reached, asks the handler for
 * removal.
 */
#include "fatalities/PeriodicalDamage.h"

#include <cmath>
#include <limits>

#include "combat/fighter/CharacterBase.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "engine/core/Transform.h"

void PeriodicalDamage::ApplyPeriodicalDamage(CharacterDamageHandler* handler,
                                             const PeriodicalDamageInfo& info, engine::Collider* affected) {
  damageHandler = handler;
  damageInfo = info;
  affectedCollider = affected;
  if (affected) transform()->SetParent(affected->transform(), true);
  currentPeriodicalDamage = info.damage;
  currentPeriodicalDamageTime = 0;
  // Without a usable frequency the effect ticks once.
  periodicalDamageTick = info.frequency > 0 && std::isfinite(info.frequency)
                             ? 1.0f / info.frequency
                             : std::numeric_limits<float>::infinity();
}

void PeriodicalDamage::UpdateDamage(float deltaTime) {
  currentTime += deltaTime;
  // Checked before the tick, so the update that reaches the duration deals no damage.
  if (currentTime >= damageInfo.duration) {
    Remove();
    return;
  }
  currentPeriodicalDamageTime -= deltaTime;
  if (currentPeriodicalDamageTime > 0 || currentPeriodicalDamage <= 0) return;

  PeriodicalDamageInfo tick = damageInfo;
  tick.position = transform()->position();
  tick.damage = currentPeriodicalDamage;
  CharacterDamageHandler* handler = damageHandler.get();
  if (CharacterBase* fighter = handler ? handler->Character() : nullptr) fighter->ApplyPeriodicalDamage(tick);

  // The ticks shrink linearly to nothing over frequency x duration ticks.
  const float ticks = damageInfo.frequency * damageInfo.duration;
  // Damage 10 at frequency 2 for 5 seconds makes 10 ticks, each 1 weaker: 10, 9 and so on down to
  // 1. Without a usable count the whole rest is taken off.
  currentPeriodicalDamage -=
      ticks > 0 && std::isfinite(ticks) ? damageInfo.damage / ticks : currentPeriodicalDamage;
  // Adding the interval instead of assigning it carries the overshoot into the next tick.
  currentPeriodicalDamageTime += periodicalDamageTick;
}

void PeriodicalDamage::Remove() {
  if (CharacterDamageHandler* handler = damageHandler.get()) handler->RemovePeriodicalDamage(this);
}
