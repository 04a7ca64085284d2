/*
 * Blends two local positions and writes the result straight to the transform, after an optional
 * conversion of both ends in Awake.
 */
#include "foundation/tween/TweenPosition.h"

#include "engine/core/Transform.h"
#include "foundation/gui/SizeHelper.h"

void TweenPosition::Awake() {
  // Converts only when asked to and when the values are not marked absolute. It overwrites the
  // fields, so positions assigned after Awake are used as they are.
  if (!useAbsolutePosValues && needRecalculatePositions) {
    beginPosition =
        SizeHelper::RecalculatePosition(beginPosition, SizeFactor::TwoFactor, RoundFloatEnum::DontRoundFloat);
    endPosition =
        SizeHelper::RecalculatePosition(endPosition, SizeFactor::TwoFactor, RoundFloatEnum::DontRoundFloat);
  }
  Tweener::Awake();
}

void TweenPosition::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  CachedTransform()->set_localPosition(beginPosition * (1.0f - x) + endPosition * x);
}

TweenPosition* TweenPosition::SetPosition(engine::GameObject* object, engine::Vector3 position,
                                          float duration) {
  TweenPosition* tween = InitGO<TweenPosition>(object, duration);
  if (!tween) return nullptr;
  tween->beginPosition = object->transform()->localPosition();
  tween->endPosition = position;
  tween->Play(true);
  return tween;
}
