// Pixel snapping helpers of the toolkit's meshes.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class VORL_RoundShiftExtentions {
 public:
  static engine::Vector2 FloorVector(engine::Vector2 v);
  static engine::Vector3 FloorVector(engine::Vector3 v);
  static engine::Vector2 RoundVector(engine::Vector2 v);
  static engine::Vector3 RoundVector(engine::Vector3 v);
  // Sum of the fractional parts of the local x and y of the transform (when useSelfShift) and of
  // every ancestor up to the root.
  static engine::Vector2 RoundShift(const engine::Transform* transform, bool useSelfShift);
};
