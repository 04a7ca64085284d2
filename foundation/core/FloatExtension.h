// Short display form of a number: 1500 -> "1.5K", 250000 -> "250K", 2500000 -> "2.5M".
#pragma once

#include <string>

class FloatExtension {
 public:
  static std::string GetShortNumberValue(float value);
};
