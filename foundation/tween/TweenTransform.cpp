/*
 * Blends the world pose of two live transforms, read anew each step, so moving end points are
 * followed.
 */
#include "foundation/tween/TweenTransform.h"

#include "engine/core/Transform.h"

void TweenTransform::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  engine::Transform* from = beginTransform.get();
  engine::Transform* to = endTransform.get();
  if (!from || !to) return;  // a destroyed end point leaves the object where it is
  engine::Transform* own = CachedTransform();
  const engine::Vector3 position = from->position() * (1.0f - x) + to->position() * x;
  // Angles blend one by one, so 350 to 10 degrees passes through 180.
  const engine::Vector3 euler = from->eulerAngles() * (1.0f - x) + to->eulerAngles() * x;
  // Written only after both poses are read, as an end point may be this transform or its child.
  own->set_position(position);
  own->set_rotation(engine::Quaternion::Euler(euler));
}

TweenTransform* TweenTransform::SetTransform(engine::GameObject* object, engine::Transform* transform,
                                             float duration) {
  TweenTransform* tween = InitGO<TweenTransform>(object, duration);
  if (!tween) return nullptr;
  tween->beginTransform = tween->CachedTransform();
  tween->endTransform = transform;
  tween->Play(true);
  return tween;
}
