// One gameplay touch as the touch manager reports it, in screen pixels. The manager makes one per
// adopted touch and hands that same object to every event of the touch.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

class TouchInfo {
 public:
  enum TouchMoveDirection { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3, OTHER = 4 };

  // Below this length a movement has no direction; set from the touch manager when it starts.
  static inline float StationaryDelta = 0.0f;
  static inline const float MaxAlphaAngle = 0.7853982f;  // pi / 4
  static inline const float MaxSnapDelta = 0.70710677f;  // sin(MaxAlphaAngle)

  TouchInfo() = default;
  TouchInfo(const TouchInfo& other) = default;
  TouchInfo& operator=(const TouchInfo& other) = default;
  explicit TouchInfo(const engine::Touch& touch);

  int id = 0;
  engine::TouchPhase phase = engine::TouchPhase::Began;
  engine::Vector2 delta;  // previous minus current position
  engine::Vector2 position;
  engine::Vector2 previousPosition;
  engine::Vector2 startPosition;

  void UpdatePosition(engine::Vector2 newPosition);
  // Still within 0.2 inch of where it began (32 px when the screen's DPI is unknown).
  bool IsStationary() const;
  bool IsTap() const { return IsStationary(); }
  TouchMoveDirection GetTouchMoveDirection() const;

  // The screen's dots per inch, 160 when unknown.
  static float GetDPI();
};
