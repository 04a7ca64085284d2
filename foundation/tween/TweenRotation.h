// Turns a transform (its own unless another is set) through local Euler angles, in degrees.
#pragma once

#include "foundation/tween/Tweener.h"

// SetRatation begins at the target's current angles, while a tween set up by hand uses the fields
// below.
class TweenRotation : public Tweener {
 public:
  // Left empty, it is filled with the own transform at first use. Set it before then to turn
  // another object.
  engine::Ref<engine::Transform> targetTransform;
  engine::Vector3 endRotation{1, 1, 1};
  engine::Vector3 beginRotation{0, 0, 0};

  engine::Vector3 BeginRotation() const { return beginRotation; }
  void set_BeginRotation(engine::Vector3 v) { beginRotation = v; }
  engine::Vector3 EndRotation() const { return endRotation; }
  void set_EndRotation(engine::Vector3 v) { endRotation = v; }
  engine::Vector3 CurrentRotation();
  void set_CurrentRotation(engine::Vector3 v);
  engine::Transform* TargetTransform();

  void TweenUpdateRuntime(float x, bool isFinished) override;

  static TweenRotation* SetRatation(engine::GameObject* object, engine::Vector3 rotation, float duration);
};
