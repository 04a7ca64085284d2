// The battlefield of a match, as far as the fighters use it so far: the ground surface under a
// point. The generated terrain and the parallax layers come with the battlefield itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Location : public engine::Behaviour {
 public:
  // The ground surface point at x; the zero vector when the battlefield has no floor.
  virtual engine::Vector3 GetPositionOnFloor(float x) const;
};
