// One row of a fighter's hit table: up to (or, for the last row, from) shot number `shotCount`
// the computer hits with a probability drawn in [minProbability, maxProbability].
#pragma once

struct HittingPobability {
  int shotCount = 0;
  float minProbability = 0;
  float maxProbability = 0;
};
