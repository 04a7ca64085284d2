// Body parts a fatality acts on, as flags (the bleeding and the swelling kinds).
#pragma once

#include "foundation/core/FlagEnum.h"

enum class FatalityParts : int {
  None = 0,
  Head = 1,
  Arms = 2,
  Legs = 4,
  Body = 8,
  AllExceptBody = 7,
  All = 15,
};

template <>
inline constexpr bool IsFlagEnum<FatalityParts> = true;
