#include "foundation/actions/ActionShake.h"

#include "engine/core/Random.h"

namespace Actions {

ActionShake::ActionShake(engine::Transform* transform, float amplitude, float time,
                         std::optional<engine::AnimationCurve> curve)
    : target(transform), amplitudeShake(amplitude), timeShake(time), amplitudeCurve(std::move(curve)) {
  startPosition = currentPosition = transform ? transform->localPosition() : engine::Vector3::zero();
}

StepRoutine ActionShake::Action() {
  while (passTime < timeShake) {
    passTime += deltaTime;
    engine::Vector3 offset = engine::Random::insideUnitSphere() * amplitudeShake;
    if (amplitudeCurve) offset *= amplitudeCurve->Evaluate(passTime / timeShake);
    currentPosition = {startPosition.x + offset.x, startPosition.y + offset.y, startPosition.z};
    if (!target) break;
    target->set_localPosition(currentPosition);
    co_yield true;
  }
  passTime = 0.0f;
  currentPosition = startPosition;
  if (target) target->set_localPosition(startPosition);
}

}  // namespace Actions
