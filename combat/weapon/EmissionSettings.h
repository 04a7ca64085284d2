// One emitted sub-object: where it starts, its direction (degrees counter-clockwise from +x) and
// its launch speed.
#pragma once

#include "engine/core/Math.h"

struct EmissionSettings {
  engine::Vector3 emissionPosition;
  float emissionAngle = 0;
  float emissionVelocity = 0;
};
