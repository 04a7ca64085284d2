/*
 * Raises its event, runs the base update, and blends the camera's angle in each tween step.
 */
#include "foundation/tween/TweenFOV.h"

void TweenFOV::Awake() {
  camera_ = GetComponent<engine::Camera>();
  Tweener::Awake();
}

void TweenFOV::Update() {
  OnFovUpdate.Invoke();
  Tweener::Update();
}

void TweenFOV::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  if (engine::Camera* cam = camera_.get()) cam->fieldOfView = endFOV * x + (1.0f - x) * beginFOV;
}
