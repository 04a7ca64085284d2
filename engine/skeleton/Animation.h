// Keyframed animations of a skeleton: per-bone rotate/translate/scale, per-slot attachment and
// colour, and events. Bone keys are relative to the setup pose (rotate and translate add to it,
// scale multiplies it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Skeleton;
struct EventData;

// A fired event: its kind and the values of this key (the kind's values unless the key sets them).
struct SkeletonEvent {
  const EventData* data = nullptr;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// How a key moves on to the next one.
struct Curve {
  enum class Type { Linear, Stepped, Bezier };
  Type type = Type::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;  // bezier control points, (0,0) to (1,1)

  static Curve Linear() { return {}; }
  static Curve Stepped() { return {Type::Stepped}; }
  static Curve Bezier(float cx1, float cy1, float cx2, float cy2) {
    return {Type::Bezier, cx1, cy1, cx2, cy2};
  }
  // Eased progress for a linear progress t in [0, 1].
  float Apply(float t) const;
};

class Timeline {
 public:
  virtual ~Timeline() = default;
  // Poses the skeleton at `time` (already inside the animation), blended with weight alpha.
  virtual void Apply(Skeleton& skeleton, float time, float alpha) const = 0;
  virtual float duration() const = 0;
};

// Keys of N values each with the curve leaving each key.
template <int N>
class CurveTimeline : public Timeline {
 public:
  struct Key {
    float time = 0;
    float values[N] = {};
    Curve curve;
  };
  std::vector<Key> keys;  // ascending time

  float duration() const override { return keys.empty() ? 0 : keys.back().time; }
  // Interpolated values at `time`; false when there are no keys.
  bool Sample(float time, float out[N]) const;
};

class RotateTimeline final : public CurveTimeline<1> {
 public:
  int boneIndex = 0;
  void Apply(Skeleton& skeleton, float time, float alpha) const override;
};

class TranslateTimeline final : public CurveTimeline<2> {
 public:
  int boneIndex = 0;
  void Apply(Skeleton& skeleton, float time, float alpha) const override;
};

class ScaleTimeline final : public CurveTimeline<2> {
 public:
  int boneIndex = 0;
  void Apply(Skeleton& skeleton, float time, float alpha) const override;
};

class ColorTimeline final : public CurveTimeline<4> {
 public:
  int slotIndex = 0;
  void Apply(Skeleton& skeleton, float time, float alpha) const override;
};

// Always stepped; an empty name hides the slot's attachment.
class AttachmentTimeline final : public Timeline {
 public:
  struct Key {
    float time = 0;
    std::string name;
  };
  int slotIndex = 0;
  std::vector<Key> keys;
  void Apply(Skeleton& skeleton, float time, float alpha) const override;
  float duration() const override { return keys.empty() ? 0 : keys.back().time; }
};

class EventTimeline final : public Timeline {
 public:
  std::vector<SkeletonEvent> events;  // ascending time
  void Apply(Skeleton&, float, float) const override {}
  float duration() const override { return events.empty() ? 0 : events.back().time; }
  // Appends the events with from < time <= to (animation time, no wrapping).
  void Collect(float from, float to, std::vector<const SkeletonEvent*>& out) const;
};

class Animation {
 public:
  Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration);

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }
  const std::vector<std::unique_ptr<Timeline>>& timelines() const { return timelines_; }

  // Poses the skeleton at `time`; a looping animation wraps time into its duration, a
  // non-looping one holds its last pose. alpha 1 replaces the pose, less blends toward it.
  void Apply(Skeleton& skeleton, float time, bool loop, float alpha = 1) const;
  // The events with from < time <= to, inside one pass of the animation (no wrapping).
  void CollectEvents(float from, float to, std::vector<const SkeletonEvent*>& out) const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<Timeline>> timelines_;
  const EventTimeline* events_ = nullptr;
  float duration_ = 0;
};

}  // namespace engine
