// Pixel rectangle of a toolkit sprite's current definition in its texture.
#pragma once

#include "engine/render/vorl/vorlBaseSprite.h"

class vorlSpriteExtension {
 public:
  // x and y from the first uv times the texture's size; width and height the untrimmed size.
  // Empty when the sprite shows nothing.
  static engine::Rect GetRect(const engine::vorlBaseSprite& sprite);
};
