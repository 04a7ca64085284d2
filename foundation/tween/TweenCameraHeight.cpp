/*
 * Blends the height and writes the viewport for it.
 */
#include "foundation/tween/TweenCameraHeight.h"

void TweenCameraHeight::Awake() {
  camera_ = GetComponent<engine::Camera>();
  Tweener::Awake();
}

void TweenCameraHeight::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  engine::Camera* cam = camera_.get();
  if (!cam) return;
  const float h = (1.0f - x) * beginHeight + endHeight * x;
  // With h = 0.8 the bottom edge is 0.1, leaving equal strips of 0.1.
  cam->rect = engine::Rect(0, (1.0f - h) * 0.5f, 1, h);
}
