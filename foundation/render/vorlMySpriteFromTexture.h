// Shows a whole texture as a toolkit sprite: a one-sprite collection is generated for it.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlBaseSprite.h"

class vorlMySpriteFromTexture : public engine::Behaviour {
 public:
  float spriteCollectionSize = 100;  // pixels per unit
  engine::vorlBaseSprite::Anchor anchor = engine::vorlBaseSprite::Anchor::MiddleCenter;
  bool rebuild = true;
  std::shared_ptr<engine::vorlSpriteCollectionData> spriteCollection;
  std::shared_ptr<engine::Texture> texture;
  engine::Ref<engine::vorlBaseSprite> sprite;

  const std::shared_ptr<engine::Texture>& Texture() const { return texture; }
  // A different texture is shown at once when no collection exists for it.
  void set_Texture(std::shared_ptr<engine::Texture> t);
  engine::vorlBaseSprite* Sprite();
  const std::shared_ptr<engine::vorlSpriteCollectionData>& SpriteCollection() const {
    return spriteCollection;
  }
  bool IsSpriteCollectionExist() const { return spriteCollection != nullptr; }

  void Build();
  void ForceBuild() { Build(); }
  void Clear();

  void Awake() override;

 private:
  void BuildIfMissing();
};
