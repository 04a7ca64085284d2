// What triggers a weapon's special: a tap while it flies, a hit, or a timer.
#pragma once

enum class WeaponActivationType : int {
  None = 0,
  Tap = 1,
  Hit = 5,
  Timer = 6,
};
