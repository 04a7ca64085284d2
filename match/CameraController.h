// The game camera, as far as the fighters use it so far: its copy of the mode's camera settings
// (the horizontal limits), the blur overlay switched on for the finish-him state and off again, and
// a move to a point. Following, scaling, shaking and the eased moves come with the camera itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "match/LevelCameraSettings.h"

class CameraController : public engine::Behaviour {
 public:
  LevelCameraSettings levelSettings;

  void StartBlur() { isBlurred = true; }
  void RemoveBlur() { isBlurred = false; }
  bool IsBlurred() const { return isBlurred; }

  // Stops following and goes to (x, y) within the horizontal limits; the move is immediate until
  // the camera's tweens exist.
  void TweenMoveToPosition(float x, float y, float duration);

 private:
  bool isBlurred = false;
};
