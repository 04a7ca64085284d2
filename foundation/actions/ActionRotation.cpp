#include "foundation/actions/ActionRotation.h"

namespace Actions {

ActionRotation::ActionRotation(engine::Transform* transform, float speed, float time)
    : target(transform), speedRotation(speed), timeRotation(time) {
  startRotation = currentRotation = transform ? transform->localRotation() : engine::Quaternion::identity();
}

StepRoutine ActionRotation::Action() {
  while (passTime <= timeRotation) {
    engine::Vector3 euler = currentRotation.eulerAngles();
    euler.z += speedRotation * deltaTime;
    currentRotation = engine::Quaternion::Euler(euler);
    if (!target) break;
    target->set_localRotation(currentRotation);
    passTime += deltaTime;
    co_yield true;
  }
  passTime = 0.0f;
  currentRotation = startRotation;
  if (target) target->set_localRotation(startRotation);
}

}  // namespace Actions
