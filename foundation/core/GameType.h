// The game modes, as bit flags: the unlocked modes are stored as a set of these bits.
#pragma once

#include "foundation/core/FlagEnum.h"

enum class GameType : int {
  None = 0,
  VSComputer = 1,
  VSHuman = 2,
  BirdsHunt = 4,
  AppleShoot = 8,
  Tournament = 16,
  Multiplayer = 32,
};

template <>
inline constexpr bool IsFlagEnum<GameType> = true;
