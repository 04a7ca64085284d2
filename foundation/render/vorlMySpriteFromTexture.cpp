/*
 * Generates a one-sprite collection for a texture and shows its sprite 0, on a sprite component
 * that is found or added when first needed. The collection doubles as the built mark: Awake and
 * set_Texture build only while it is null, whereas Build starts again from Clear.
 */
#include "foundation/render/vorlMySpriteFromTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::vorlBaseSprite* vorlMySpriteFromTexture::Sprite() {
  if (!sprite) {
    engine::vorlBaseSprite* s = GetComponent<engine::vorlBaseSprite>();
    if (!s) s = gameObject()->AddComponent<engine::vorlSprite>();
    sprite = s;
  }
  return sprite.get();
}

void vorlMySpriteFromTexture::Clear() {
  spriteCollection.reset();
  if (engine::vorlBaseSprite* s = sprite.get()) s->SetSprite(nullptr, 0);
}

void vorlMySpriteFromTexture::Build() {
  Clear();
  if (!texture) {
    engine::Log::Warning("vorlMySpriteFromTexture ", name(), ": no texture to build from");
    return;
  }
  const int i = static_cast<int>(anchor);
  // Anchor values are read as a 3 by 3 grid: 5 gives column 2, row 1 and the pivot (1, 0.5).
  const int column = i % 3, row = i / 3;
  const engine::Vector2 pivot{column * 0.5f, row * 0.5f};
  spriteCollection =
      engine::vorlSpriteCollectionData::CreateFromTexture(texture, spriteCollectionSize, pivot);
  if (!spriteCollection) return;
  spriteCollection->spriteCollectionName = "SpriteFromTexture " + texture->name();
  if (engine::vorlBaseSprite* s = Sprite()) s->SetSprite(spriteCollection, 0);
}

void vorlMySpriteFromTexture::BuildIfMissing() {
  if (!IsSpriteCollectionExist()) Build();
}

void vorlMySpriteFromTexture::set_Texture(std::shared_ptr<engine::Texture> t) {
  if (t == texture) return;
  texture = std::move(t);
  // A new texture needs its own collection.
  spriteCollection.reset();
  // A null texture gets here too: Build then clears the sprite and logs a warning.
  BuildIfMissing();
}

void vorlMySpriteFromTexture::Awake() {
  if (texture) BuildIfMissing();
}
