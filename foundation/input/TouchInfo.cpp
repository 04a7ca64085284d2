/*
 * Keeps the positions of one touch and derives from them whether it is still near its start and
 * which way it last moved.
 */
#include "foundation/input/TouchInfo.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace {
constexpr float kStationaryInches = 0.2f;
constexpr float kStationaryPixelsWithoutDpi = 32.0f;
constexpr float kFallbackDpi = 160.0f;
}  // namespace

TouchInfo::TouchInfo(const engine::Touch& touch)
    : id(touch.fingerId),
      phase(touch.phase),
      position(touch.position),
      previousPosition(touch.position),
      startPosition(touch.position) {}

void TouchInfo::UpdatePosition(engine::Vector2 newPosition) {
  previousPosition = position;
  // Needs the old position, so it comes before the overwrite: a move from y 100 to 130 gives -30.
  delta = position - newPosition;
  position = newPosition;
}

bool TouchInfo::IsStationary() const {
  const float dpi = engine::Screen::dpi();
  const float limit = dpi == 0.0f ? kStationaryPixelsWithoutDpi : kStationaryInches * dpi;
  // Measured from the start, so slow drift adds up and a finger that returns counts as stationary
  // again.
  return engine::Vector2::Distance(startPosition, position) < limit;
}

float TouchInfo::GetDPI() {
  const float dpi = engine::Screen::dpi();
  return dpi == 0.0f ? kFallbackDpi : dpi;
}

TouchInfo::TouchMoveDirection TouchInfo::GetTouchMoveDirection() const {
  if (delta.magnitude() < StationaryDelta) return OTHER;
  const engine::Vector2 n = delta.normalized();
  // On a unit vector, one part below 0.707 puts the other above it, so each direction reaches 45
  // degrees to either side of its axis: a delta of (-3, -10) becomes about (-0.29, -0.96) and
  // gives UP.
  const float s = MaxSnapDelta;
  // delta points back along the movement, so a negative y is an upward move.
  if (std::fabs(n.y) + s > 1.0f && std::fabs(n.x) < s) return n.y <= 0.0f ? UP : DOWN;
  if (std::fabs(n.x) + s > 1.0f && std::fabs(n.y) < s) return n.x <= 0.0f ? RIGHT : LEFT;
  return OTHER;
}
