/*
 * Feeds mask data to the material of a masked sprite. Start writes everything once: the sprite's
 * own rectangle, then one slot per mask. After that LateUpdate rewrites just the matrices of masks
 * that report movement, unless the renderer's material was swapped, in which case all of it is
 * written again. Methods reach the material through CachedMaterial, which notices such a swap.
 */
#include "foundation/render/MaskedMaterial.h"

#include <algorithm>

using engine::Vector4;

engine::Renderer* MaskedMaterial::CachedRenderer() {
  if (!renderer_) renderer_ = GetComponent<engine::Renderer>();
  return renderer_.get();
}

engine::SpriteRenderer* MaskedMaterial::CachedSpriteRenderer() {
  // The flag also remembers a failed search, so an object without a sprite renderer is searched
  // just once; one added later is not picked up.
  if (!spriteRendererLooked_) {
    spriteRendererLooked_ = true;
    spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
  }
  return spriteRenderer_.get();
}

std::shared_ptr<engine::Material> MaskedMaterial::CachedMaterial() {
  engine::Renderer* r = CachedRenderer();
  if (!r) return nullptr;
  // The renderer's own copy; taken again when something (a sprite's rebuild) swapped it.
  if (!material_ || r->sharedMaterial() != material_) material_ = r->material();
  return material_;
}

std::shared_ptr<engine::Texture> MaskedMaterial::MainTexture() {
  if (mainTexture) return mainTexture;
  if (engine::SpriteRenderer* sr = CachedSpriteRenderer(); sr && sr->sprite() && sr->sprite()->texture)
    return sr->sprite()->texture;
  engine::Renderer* r = CachedRenderer();
  return r && r->sharedMaterial() ? r->sharedMaterial()->mainTexture() : nullptr;
}

Vector4 MaskedMaterial::NormalisedRect(const engine::Rect& r, const engine::Texture& t) {
  // For example, a rectangle at (64, 0) of 64 by 32 texels in a 256 by 128 texture gives (0.25, 0,
  // 0.25, 0.25).
  const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
  return {r.xMin() / w, r.yMin() / h, r.width / w, r.height / h};
}

void MaskedMaterial::set_Masks(std::vector<engine::Ref<Mask>> list) {
  masks = std::move(list);
  // Slots are written by name here, so this also works before Awake has filled the property ids.
  if (CachedMaterial()) UpdateMasks();
}

void MaskedMaterial::Awake() {
  // Ids are resolved once so that the matrix writes in LateUpdate need no name lookup.
  for (int k = 0; k < MASK_MAX_COUNT; ++k)
    maskTransformIDs[k] = engine::Material::PropertyToID(TransformMaskNames[k]);
}

void MaskedMaterial::Start() {
  if (!CachedMaterial()) return;
  UpdateSprite();
  UpdateMasks();
}

void MaskedMaterial::UpdateSprite() {
  engine::SpriteRenderer* sr = CachedSpriteRenderer();
  std::shared_ptr<engine::Texture> texture = MainTexture();
  std::shared_ptr<engine::Material> m = CachedMaterial();
  // Without a sprite there is no rectangle to pass on, and the material keeps the values it has.
  if (!sr || !sr->sprite() || !texture || !m) return;
  m->SetVector("_MainTex_Rect", NormalisedRect(sr->sprite()->rect, *texture));
  m->SetFloat("_PixelsPerUnit", sr->sprite()->pixelsPerUnit);
}

engine::Matrix4x4 MaskedMaterial::MaskMatrixOf(Mask& mask) {
  return mask.CachedTransform()->worldToLocalMatrix();
}

bool MaskedMaterial::SetMaskSlot(int k, Mask& mask) {
  std::shared_ptr<engine::Texture> texture = mask.MainTexture();
  if (!texture) return false;
  std::shared_ptr<engine::Sprite> sprite = mask.MaskSprite();
  // Without a sprite the whole texture masks.
  const engine::Rect rect = sprite ? sprite->rect
                                   : engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                  static_cast<float>(texture->height()));
  // The rectangle is normalised by the mask's own texture, which need not be the one the masked
  // sprite uses.
  WriteSlot(k, texture, MaskMatrixOf(mask), NormalisedRect(rect, *texture));
  return true;
}

void MaskedMaterial::WriteSlot(int k, const std::shared_ptr<engine::Texture>& texture,
                               const engine::Matrix4x4& matrix, engine::Vector4 rect) {
  maskMatrix = matrix;
  // The material is used unchecked, so callers must have made sure there is one, as UpdateMasks
  // does.
  std::shared_ptr<engine::Material> m = CachedMaterial();
  m->SetTexture(MaskNames[k], texture);
  m->SetMatrix(TransformMaskNames[k], maskMatrix);
  m->SetVector(RectMaskNames[k], rect);
}

void MaskedMaterial::UpdateMasks() {
  std::shared_ptr<engine::Material> m = CachedMaterial();
  if (!m) return;
  for (int k = 0; k < MASK_MAX_COUNT; ++k) {
    // Clears slots left from a longer list: going from three masks to one turns slots 1 and 2
    // black.
    if (k >= static_cast<int>(masks.size())) {
      m->SetTexture(MaskNames[k], engine::Texture::blackTexture());
      continue;
    }
    // A listed mask that is gone or has no texture leaves its slot as it was.
    if (Mask* mask = masks[static_cast<size_t>(k)].get()) SetMaskSlot(k, *mask);
  }
}

void MaskedMaterial::LateUpdate() {
  engine::Renderer* r = CachedRenderer();
  if (!r || !r->sharedMaterial()) return;
  // Must be tested before CachedMaterial is called, since that call replaces material_ and the
  // swap could no longer be seen.
  if (material_ && r->sharedMaterial() != material_) {
    // Our copy was replaced (a toolkit sprite rebuilds with its atlas material): set it up again.
    CachedMaterial();
    UpdateSprite();
    UpdateMasks();
    // UpdateMasks has just written the current matrices too, so the loop below has nothing to add.
    return;
  }
  if (!material_) return;
  // The id and name arrays have three entries, so a list of five masks is followed only up to the
  // third.
  const int count = std::min(static_cast<int>(masks.size()), MASK_MAX_COUNT);
  for (int k = 0; k < count; ++k) {
    Mask* mask = masks[static_cast<size_t>(k)].get();
    if (!mask || !mask->TransformHasChanged()) continue;
    // Only the matrix follows a mask each frame; a new texture or rectangle needs UpdateMasks.
    maskMatrix = MaskMatrixOf(*mask);
    material_->SetMatrix(maskTransformIDs[k], maskMatrix);
  }
}
