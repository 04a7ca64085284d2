/*
 * Blends two local scales and writes the result to the target transform.
 */
#include "foundation/tween/TweenScale.h"

#include "engine/core/Transform.h"

engine::Transform* TweenScale::TargetTransform() {
  // The fallback is stored in the public field, so later calls reuse it.
  if (!targetTransform) targetTransform = CachedTransform();
  return targetTransform.get();
}

engine::Vector3 TweenScale::CurrentScale() { return TargetTransform()->localScale(); }

void TweenScale::set_CurrentScale(engine::Vector3 v) { TargetTransform()->set_localScale(v); }

void TweenScale::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  // x is not clamped here: from 0 to 1, x = 1.1 writes 1.1.
  set_CurrentScale(beginScale + (endScale - beginScale) * x);
}

TweenScale* TweenScale::SetScale(engine::GameObject* object, engine::Vector3 scale, float duration) {
  TweenScale* tween = InitGO<TweenScale>(object, duration);
  if (!tween) return nullptr;
  tween->beginScale = tween->CurrentScale();
  tween->endScale = scale;
  tween->Play(true);
  return tween;
}
