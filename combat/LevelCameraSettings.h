// A mode's camera settings: authored on each match controller template and copied into the game
// camera when a match is set up.
#pragma once

#include "engine/core/Math.h"

struct LevelCameraSettings {
  float size = 1;        // the scale the camera takes at the match's start
  bool isMoving = true;  // whether the camera travels between the fighters
  float minScale = 1;    // speed zoom range
  float maxScale = 2;
  float minY = 0;  // the camera position's bounds
  float maxY = 400;
  float minX = -600;
  float maxX = 600;
  engine::Vector2 characterOffset{0, 0};  // added to a fighter's position when the camera frames it
};
