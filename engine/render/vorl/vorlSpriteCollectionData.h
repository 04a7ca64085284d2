// The toolkit's sprite atlases: a texture, its material and named regions with their quad
// geometry and uvs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

struct vorlSpriteDefinition {
  // 0 as laid out; 1 stored rotated a quarter turn clockwise in the atlas; 2 the other packer's
  // rotation (anticlockwise).
  enum class FlipMode { None = 0, Tk2d = 1, TPackerCW = 2 };

  std::string name;
  // Quad corners in local units: lower-left, lower-right, upper-left, upper-right.
  Vector3 positions[4];
  Vector2 uvs[4];
  Vector3 boundsDataCenter, boundsDataExtents;         // of the drawn (trimmed) quad
  Vector3 untrimmedBoundsDataCenter, untrimmedBoundsDataExtents;
  Vector2 texelSize{0.01f, 0.01f};  // units per texel
  FlipMode flipped = FlipMode::None;
  std::shared_ptr<Material> material;
  int materialId = 0;
  Rect pixelRect;  // the region in texels from the texture's bottom-left

  bool Valid() const { return !name.empty(); }
  Bounds GetBounds() const { return Bounds(boundsDataCenter, boundsDataExtents * 2.0f); }
  Bounds GetUntrimmedBounds() const { return Bounds(untrimmedBoundsDataCenter, untrimmedBoundsDataExtents * 2.0f); }
  // Texture coordinate for a point given as fractions (0..1) of the sprite's width and height.
  Vector2 UvAt(float fx, float fy) const;
};

struct vorlSpriteRegion {
  std::string name;
  Rect rect;                     // texels from the bottom-left
  Vector2 anchor{0.5f, 0.5f};    // pivot, normalised within the sprite
  vorlSpriteDefinition::FlipMode flipped = vorlSpriteDefinition::FlipMode::None;
};

class vorlSpriteCollectionData {
 public:
  std::string spriteCollectionName;
  std::vector<vorlSpriteDefinition> spriteDefinitions;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<std::shared_ptr<Texture>> textures;
  bool premultipliedAlpha = false;

  // Builds a collection over one texture; a rotated region's rect is its rectangle in the atlas.
  static std::shared_ptr<vorlSpriteCollectionData> CreateFromTexture(std::shared_ptr<Texture> texture,
                                                                      const std::vector<vorlSpriteRegion>& regions,
                                                                      float pixelsPerUnit = 100.0f,
                                                                      const std::string& name = {});
  // One sprite named "unnamed" over the whole texture.
  static std::shared_ptr<vorlSpriteCollectionData> CreateFromTexture(std::shared_ptr<Texture> texture,
                                                                      float pixelsPerUnit = 100.0f,
                                                                      Vector2 anchor = {0.5f, 0.5f});

  int Count() const { return static_cast<int>(spriteDefinitions.size()); }
  int GetSpriteIdByName(std::string_view name, int defaultValue = 0) const;
  bool HasSpriteName(std::string_view name) const { return GetSpriteIdByName(name, -1) >= 0; }
  bool IsValidSpriteId(int id) const { return id >= 0 && id < Count() && spriteDefinitions[id].Valid(); }
  const vorlSpriteDefinition* GetSpriteDefinition(int id) const {
    return IsValidSpriteId(id) ? &spriteDefinitions[static_cast<size_t>(id)] : nullptr;
  }
  const vorlSpriteDefinition* GetSpriteDefinition(std::string_view name) const {
    return GetSpriteDefinition(GetSpriteIdByName(name, -1));
  }
  const vorlSpriteDefinition* FirstValidDefinition() const;
};

}  // namespace engine
