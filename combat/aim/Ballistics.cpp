/*
 * Solves throws under constant gravity with no air drag, taking angles in degrees. Flight gives
 * positions and times for a known throw, while SpeedForAngle and AngleForSpeed work back from a
 * target to the throw. Solutions supplies the quadratic roots for both directions.
 */
#include "combat/aim/Ballistics.h"

#include <cmath>
#include <limits>

namespace ballistics {
namespace {
constexpr float kDeg2Rad = engine::Mathf::Deg2Rad;
constexpr float kRad2Deg = engine::Mathf::Rad2Deg;
// Below this a cosine counts as a vertical throw and a distance as none.
constexpr float kEpsilon = 1e-4f;
constexpr float kMaxRangeAngle = 45;
}  // namespace

// Real roots of a*x^2 + b*x + c = 0: 1, -3, 2 gives 2 and 1. A negative a puts the smaller root
// first. A linear equation returns its one root twice, so callers can always read two.
std::optional<std::array<float, 2>> Solutions(float a, float b, float c) {
  if (a == 0) {
    if (b == 0) return std::nullopt;
    const float r = -c / b;
    return std::array<float, 2>{r, r};
  }
  const float d = b * b - 4 * a * c;
  // The finite check also catches NaN, which passes the comparison with zero.
  if (d < 0 || !std::isfinite(d)) return std::nullopt;
  const float s = std::sqrt(d);
  return std::array<float, 2>{(-b + s) / (2 * a), (-b - s) / (2 * a)};
}

// Returns the largest float when no value is positive, so the caller must test for that.
float MinPositiveValue(std::span<const float> values) {
  float best = std::numeric_limits<float>::max();
  for (float v : values)
    if (v > 0 && v < best) best = v;
  return best;
}

float Flight::TimeForPeak() const {
  if (gravity <= 0) return 0;
  return std::sin(angle * kDeg2Rad) * speed / gravity;
}

float Flight::PositionY(float time, float startY) const {
  return startY + std::sin(angle * kDeg2Rad) * speed * time - gravity / 2 * time * time;
}

float Flight::PositionX(float time, float startX) const {
  return startX + std::cos(angle * kDeg2Rad) * speed * time;
}

std::optional<std::array<float, 2>> Flight::TimesToPositionY(float startY, float y) const {
  // Times may be negative, meaning before the throw. Upward speed 10, gravity 10 and equal heights
  // give 0 and 2.
  return Solutions(-gravity / 2, std::sin(angle * kDeg2Rad) * speed, startY - y);
}

std::vector<float> Flight::TimesToPositionX(float startX, float x) const {
  const float vx = std::cos(angle * kDeg2Rad) * speed;
  if (std::abs(vx) < kEpsilon) return {};
  const float t = (x - startX) / vx;
  // A negative time means x lies behind the throw.
  if (t < 0 || !std::isfinite(t)) return {};
  return {t};
}

std::optional<ShootingInfo> SpeedForAngle(engine::Vector3 start, engine::Vector3 target, float angle,
                                          float gravity) {
  const float dx = target.x - start.x, dy = target.y - start.y;
  const float c = std::cos(angle * kDeg2Rad), s = std::sin(angle * kDeg2Rad);
  if (gravity <= 0 || std::abs(c) < kEpsilon || std::abs(dx) < kEpsilon) return std::nullopt;
  // Squared flight time, from putting speed = dx / (c * t) into the height equation. With dx = 10,
  // dy = 0, 45 degrees and gravity 10 it is 2, and the speed comes to 10.
  const float t2 = (dx * s - dy * c) / (gravity / 2 * c);
  if (!(t2 > 0) || !std::isfinite(t2)) return std::nullopt;
  const float speed = dx / (c * std::sqrt(t2));
  // A negative speed would throw the other way: the angle points away from the target.
  if (!(speed > 0) || !std::isfinite(speed)) return std::nullopt;
  return ShootingInfo(angle, speed, ShootType::None, false);
}

ShootingInfo AngleForSpeed(engine::Vector3 start, engine::Vector3 target, float speed, float gravity) {
  // The distance loses its sign, so a target to the left gets the same angle as one to the right.
  const float dx = std::abs(target.x - start.x), dy = target.y - start.y;
  if (dx < kEpsilon) {
    const float straight = dy > 0 ? 90.0f : (dy < 0 ? -90.0f : 0.0f);
    return {straight, speed, ShootType::None, false};
  }
  if (gravity <= 0) return {std::atan2(dy, dx) * kRad2Deg, speed, ShootType::None, false};
  const float v2 = speed * speed;
  // A quadratic in the tangent of the angle. With dx = 10, dy = 0, gravity 10 and v2 = 200 the
  // roots are about 0.27 and 3.73, or 15 and 75 degrees.
  const auto roots = Solutions(gravity * dx * dx, -2 * v2 * dx, gravity * dx * dx + 2 * v2 * dy);
  // A target out of reach at this speed still gets an answer, 45 degrees, with nothing to mark it
  // as a miss.
  if (!roots) return {kMaxRangeAngle, speed, ShootType::None, false};
  // The smaller tangent is the flatter of the two throws.
  const float u = std::min((*roots)[0], (*roots)[1]);
  return {std::atan(u) * kRad2Deg, speed, ShootType::None, false};
}

}  // namespace ballistics
