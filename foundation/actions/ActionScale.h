// Scales a transform to a size over a time, or along one curve per axis.
#pragma once

#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionScale : public ActionAbstract {
 public:
  ActionScale(engine::Transform* transform, engine::Vector3 scale, float time,
              std::optional<engine::AnimationCurve> curve = std::nullopt);
  // Ends back at the starting scale.
  ActionScale(engine::Transform* transform, float time, engine::AnimationCurve horizontal,
              engine::AnimationCurve vertical);

  engine::Ref<engine::Transform> target;
  engine::Vector3 startScale;
  engine::Vector3 currentScale;
  engine::Vector3 finishScale;
  float timeScale = 0.0f;
  float passTime = 0.0f;
  std::optional<engine::AnimationCurve> curveScale;
  std::optional<engine::AnimationCurve> curveScaleHorizontal;
  std::optional<engine::AnimationCurve> curveScaleVertical;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
