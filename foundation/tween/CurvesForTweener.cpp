/*
 * Resolves curve ids by scanning the stored records in order. Curves are rebuilt from their keys
 * on the way in and on the way out, and "default" is answered even with no record behind it.
 */
#include "foundation/tween/CurvesForTweener.h"

engine::AnimationCurve TweenLinearRamp() {
  return engine::AnimationCurve({engine::Keyframe(0, 0, 0, 1), engine::Keyframe(1, 1, 1, 0)});
}

std::vector<std::string> CurvesForTweener::IdList() const {
  std::vector<std::string> ids{"default"};
  for (const CurvesData& c : curves) ids.push_back(c.id);
  return ids;
}

bool CurvesForTweener::IsCurveExists(std::string_view id) const { return FindCurve(id) != nullptr; }

const CurvesData* CurvesForTweener::FindCurve(std::string_view id) const {
  for (const CurvesData& c : curves)
    if (c.id == id) return &c;
  return nullptr;
}

// Adding "fast" twice stores "fast" and "fast_new"; an added "default" becomes "default_new".
void CurvesForTweener::AddCurve(std::string id, const engine::AnimationCurve& curve) {
  while (id == "default" || IsCurveExists(id)) id += "_new";
  CurvesData data;
  data.id = std::move(id);
  data.curve = engine::AnimationCurve(curve.keys());
  // A curve without keys has no ends to read, so begin and end keep their defaults.
  if (curve.length() > 0) {
    data.begin = curve[0];
    data.end = curve[curve.length() - 1];
  }
  curves.push_back(std::move(data));
}

std::optional<engine::AnimationCurve> CurvesForTweener::GetCurve(std::string_view id) const {
  // Stored records win, so the ramp is only a fallback.
  if (const CurvesData* found = FindCurve(id)) return engine::AnimationCurve(found->curve.keys());
  if (id == "default") return TweenLinearRamp();
  return std::nullopt;
}
