// Moves its object's local position.
#pragma once

#include "foundation/tween/Tweener.h"

class TweenPosition : public Tweener {
 public:
  engine::Vector3 beginPosition{0, 0, 0};
  engine::Vector3 endPosition{1, 1, 1};
  bool useAbsolutePosValues = false;
  // Positions authored for the base screen are brought to the virtual one when the tween is made.
  bool needRecalculatePositions = false;

  void Awake() override;
  void TweenUpdateRuntime(float x, bool isFinished) override;

  static TweenPosition* SetPosition(engine::GameObject* object, engine::Vector3 position, float duration);
};
