// Shows a row of sprites one after another over a time.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionAnimateSprite : public ActionAbstract {
 public:
  ActionAnimateSprite(engine::SpriteRenderer* renderer, std::vector<std::shared_ptr<engine::Sprite>> sprites,
                      float time);

  engine::Ref<engine::SpriteRenderer> target;
  std::vector<std::shared_ptr<engine::Sprite>> animationSprites;
  float timeAction = 0.0f;
  float timeOneSprite = 0.0f;
  float passTime = 0.0f;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
