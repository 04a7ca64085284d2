// Letterboxes its object's camera: a viewport of height h centred vertically.
#pragma once

#include "engine/render/Camera.h"
#include "foundation/tween/Tweener.h"

class TweenCameraHeight : public Tweener {
 public:
  float beginHeight = 0;
  float endHeight = 0;

  void Awake() override;
  void TweenUpdateRuntime(float x, bool isFinished) override;

 protected:
  engine::Ref<engine::Camera> camera_;
};
