/*
 * Gathers from one toolkit sprite what a mask has to know: corners, atlas rectangle, material and
 * bounds. The methods go through the sprite component, which is looked up on first use. Without it
 * the renderer and mesh filter are sought on the object itself, while corners and atlas rectangle
 * come back as default values.
 */
#include "fatalities/SlotMaskedSprite.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

using engine::Vector3;

engine::vorlBaseSprite* SlotMaskedSprite::CachedSprite() {
  // Only a found sprite is remembered; while there is none, the lookup repeats on each call.
  if (!cachedSprite_) cachedSprite_ = GetComponent<engine::vorlBaseSprite>();
  return cachedSprite_.get();
}

engine::Renderer* SlotMaskedSprite::CachedRenderer() {
  engine::vorlBaseSprite* sprite = CachedSprite();
  return sprite ? sprite->renderer() : GetComponent<engine::Renderer>();
}

engine::MeshFilter* SlotMaskedSprite::CachedFilter() {
  engine::vorlBaseSprite* sprite = CachedSprite();
  return sprite ? sprite->meshFilter() : GetComponent<engine::MeshFilter>();
}

std::shared_ptr<engine::Material> SlotMaskedSprite::CachedMaterial() {
  engine::Renderer* renderer = CachedRenderer();
  return renderer ? renderer->material() : nullptr;
}

std::array<Vector3, 3> SlotMaskedSprite::GetVertices() {
  engine::vorlBaseSprite* sprite = CachedSprite();
  if (!sprite) return {};
  const engine::Bounds b = sprite->GetBounds();
  const Vector3 min = b.min(), size = b.size();
  // With minimum (-1, -2) and size (4, 6) the corners are (-1, -2), (3, -2) and (-1, 4); a Tk2d
  // flip exchanges the last two.
  std::array<Vector3, 3> v{Vector3{min.x, min.y, 0}, Vector3{min.x + size.x, min.y, 0},
                           Vector3{min.x, min.y + size.y, 0}};
  const engine::vorlSpriteDefinition* def = sprite->CurrentSprite();
  if (def && def->flipped == engine::vorlSpriteDefinition::FlipMode::Tk2d) std::swap(v[1], v[2]);
  return v;
}

engine::Vector4 SlotMaskedSprite::GetUVRect() {
  engine::vorlBaseSprite* sprite = CachedSprite();
  const engine::vorlSpriteDefinition* def = sprite ? sprite->CurrentSprite() : nullptr;
  if (!def) return {};
  std::shared_ptr<engine::Texture> texture = def->material ? def->material->mainTexture() : nullptr;
  if (!texture) {
    // The renderer's material is asked only when the definition yields no texture of its own.
    if (auto material = CachedMaterial()) texture = material->mainTexture();
  }
  // The sizes are divisors below: a 64 pixel wide rectangle in a 256 pixel wide texture gives
  // 0.25.
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {};
  if (def->flipped == engine::vorlSpriteDefinition::FlipMode::TPackerCW) engine::Log::Error(" not implemented ");
  // The definition's rectangle is already as it lies in the atlas, turned or not.
  return {def->uvs[0].x, def->uvs[0].y, def->pixelRect.width / static_cast<float>(texture->width()),
          def->pixelRect.height / static_cast<float>(texture->height())};
}

void SlotMaskedSprite::SetDepth(float depth) {
  engine::MeshFilter* filter = CachedFilter();
  if (!filter || !filter->sharedMesh()) return;
  engine::Mesh& mesh = *filter->sharedMesh();
  // This writes into the shared mesh, so whatever else draws that mesh moves to the new depth too.
  for (Vector3& v : mesh.vertices) v.z = depth;
  mesh.RecalculateBounds();
}

engine::Bounds SlotMaskedSprite::GetBounds() {
  engine::vorlBaseSprite* sprite = CachedSprite();
  if (!sprite) return engine::Bounds(transform()->position(), Vector3::zero());
  const engine::Bounds local = sprite->GetBounds();
  // Growing the box from a single point keeps its minimum below its maximum even where a negative
  // scale swaps the two corners.
  engine::Bounds world(transform()->TransformPoint(local.min()), Vector3::zero());
  world.Encapsulate(transform()->TransformPoint(local.max()));
  return world;
}
