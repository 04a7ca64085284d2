// The plane that covers screen transitions: it scales up to cover and back down to uncover.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "foundation/tween/TweenScale.h"

class TransitionPlane : public engine::Behaviour {
 public:
  engine::Ref<TweenScale> transitionTweener;

  // Grows (appear) or shrinks the plane and then calls back; at once when it already stands so.
  // A plane still growing counts as not on screen.
  void ChangeTransitionScale(bool isTransitionAppear, std::function<void()> onTransitionScaleFinish);
  bool IsTransitionPlaneOnScreen() const;
};
