// A second, sprite-based splash: the splash picture over the whole virtual screen, which fades to
// nothing after a moment, tells whoever listens and goes. Nothing in the game listens yet.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class vorlMySpriteFromTexture;
namespace engine {
class Texture;
}

class SplashLoader : public engine::Behaviour {
 public:
  // Seconds the picture stays before it fades.
  static constexpr float kShowSeconds = 2;

  float fadeTime = 0.5f;

  // Raised once, when the picture has faded out (its object goes at once after).
  static inline engine::Event<> OnSplashRemoved;

  vorlMySpriteFromTexture* SplashSprite() const { return splashSprite.get(); }
  const std::shared_ptr<engine::Texture>& LoadedTexture() const { return loadedTexture; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine FadeOut();
  engine::Ref<vorlMySpriteFromTexture> splashSprite;
  std::shared_ptr<engine::Texture> loadedTexture;
};
