// Turns a transform about z at a speed for a time, then puts its rotation back.
#pragma once

#include "engine/core/Transform.h"
#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionRotation : public ActionAbstract {
 public:
  ActionRotation(engine::Transform* transform, float speed, float time);

  engine::Ref<engine::Transform> target;
  engine::Quaternion startRotation;
  engine::Quaternion currentRotation;
  float speedRotation = 1.0f;  // degrees per second
  float timeRotation = 0.0f;
  float passTime = 0.0f;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
