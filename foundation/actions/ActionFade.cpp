#include "foundation/actions/ActionFade.h"

namespace Actions {

ActionFade::ActionFade(engine::SpriteRenderer* renderer, float alpha, float time,
                       std::optional<engine::AnimationCurve> curve)
    : target(renderer), timeFade(time), fadeCurve(std::move(curve)) {
  startColor = currentColor = renderer ? renderer->color() : engine::Color::white();
  finishColor = startColor;
  finishColor.a = alpha;
}

StepRoutine ActionFade::Action() {
  while (passTime < timeFade) {
    passTime += deltaTime;
    float k = passTime / timeFade;
    if (fadeCurve) k = fadeCurve->Evaluate(k);
    currentColor = engine::Color::Lerp(startColor, finishColor, k);
    if (target) target->set_color(currentColor);
    co_yield true;
  }
  passTime = 0.0f;
  currentColor = finishColor;
  if (target) target->set_color(finishColor);
}

}  // namespace Actions
