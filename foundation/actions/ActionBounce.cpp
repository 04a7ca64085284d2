#include "foundation/actions/ActionBounce.h"

namespace Actions {

ActionBounce::ActionBounce(engine::Transform* transform, float time,
                           std::optional<engine::AnimationCurve> curve)
    : target(transform), timeAction(time), bounceCurve(std::move(curve)) {
  startScale = currentScale = transform ? transform->localScale() : engine::Vector3::one();
}

StepRoutine ActionBounce::Action() {
  while (passTime < timeAction) {
    if (bounceCurve) {
      passTime += deltaTime;
      if (!target) break;
      currentScale = startScale * bounceCurve->Evaluate(passTime / timeAction);
      target->set_localScale(currentScale);
      co_yield true;
    } else {
      // Without a curve nothing shows until the end, so any step with time in it runs the whole
      // course; a step without time waits for the next one instead of spinning.
      if (!(deltaTime <= 0.0f)) break;
      co_yield true;
    }
  }
  passTime = 0.0f;
  currentScale = startScale;
  if (target) target->set_localScale(startScale);
}

}  // namespace Actions
