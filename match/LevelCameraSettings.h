// The camera settings of one mode, authored on its match-controller template and copied whole to
// the game camera when the match starts.
#pragma once

#include "engine/core/Math.h"

struct LevelCameraSettings {
  float size = 1;         // the camera scale of the mode
  bool isMoving = false;  // the camera moves with the play
  float minScale = 1;
  float maxScale = 1;
  float minY = 0;
  float maxY = 0;
  float minX = 0;  // horizontal limits of the camera
  float maxX = 0;
  engine::Vector2 characterOffset;
};
