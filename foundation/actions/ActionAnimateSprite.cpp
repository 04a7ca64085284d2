#include "foundation/actions/ActionAnimateSprite.h"

#include <algorithm>
#include <cmath>

namespace Actions {

ActionAnimateSprite::ActionAnimateSprite(engine::SpriteRenderer* renderer,
                                         std::vector<std::shared_ptr<engine::Sprite>> sprites, float time)
    : target(renderer), animationSprites(std::move(sprites)), timeAction(time) {
  timeOneSprite = animationSprites.empty() ? 0.0f : time / static_cast<float>(animationSprites.size());
}

StepRoutine ActionAnimateSprite::Action() {
  // Nothing to show on: done at once.
  if (!target || animationSprites.empty()) {
    passTime = 0.0f;
    co_return;
  }
  const int last = static_cast<int>(animationSprites.size()) - 1;
  while (passTime < timeAction) {
    if (!target) break;
    const float slot = timeOneSprite > 0.0f ? std::floor(passTime / timeOneSprite) : 0.0f;
    const int index = std::clamp(static_cast<int>(std::max(slot, 0.0f)), 0, last);
    target->set_sprite(animationSprites[static_cast<size_t>(index)]);
    passTime += deltaTime;
    co_yield true;
  }
  passTime = 0.0f;
}

}  // namespace Actions
