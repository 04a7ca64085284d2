// Scales a transform by a curve over a time, then puts its scale back.
#pragma once

#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionBounce : public ActionAbstract {
 public:
  ActionBounce(engine::Transform* transform, float time,
               std::optional<engine::AnimationCurve> curve = std::nullopt);

  engine::Ref<engine::Transform> target;
  engine::Vector3 startScale;
  engine::Vector3 currentScale;
  float timeAction = 0.0f;
  float passTime = 0.0f;
  std::optional<engine::AnimationCurve> bounceCurve;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
