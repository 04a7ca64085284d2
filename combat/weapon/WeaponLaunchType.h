// How the fighter launches its weapon: picks the anchor and the draw and throw animations.
#pragma once

enum class WeaponLaunchType : int {
  None = 0,
  Bow = 1,
  Hand = 2,
};
