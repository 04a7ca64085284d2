// One damage-over-time effect, passed whole from the weapon through the match to the fighter's damage
// handler. The ticks start at `damage` and shrink to nothing over `frequency` x `duration` ticks.
#pragma once

#include "combat/weapon/WeaponType.h"
#include "engine/core/Math.h"
#include "fatalities/PeriodicalDamageType.h"

struct PeriodicalDamageInfo {
  engine::Vector3 position;                  // world position of the source
  WeaponType weaponType = WeaponType::None;  // the killing weapon if it finishes the fighter
  float frequency = 0;                       // ticks per second
  float radius = 0;                          // reach from position for picking body parts
  float damage = 0;                          // damage of the first tick
  float duration = 0;                        // seconds
  bool isSpreadEnabled = false;              // fire may spread to the neighbouring bones
  PeriodicalDamageType type = PeriodicalDamageType::None;
};
