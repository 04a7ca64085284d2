/*
 * Stores keys in time order and evaluates the curve between them. Evaluate() first brings a time
 * outside the keys back into their range by the wrap mode, then finds the two neighbouring keys by
 * binary search and blends them. The searches here and in AddKey() depend on the sorted order,
 * which the editing methods keep.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  // Stable, so keys with equal times stay in the order given; unlike AddKey(), this keeps both.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
  float slope = (v1 - v0) / (t1 - t0);
  // With both inner tangents equal to the slope, the cubic becomes a straight line.
  return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v0)});
  return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
  return AnimationCurve({Keyframe(t0, v, 0, 0), Keyframe(t1, v, 0, 0)});
}

int AnimationCurve::AddKey(Keyframe key) {
  // Finds the first later key, so a key with the same time can only be the one just before. Adding
  // 1.5 to keys at 0, 1 and 2 gives index 2.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  if (it != keys_.begin() && (it - 1)->time == key.time) return -1;  // one key per time
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= length()) return;
  // Taken out and added again so that it lands in time order; its index may change.
  keys_.erase(keys_.begin() + index);
  AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

namespace {
// With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5.
float WrapTime(float t, float start, float end, WrapMode mode) {
  float len = end - start;
  if (len <= 0.0f) return start;
  switch (mode) {
    case WrapMode::Loop: return start + Mathf::Repeat(t - start, len);
    case WrapMode::PingPong: return start + Mathf::PingPong(t - start, len);
    case WrapMode::Clamp: break;
  }
  return std::clamp(t, start, end);
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_[0].value;
  const float start = keys_.front().time, end = keys_.back().time;
  if (time < start) time = WrapTime(time, start, end, preWrapMode);
  else if (time > end) time = WrapTime(time, start, end, postWrapMode);
  // Past these two returns the time lies strictly inside, so the search below has a key on both
  // sides.
  if (time <= start) return keys_.front().value;
  if (time >= end) return keys_.back().value;
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float t = (time - a.time) / dt;
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  // Tangents are slopes per unit of time while t runs from 0 to 1, so they are scaled by dt.
  // Easing from 0 to 10, a quarter of the way gives 1.5625.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
