/*
 * Supplies what a masked material needs from a mask: texture, sprite and a moved flag, which
 * MaskedMaterial reads in its own LateUpdate.
 */
#include "foundation/render/Mask.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

std::shared_ptr<engine::Texture> Mask::MainTexture() const {
  if (maskTexture) return maskTexture;
  // A sprite renderer settles the answer: if it has no sprite the result is null, and the material
  // is not tried.
  if (auto* sr = GetComponent<engine::SpriteRenderer>())
    return sr->sprite() ? sr->sprite()->texture : nullptr;
  if (auto* r = GetComponent<engine::Renderer>())
    if (r->sharedMaterial()) return r->sharedMaterial()->mainTexture();
  return nullptr;
}

std::shared_ptr<engine::Sprite> Mask::MaskSprite() const {
  if (maskSprite) return maskSprite;
  auto* sr = GetComponent<engine::SpriteRenderer>();
  return sr ? sr->sprite() : nullptr;
}

engine::vorlBaseSprite* Mask::MaskVorlSprite() {
  if (!vorlLooked_) {
    vorlLooked_ = true;
    vorlSprite_ = GetComponent<engine::vorlBaseSprite>();
  }
  return vorlSprite_.get();
}

void Mask::LateUpdate() {
  const engine::Matrix4x4& m = transform()->localToWorldMatrix();
  // The first frame counts as moved. The world matrix also catches a parent's movement.
  transformHasChanged = !seen_ || !std::equal(std::begin(m.m), std::end(m.m), std::begin(lastMatrix_.m));
  lastMatrix_ = m;
  seen_ = true;
}
