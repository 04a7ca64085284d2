// The battlefield's floor as the duel's actors ask about it: the surface under a point, the floor
// heights and the steps between two points. The match's location implements it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ArenaFloor : public engine::Behaviour {
 public:
  // The surface point at x.
  virtual engine::Vector3 GetPositionOnFloor(float x) const = 0;
  // The surface heights met between the two x positions.
  virtual std::vector<float> GetFloorHeightsForRange(float start, float end) const = 0;
  // The surface points where the height changes between the two x positions.
  virtual std::vector<engine::Vector3> GetHighChangePositionsForRange(float start, float end) const = 0;
};
