/*
 * Blends Euler angles and writes them to the target transform, which defaults to the own one on
 * first use.
 */
#include "foundation/tween/TweenRotation.h"

#include "engine/core/Transform.h"

engine::Transform* TweenRotation::TargetTransform() {
  if (!targetTransform) targetTransform = CachedTransform();
  return targetTransform.get();
}

engine::Vector3 TweenRotation::CurrentRotation() { return TargetTransform()->localEulerAngles(); }

void TweenRotation::set_CurrentRotation(engine::Vector3 v) { TargetTransform()->set_localEulerAngles(v); }

void TweenRotation::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  // Each angle is blended as a plain number, not along the shortest turn: from 350 to 10 degrees,
  // x = 0.5 gives 180.
  set_CurrentRotation(beginRotation + (endRotation - beginRotation) * x);
}

TweenRotation* TweenRotation::SetRatation(engine::GameObject* object, engine::Vector3 rotation,
                                          float duration) {
  TweenRotation* tween = InitGO<TweenRotation>(object, duration);
  if (!tween) return nullptr;
  tween->beginRotation = tween->CurrentRotation();
  tween->endRotation = rotation;
  tween->Play(true);
  return tween;
}
