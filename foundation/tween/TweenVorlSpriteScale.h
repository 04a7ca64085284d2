// Changes a toolkit sprite's own scale (not its transform's).
#pragma once

#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/tween/Tweener.h"

class TweenVorlSpriteScale : public Tweener {
 public:
  engine::Ref<engine::vorlBaseSprite> sprite;
  engine::Vector3 endScale{0, 0, 0};
  engine::Vector3 beginScale{0, 0, 0};

  void TweenUpdateRuntime(float x, bool isFinished) override;
  engine::vorlBaseSprite* Sprite();
};
