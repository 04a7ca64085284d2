#include "foundation/actions/ActionScale.h"

namespace Actions {

ActionScale::ActionScale(engine::Transform* transform, engine::Vector3 scale, float time,
                         std::optional<engine::AnimationCurve> curve)
    : target(transform), finishScale(scale), timeScale(time), curveScale(std::move(curve)) {
  startScale = currentScale = transform ? transform->localScale() : engine::Vector3::one();
}

ActionScale::ActionScale(engine::Transform* transform, float time, engine::AnimationCurve horizontal,
                         engine::AnimationCurve vertical)
    : target(transform),
      timeScale(time),
      curveScaleHorizontal(std::move(horizontal)),
      curveScaleVertical(std::move(vertical)) {
  startScale = currentScale = finishScale = transform ? transform->localScale() : engine::Vector3::one();
}

StepRoutine ActionScale::Action() {
  while (passTime < timeScale) {
    passTime += deltaTime;
    const float k = passTime / timeScale;
    if (curveScaleHorizontal && curveScaleVertical) {
      currentScale = {curveScaleHorizontal->Evaluate(k), curveScaleVertical->Evaluate(k), startScale.z};
    } else if (curveScale) {
      currentScale = engine::Vector3::Lerp(startScale, finishScale, curveScale->Evaluate(k));
    } else {
      currentScale = engine::Vector3::Lerp(startScale, finishScale, k);
    }
    if (!target) {
      passTime = 0.0f;
      co_return;
    }
    target->set_localScale(currentScale);
    co_yield true;
  }
  passTime = 0.0f;
  currentScale = finishScale;
  if (target) target->set_localScale(finishScale);
}

}  // namespace Actions
