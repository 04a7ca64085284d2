// Fades a sprite renderer's alpha to a value over a time.
#pragma once

#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionFade : public ActionAbstract {
 public:
  ActionFade(engine::SpriteRenderer* renderer, float alpha, float time,
             std::optional<engine::AnimationCurve> curve = std::nullopt);

  engine::Ref<engine::SpriteRenderer> target;
  engine::Color startColor;
  engine::Color currentColor;
  engine::Color finishColor;
  float timeFade = 0.0f;
  float passTime = 0.0f;
  std::optional<engine::AnimationCurve> fadeCurve;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
