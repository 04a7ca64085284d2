/*
 * Feeds a masking material with atlas rectangles and mask matrices taken from toolkit sprites.
 * UpdateSprite sets up the sprite's own rectangle, while SetMaskSlot writes a texture, matrix and
 * rectangle for one mask, calling MaskMatrixOf for the matrix. Both rectangles are GetRect results
 * put through NormalisedRect.
 */
#include "foundation/render/vorlMaskedMaterial.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/render/vorlSpriteExtension.h"

using Flip = engine::vorlSpriteDefinition::FlipMode;

engine::vorlBaseSprite* vorlMaskedMaterial::VorlSprite() {
  // The flag, not the pointer, marks the search as done, so a missing sprite is not searched for
  // again.
  if (!vorlLooked_) {
    vorlLooked_ = true;
    vorlSprite_ = GetComponent<engine::vorlBaseSprite>();
  }
  return vorlSprite_.get();
}

void vorlMaskedMaterial::UpdateSprite() {
  engine::vorlBaseSprite* sprite = VorlSprite();
  std::shared_ptr<engine::Texture> texture = MainTexture();
  std::shared_ptr<engine::Material> m = CachedMaterial();
  if (!sprite || !texture || !m) return;
  m->SetVector("_MainTex_Rect", NormalisedRect(vorlSpriteExtension::GetRect(*sprite), *texture));
  if (shader) m->set_shader(shader);
  m->SetFloat("_PixelsPerUnit", PIXEL_PER_UNIT);
}

engine::Matrix4x4 vorlMaskedMaterial::MaskMatrixOf(Mask& mask) {
  engine::Matrix4x4 matrix = mask.CachedTransform()->worldToLocalMatrix();
  engine::vorlBaseSprite* sprite = mask.MaskVorlSprite();
  const engine::vorlSpriteDefinition* d = sprite ? sprite->CurrentSprite() : nullptr;
  if (!d) return matrix;
  // Centred on the sprite's drawn quad, wherever its pivot is.
  const engine::Vector3 c = d->GetBounds().center;
  matrix(0, 3) -= c.x;
  matrix(1, 3) -= c.y;
  matrix(2, 3) -= c.z;
  // The turn is multiplied on the left after the centring, so it acts about the quad's centre.
  if (d->flipped == Flip::Tk2d) matrix = vorlflip * matrix;
  return matrix;
}

bool vorlMaskedMaterial::SetMaskSlot(int k, Mask& mask) {
  engine::vorlBaseSprite* sprite = mask.MaskVorlSprite();
  const engine::vorlSpriteDefinition* d = sprite ? sprite->CurrentSprite() : nullptr;
  if (!d) return MaskedMaterial::SetMaskSlot(k, mask);
  std::shared_ptr<engine::Texture> texture = mask.MainTexture();
  if (!texture) return false;
  engine::Vector4 rect = NormalisedRect(vorlSpriteExtension::GetRect(*sprite), *texture);
  if (d->flipped == Flip::Tk2d) {
    // Stored turned: the region's sides trade places in the texture.
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // On a 200 by 100 texture, fractions 0.2 and 0.1 are 40 by 10 texels; traded, they become 10 /
    // 200 = 0.05 and 40 / 100 = 0.4.
    const float width = rect.z * w, height = rect.w * h;
    rect.z = height / w;
    rect.w = width / h;
  } else if (d->flipped == Flip::TPackerCW) {
    engine::Log::Error(kNotImplemented);
  }
  WriteSlot(k, texture, MaskMatrixOf(mask), rect);
  return true;
}
