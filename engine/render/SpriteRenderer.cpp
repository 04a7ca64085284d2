/*
 * A sprite becomes a textured quad in local space, and the renderer's matrix places it when drawn.
 * CollectDraws rebuilds the quad if a setter marked it stale, refreshes a private material from
 * the shared one and emits a single draw item.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float ppu) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  // Keeps the divisor in bounds() above zero.
  s->pixelsPerUnit = ppu > 0 ? ppu : 100.0f;
  if (s->texture) s->name = s->texture->name();
  return s;
}

Bounds Sprite::bounds() const {
  const Vector2 size = rect.size() / pixelsPerUnit;
  // The pivot lands on the local origin: a 200x100 rect at 100 pixels per unit with pivot (0, 0)
  // has its centre at (1, 0.5).
  const Vector2 centre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
  return Bounds(Vector3(centre), Vector3(size));
}

SpriteRenderer::SpriteRenderer() { set_sharedMaterial(Material::Create("Sprites/Default")); }

void SpriteRenderer::Rebuild() {
  dirty_ = false;
  mesh_->Clear();
  // With nothing to show, the mesh stays empty.
  if (!sprite_ || !sprite_->texture) return;
  const Bounds b = sprite_->bounds();
  const Vector3 mn = b.min(), mx = b.max();
  const Texture& t = *sprite_->texture;
  float u0 = sprite_->rect.xMin() / t.width(), u1 = sprite_->rect.xMax() / t.width();
  float v0 = sprite_->rect.yMin() / t.height(), v1 = sprite_->rect.yMax() / t.height();
  // Flipping swaps texture coordinates, so the corners and bounds stay put.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(v0, v1);
  mesh_->vertices = {{mn.x, mn.y, 0}, {mx.x, mn.y, 0}, {mn.x, mx.y, 0}, {mx.x, mx.y, 0}};
  mesh_->uv = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
  mesh_->colors.assign(4, color_);
  mesh_->set_triangles({0, 2, 1, 2, 3, 1});
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return Bounds(transform()->position(), Vector3::zero());
  return TransformBounds(sprite_->bounds(), transform()->localToWorldMatrix());
}

void SpriteRenderer::CollectDraws(std::vector<DrawItem>& out, const Camera& /*camera*/) {
  if (!sprite_ || !sharedMaterial()) return;
  if (dirty_) Rebuild();
  // The sprite's texture goes on a private copy of the material so shared materials stay as authored.
  if (!drawMaterial_ || drawMaterial_->shader() != sharedMaterial()->shader()) drawMaterial_ = sharedMaterial()->Clone();
  drawMaterial_->CopyPropertiesFromMaterial(*sharedMaterial());
  drawMaterial_->blendMode = sharedMaterial()->blendMode;
  // Set after the copy, so the shared material's texture can't replace the sprite's.
  drawMaterial_->set_mainTexture(sprite_->texture);
  out.push_back(MakeItem(mesh_, -1, drawMaterial_, transform()->localToWorldMatrix()));
}

}  // namespace engine
