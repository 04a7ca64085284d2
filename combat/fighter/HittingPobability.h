// One row of a fighter's hit table: up to (or, for the last row, from) shot number `shotCount`
// the computer hits with a probability drawn in [minProbability, maxProbability].
#pragma once

#include "foundation/data/Json.h"

struct HittingPobability {
  int shotCount = 0;
  float minProbability = 0;
  float maxProbability = 0;

  // Authored tables write the rows as objects.
  static const JsonRecordInfo& JsonDescription() {
    using H = HittingPobability;
    static const JsonRecordInfo info = JsonRecord<H>("HittingPobability")
                                           .Field("shotCount", &H::shotCount)
                                           .Field("minProbability", &H::minProbability, JsonFieldOptions::Between(0, 1))
                                           .Field("maxProbability", &H::maxProbability, JsonFieldOptions::Between(0, 1))
                                           .Build();
    return info;
  }
};
