// How a killing blow arrived, as flags: a fatality accepts a blow when their flags share a bit.
#pragma once

#include "foundation/core/FlagEnum.h"

enum class FatalityActivationType : int {
  None = 0,
  Explode = 1,
  Collision = 2,
  Periodical = 4,
  AnyType = 7,
};

template <>
inline constexpr bool IsFlagEnum<FatalityActivationType> = true;
