// Moves a transform's local position to a point over a time, along a spherical path.
#pragma once

#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionMove : public ActionAbstract {
 public:
  ActionMove(engine::Transform* transform, engine::Vector3 position, float time,
             std::optional<engine::AnimationCurve> curve = std::nullopt);

  engine::Ref<engine::Transform> target;
  engine::Vector3 startPosition;
  engine::Vector3 finishPosition;
  float timeAction = 0.0f;
  float passTime = 0.0f;
  std::optional<engine::AnimationCurve> curveTrajectory;

  // Direction turned by angle and length blended, from a to b at t (clamped to 0..1).
  static engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t);

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
