// The kind of a damage-over-time effect; it picks the damage template on the fighter's handler.
#pragma once

enum class PeriodicalDamageType : int {
  None = 0,
  Fire = 1,
  Acid = 2,
  Electricity = 3,
  AlienProbeFire = 4,
};
