/*
 * Mixes two sources: the position is scaled by the material's texture, and is 0, 0 without one,
 * while the size comes straight from the untrimmed bounds.
 */
#include "foundation/render/vorlSpriteExtension.h"

engine::Rect vorlSpriteExtension::GetRect(const engine::vorlBaseSprite& sprite) {
  const engine::vorlSpriteDefinition* d = sprite.CurrentSprite();
  if (!d) return {};
  std::shared_ptr<engine::Texture> texture = d->material ? d->material->mainTexture() : nullptr;
  const float w = texture ? static_cast<float>(texture->width()) : 0.0f;
  const float h = texture ? static_cast<float>(texture->height()) : 0.0f;
  const engine::Vector3 size = d->GetUntrimmedBounds().size();
  return {d->uvs[0].x * w, d->uvs[0].y * h, size.x, size.y};
}
