// Shows a fraction of a clipped sprite by its clip rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/vorl/vorlSlicedSprite.h"

class vorlClippedSpriteProgressBar : public engine::Behaviour {
 public:
  enum class ProgressDirection { Vertical = 0, Horizontal = 1 };

  engine::Ref<engine::vorlClippedSprite> clippedSprite;
  bool isInversed = false;
  ProgressDirection direction = ProgressDirection::Horizontal;
  float fillAmount = 0;

  float FillAmount() const { return fillAmount; }
  // Clamped to 0..1; an inversed bar fills from the far side.
  void set_FillAmount(float value);
};
