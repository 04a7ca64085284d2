/*
 * Finds the camera before the base Awake runs, then writes a linear blend to it.
 */
#include "foundation/tween/TweenCameraSize.h"

void TweenCameraSize::Awake() {
  camera_ = GetComponent<engine::Camera>();
  Tweener::Awake();
}

void TweenCameraSize::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  if (engine::Camera* cam = camera_.get()) cam->orthographicSize = endSize * x + (1.0f - x) * beginSize;
}
