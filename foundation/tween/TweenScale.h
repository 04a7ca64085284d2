// Scales a transform (its own unless another is set).
#pragma once

#include "foundation/tween/Tweener.h"

// The defaults grow the target from nothing to full size. SetScale replaces both ends, taking the
// current scale as begin.
class TweenScale : public Tweener {
 public:
  // Filled with the own transform when still empty at first use.
  engine::Ref<engine::Transform> targetTransform;
  engine::Vector3 endScale{1, 1, 1};
  engine::Vector3 beginScale{0, 0, 0};

  engine::Vector3 BeginScale() const { return beginScale; }
  void set_BeginScale(engine::Vector3 v) { beginScale = v; }
  engine::Vector3 EndScale() const { return endScale; }
  void set_EndScale(engine::Vector3 v) { endScale = v; }
  engine::Vector3 CurrentScale();
  void set_CurrentScale(engine::Vector3 v);
  engine::Transform* TargetTransform();

  void TweenUpdateRuntime(float x, bool isFinished) override;

  static TweenScale* SetScale(engine::GameObject* object, engine::Vector3 scale, float duration);
};
