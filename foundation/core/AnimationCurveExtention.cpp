/*
 * Snaps values to a grid and uses that to tidy the two end keys of a curve.
 */
#include "foundation/core/AnimationCurveExtention.h"

#include <cmath>

float AnimationCurveExtention::RoundTo(float x, float step) {
  if (step == 0 || !std::isfinite(step)) return x;
  const double q = static_cast<double>(x) / step;
  double r = std::floor(q);
  const double frac = q - r;
  // A half goes up only from an odd floor: with step 0.5, 1.25 gives q 2.5 and stays at 1.0, while
  // 1.75 gives 3.5 and becomes 2.0.
  if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  return static_cast<float>(r * step);
}

void AnimationCurveExtention::RoundEdges(engine::AnimationCurve& curve, float startTime, float endTime,
                                         float yStep) {
  std::vector<engine::Keyframe> keys = curve.keys();
  // With fewer than two keys there is no separate first and last, so the keys go back unchanged.
  if (keys.size() >= 2) {
    keys.front().time = startTime;
    keys.front().value = RoundTo(keys.front().value, yStep);
    keys.back().time = endTime;
    keys.back().value = RoundTo(keys.back().value, yStep);
  }
  curve.set_keys(std::move(keys));
}
