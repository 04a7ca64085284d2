// The shape of one terrain piece.
#pragma once

enum class FloorPartType : int {
  None = 0,
  Straight = 1,
  SkewRight = 2,
  SkewLeft = 3,
  SkewRightSmall = 4,
  SkewLeftSmall = 5,
};
