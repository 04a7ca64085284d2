// Shakes a transform in its plane for a time, then puts it back.
#pragma once

#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionShake : public ActionAbstract {
 public:
  ActionShake(engine::Transform* transform, float amplitude, float time,
              std::optional<engine::AnimationCurve> curve = std::nullopt);

  engine::Ref<engine::Transform> target;
  engine::Vector3 startPosition;
  engine::Vector3 currentPosition;
  float amplitudeShake = 0.0f;
  float timeShake = 0.0f;
  float passTime = 0.0f;
  std::optional<engine::AnimationCurve> amplitudeCurve;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
