/*
 * Poses a skeleton at a given time. Animation::Apply wraps or clamps the time and runs the
 * timelines in order. Those for bones and colors interpolate between the keys around that time,
 * eased by the earlier key's curve, and move the current value toward the result by alpha. Bone
 * keys are relative to the bone's own data: rotation and position add to it, scale multiplies it.
 * Keys must be sorted by time, because they are found by binary search. Events are collected
 * separately, over a range of time.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

// Cubic bezier from (0,0) to (1,1), one coordinate.
float BezierAt(float p1, float p2, float s) {
  const float u = 1 - s;
  // The end points 0 and 1 are built in. With p1 = 0, p2 = 1, s = 0.5 this is 0 + 0.375 + 0.125 =
  // 0.5.
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

Bone* BoneAt(Skeleton& skeleton, int index) {
  const auto& bones = skeleton.bones();
  // A bad index gives null, which the timelines treat as nothing to do.
  return index >= 0 && index < static_cast<int>(bones.size()) ? bones[index].get() : nullptr;
}

Slot* SlotAt(Skeleton& skeleton, int index) {
  const auto& slots = skeleton.slots();
  return index >= 0 && index < static_cast<int>(slots.size()) ? slots[index].get() : nullptr;
}

}  // namespace

float Curve::Apply(float t) const {
  t = Mathf::Clamp01(t);
  switch (type) {
    case Type::Linear:
      return t;
    case Type::Stepped:
      // Holds the earlier key's value until the next key is reached.
      return t >= 1 ? 1 : 0;
    case Type::Bezier: {
      // x(s) is monotonic for control x in [0, 1]: bisect for s with x(s) = t.
      float lo = 0, hi = 1, s = t;
      // Halving needs no slope, so flat stretches of the curve do no harm; 40 rounds narrow the
      // interval to about the limit of a float.
      for (int i = 0; i < 40; ++i) {
        s = (lo + hi) * 0.5f;
        if (BezierAt(cx1, cx2, s) < t)
          lo = s;
        else
          hi = s;
      }
      return BezierAt(cy1, cy2, (lo + hi) * 0.5f);
    }
  }
  return t;
}

template <int N>
bool CurveTimeline<N>::Sample(float time, float out[N]) const {
  // `out` is left unset here, so callers must check the result.
  if (keys.empty()) return false;
  // Outside the keys the end values hold. These two exits also ensure that the search below has a
  // key on both sides.
  if (time <= keys.front().time) {
    std::copy(keys.front().values, keys.front().values + N, out);
    return true;
  }
  if (time >= keys.back().time) {
    std::copy(keys.back().values, keys.back().values + N, out);
    return true;
  }
  // First key after time.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  // Keys at 1 and 3 with time 1.5 give 0.25; on a linear curve, values 10 and 20 then give 12.5.
  const float p = a.curve.Apply(span > 0 ? (time - a.time) / span : 1);
  for (int i = 0; i < N; ++i) out[i] = a.values[i] + (b.values[i] - a.values[i]) * p;
  return true;
}

// The template's body is in this .cpp, so any other width needs its own line here.
template class CurveTimeline<1>;
template class CurveTimeline<2>;
template class CurveTimeline<4>;

void RotateTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
  Bone* bone = BoneAt(skeleton, boneIndex);
  if (!bone || keys.empty()) return;
  float v[1];
  // Between keys the angle takes the short way round.
  if (time > keys.front().time && time < keys.back().time) {
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    const float p = a.curve.Apply(span > 0 ? (time - a.time) / span : 1);
    // From 350 to 10 the difference is +20, so halfway is 360, not 180.
    v[0] = a.values[0] + Mathf::DeltaAngle(a.values[0], b.values[0]) * p;
  } else {
    Sample(time, v);
  }
  const float target = bone->data().rotation + v[0];
  // The blend also turns the short way: from 350 to a target of 10 at full alpha it ends at 370,
  // the same angle.
  bone->rotation += Mathf::DeltaAngle(bone->rotation, target) * alpha;
}

void TranslateTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
  Bone* bone = BoneAt(skeleton, boneIndex);
  float v[2];
  if (!bone || !Sample(time, v)) return;
  // With data x 5, key 3, current x 0 and alpha 0.5, the bone moves to 4.
  bone->x += (bone->data().x + v[0] - bone->x) * alpha;
  bone->y += (bone->data().y + v[1] - bone->y) * alpha;
}

void ScaleTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
  Bone* bone = BoneAt(skeleton, boneIndex);
  float v[2];
  if (!bone || !Sample(time, v)) return;
  bone->scaleX += (bone->data().scaleX * v[0] - bone->scaleX) * alpha;
  bone->scaleY += (bone->data().scaleY * v[1] - bone->scaleY) * alpha;
}

void ColorTimeline::Apply(Skeleton& skeleton, float time, float alpha) const {
  Slot* slot = SlotAt(skeleton, slotIndex);
  float v[4];
  if (!slot || !Sample(time, v)) return;
  const Color target{v[0], v[1], v[2], v[3]};
  // Full alpha takes the target directly, without rounding.
  slot->color = alpha >= 1 ? target : slot->color + (target - slot->color) * alpha;
}

void AttachmentTimeline::Apply(Skeleton& skeleton, float time, float) const {
  Slot* slot = SlotAt(skeleton, slotIndex);
  // An attachment can't be blended, so alpha is ignored. Before the first key the slot keeps what
  // it has.
  if (!slot || keys.empty() || time < keys.front().time) return;
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& key = *(next - 1);
  // An empty name clears the slot.
  slot->set_attachment(key.name.empty() ? nullptr : skeleton.GetAttachment(slotIndex, key.name));
}

// The start is excluded and the end included, so the adjoining ranges 0 to 1 and 1 to 2 report an
// event at 1 once. The pointers refer into this timeline's own list.
void EventTimeline::Collect(float from, float to, std::vector<const SkeletonEvent*>& out) const {
  for (const SkeletonEvent& e : events)
    if (e.time > from && e.time <= to) out.push_back(&e);
}

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration)
    : name_(std::move(name)), timelines_(std::move(timelines)), duration_(duration) {
  // Only borrowed; timelines_ owns it.
  for (const auto& t : timelines_)
    if (auto* e = dynamic_cast<const EventTimeline*>(t.get())) events_ = e;
}

void Animation::Apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
  if (alpha <= 0) return;
  if (time < 0) time = 0;
  // With duration 2, a looping time of 5 becomes 1, and exactly 2 becomes 0.
  if (loop && duration_ > 0)
    time = std::fmod(time, duration_);
  else if (time > duration_)
    time = duration_;
  // Alpha above 1 would overshoot the target.
  for (const auto& t : timelines_) t->Apply(skeleton, time, std::min(alpha, 1.0f));
}

// The times are used as given, with no wrapping for loops.
void Animation::CollectEvents(float from, float to, std::vector<const SkeletonEvent*>& out) const {
  if (events_) events_->Collect(from, to, out);
}

}  // namespace engine
