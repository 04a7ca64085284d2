/*
 * Wraps the plain damage over time with the fighter's electricity animation and effect, started
 * after the base has stored the handler and stopped before the base requests removal.
 */
#include "fatalities/PeriodicalElectricityDamage.h"

#include "combat/fighter/CharacterBase.h"
#include "combat/fighter/CharacterDamageHandler.h"

void PeriodicalElectricityDamage::ApplyPeriodicalDamage(CharacterDamageHandler* handler,
                                                        const PeriodicalDamageInfo& info,
                                                        engine::Collider* affected) {
  PeriodicalDamage::ApplyPeriodicalDamage(handler, info, affected);
  if (CharacterBase* fighter = handler ? handler->Character() : nullptr) {
    fighter->StartElectricityAnimation();
    fighter->StartElectricityEffect();
  }
}

void PeriodicalElectricityDamage::Remove() {
  // Taken from the stored reference, so nothing is stopped on a handler that is already gone.
  CharacterDamageHandler* handler = damageHandler.get();
  if (CharacterBase* fighter = handler ? handler->Character() : nullptr) fighter->StopElectricityEffect(0);
  PeriodicalDamage::Remove();
}
