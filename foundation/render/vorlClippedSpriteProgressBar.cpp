/*
 * Keeps a clamped fill fraction, even with no sprite assigned, and shows it as a clip rectangle:
 * 0.25 inversed and horizontal gives Rect(1, 0, -0.25, 1).
 */
#include "foundation/render/vorlClippedSpriteProgressBar.h"

void vorlClippedSpriteProgressBar::set_FillAmount(float value) {
  fillAmount = engine::Mathf::Clamp01(value);
  engine::vorlClippedSprite* sprite = clippedSprite.get();
  if (!sprite) return;
  const float f = fillAmount;
  if (direction == ProgressDirection::Horizontal)
    sprite->set_ClipRect(isInversed ? engine::Rect(1, 0, -f, 1) : engine::Rect(0, 0, f, 1));
  else
    sprite->set_ClipRect(isInversed ? engine::Rect(0, 1, 1, -f) : engine::Rect(0, 0, 1, f));
}
