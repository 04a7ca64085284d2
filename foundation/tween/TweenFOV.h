// Changes its object's camera's field of view.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "foundation/tween/Tweener.h"

// OnFovUpdate is raised on each Update, ahead of the base update, and does not carry the new
// angle.
class TweenFOV : public Tweener {
 public:
  float beginFOV = 0;
  float endFOV = 0;
  engine::Event<> OnFovUpdate;

  void Awake() override;
  void Update() override;
  void TweenUpdateRuntime(float x, bool isFinished) override;

 protected:
  engine::Ref<engine::Camera> camera_;
};
