// Named easing curves that tweens pick by id; "default" is the linear ramp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "foundation/core/SceneSingleton.h"

// The ramp from (0, 0) to (1, 1) that tweens and curve records start with.
engine::AnimationCurve TweenLinearRamp();

struct CurvesData {
  std::string id = "<enter id>";
  engine::AnimationCurve curve = TweenLinearRamp();
  engine::Keyframe begin;
  engine::Keyframe end;
};

class CurvesForTweener : public SceneSingleton<CurvesForTweener> {
 public:
  std::vector<CurvesData> curves;

  // "default" first, then the stored ids in order.
  std::vector<std::string> IdList() const;
  bool IsCurveExists(std::string_view id) const;
  const CurvesData* FindCurve(std::string_view id) const;
  // A taken id (or "default") gets "_new" appended until it is free.
  void AddCurve(std::string id, const engine::AnimationCurve& curve);
  // A copy of the stored curve; the linear ramp for "default" when none is stored; else nothing.
  std::optional<engine::AnimationCurve> GetCurve(std::string_view id) const;
};
