// Zooms its object's orthographic camera.
#pragma once

#include "engine/render/Camera.h"
#include "foundation/tween/Tweener.h"

// Both sizes are orthographicSize values; without a camera on the object the tween writes nothing.
class TweenCameraSize : public Tweener {
 public:
  float beginSize = 0;
  float endSize = 0;

  void Awake() override;
  void TweenUpdateRuntime(float x, bool isFinished) override;

 protected:
  engine::Ref<engine::Camera> camera_;
};
