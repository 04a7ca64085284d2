// A colour that a colour tween can drive, for components outside the sprite, text and material
// holders it knows (tinted quads, generated meshes, game widgets).
#pragma once

#include "engine/core/Math.h"

class ITweenColor {
 public:
  virtual ~ITweenColor() = default;
  virtual engine::Color GetColor() const = 0;
  virtual void SetColor(engine::Color color) = 0;
};
