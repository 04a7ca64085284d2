// Moves and turns its object in world space between two transforms.
#pragma once

#include "foundation/tween/Tweener.h"

class TweenTransform : public Tweener {
 public:
  engine::Ref<engine::Transform> beginTransform;
  engine::Ref<engine::Transform> endTransform;

  void TweenUpdateRuntime(float x, bool isFinished) override;

  // Starts from the object's own transform, so each frame covers that share of the remaining way.
  static TweenTransform* SetTransform(engine::GameObject* object, engine::Transform* transform,
                                      float duration);
};
