// Closed-form flight of a thrown weapon: launched at an angle (degrees, counter-clockwise from +x)
// and a speed, pulled down by a constant gravity. Every result is finite: where the equations have
// no real answer the caller is told so (no roots) or gets a fallback shot described below.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "combat/fighter/ShootingInfo.h"
#include "engine/core/Math.h"

namespace ballistics {

// The real roots of a x^2 + b x + c = 0, the "+ sqrt" root first; none when the discriminant is
// negative. A linear equation (a = 0) gives its one root twice; none when b is 0 as well.
std::optional<std::array<float, 2>> Solutions(float a, float b, float c);
// The smallest value above 0; the largest float when there is none.
float MinPositiveValue(std::span<const float> values);

struct Flight {
  float angle = 0;  // degrees
  float speed = 0;
  float gravity = 0;  // downward acceleration, units/s^2

  // Seconds to the highest point; 0 when the shot never rises or nothing pulls it down.
  float TimeForPeak() const;
  float PositionY(float time, float startY) const;
  float PositionX(float time, float startX) const;
  // The times at which the shot is at height y; none when it never gets there.
  std::optional<std::array<float, 2>> TimesToPositionY(float startY, float y) const;
  // The time at which the shot reaches x; empty when it never does.
  std::vector<float> TimesToPositionX(float startX, float x) const;
};

// The speed that hits `target` from `start` at the given angle; none when no speed can (the target
// lies on or above the line of the angle, the angle is vertical or points away from the target,
// the points coincide in x, or nothing pulls the shot down).
std::optional<ShootingInfo> SpeedForAngle(engine::Vector3 start, engine::Vector3 target, float angle,
                                          float gravity);
// The flatter angle that hits `target` at `speed`, for a throw to the right (the angle is mirrored
// by the thrower); the target may lie above or below the start. Out of reach it throws at 45
// degrees, the farthest throw; a target straight above or below gets +90 or -90 degrees.
ShootingInfo AngleForSpeed(engine::Vector3 start, engine::Vector3 target, float speed, float gravity);

}  // namespace ballistics
