/*
 * Interpolates the sprite's scale between beginScale and endScale, looking the sprite up when
 * needed and doing nothing without one.
 */
#include "foundation/tween/TweenVorlSpriteScale.h"

engine::vorlBaseSprite* TweenVorlSpriteScale::Sprite() {
  if (!sprite) sprite = GetComponent<engine::vorlBaseSprite>();
  return sprite.get();
}

void TweenVorlSpriteScale::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  if (engine::vorlBaseSprite* s = Sprite()) s->set_scale(beginScale + (endScale - beginScale) * x);
}
