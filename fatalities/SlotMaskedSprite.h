// A toolkit sprite that a slot mask draws inside (fill) or cuts out of (cut) a skeleton region.
// The mask reads its texture, the part of the atlas it shows, its corners and its placement.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/vorl/vorlBaseSprite.h"

class SlotMaskedSprite : public engine::Behaviour {
 public:
  // The renderer's own material (its main texture is what the mask shows).
  std::shared_ptr<engine::Material> CachedMaterial();
  engine::Renderer* CachedRenderer();
  engine::vorlBaseSprite* CachedSprite();
  engine::Transform* CachedTransform() const { return transform(); }
  engine::MeshFilter* CachedFilter();

  // Corner (min x, min y) and its neighbours along x and along y in local space; the neighbours
  // swap for a definition stored rotated in its atlas.
  std::array<engine::Vector3, 3> GetVertices();
  // The definition's first texture coordinate, then its size as fractions of the texture.
  engine::Vector4 GetUVRect();
  // Puts every vertex of the sprite's mesh at that depth.
  void SetDepth(float depth);
  // Local bounds taken to world space (minimum and maximum corners).
  engine::Bounds GetBounds();

 private:
  engine::Ref<engine::vorlBaseSprite> cachedSprite_;
};
