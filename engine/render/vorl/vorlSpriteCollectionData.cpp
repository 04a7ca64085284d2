/*
 * Builds a sprite collection over one texture and answers lookups in it. Each atlas region becomes
 * a definition holding a quad in local units, placed around its anchor, and the four uvs that undo
 * any rotation in the atlas. All definitions share one material, and a sprite's id is its index in
 * the list, so ids follow the order of the regions.
 */
#include "engine/render/vorl/vorlSpriteCollectionData.h"

#include "engine/core/Log.h"

namespace engine {

Vector2 vorlSpriteDefinition::UvAt(float fx, float fy) const {
  // uvs[0..3]: lower-left, lower-right, upper-left, upper-right of the sprite as drawn.
  const Vector2 bottom = uvs[0] + (uvs[1] - uvs[0]) * fx;
  const Vector2 top = uvs[2] + (uvs[3] - uvs[2]) * fx;
  // Blends between the four corner uvs, so a rotated region needs no special case: the rotation is
  // already in the order of the corners.
  return bottom + (top - bottom) * fy;
}

std::shared_ptr<vorlSpriteCollectionData> vorlSpriteCollectionData::CreateFromTexture(
    std::shared_ptr<Texture> texture, const std::vector<vorlSpriteRegion>& regions, float pixelsPerUnit,
    const std::string& name) {
  auto c = std::make_shared<vorlSpriteCollectionData>();
  c->spriteCollectionName = name.empty() && texture ? texture->name() : name;
  if (!texture) {
    Log::Error("vorlSpriteCollectionData: no texture for collection ", name);
    // The result is an empty collection rather than null, so callers can use it without a check
    // and find no sprites.
    return c;
  }
  if (pixelsPerUnit <= 0) pixelsPerUnit = 100.0f;
  auto material = Material::Create(texture->premultipliedAlpha() ? "vorl/BlendVertexColorPremul" : "vorl/BlendVertexColor");
  material->name = c->spriteCollectionName;
  material->set_mainTexture(texture);
  c->materials = {material};
  c->textures = {texture};
  c->premultipliedAlpha = texture->premultipliedAlpha();
  const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  for (const vorlSpriteRegion& r : regions) {
    vorlSpriteDefinition d;
    d.name = r.name;
    d.flipped = r.flipped;
    d.material = material;
    d.pixelRect = r.rect;
    d.texelSize = {1.0f / pixelsPerUnit, 1.0f / pixelsPerUnit};
    const bool rotated = r.flipped != vorlSpriteDefinition::FlipMode::None;
    // A rotated region's sprite is as wide as the atlas rectangle is tall.
    const float w = (rotated ? r.rect.height : r.rect.width) / pixelsPerUnit;
    // At 100 pixels per unit, a rotated rectangle 30 wide and 50 tall gives a sprite 0.5 wide and
    // 0.3 tall.
    const float h = (rotated ? r.rect.width : r.rect.height) / pixelsPerUnit;
    // The anchor lands on the local origin: 0.5 centres the quad on it, and 0 puts the left or
    // bottom edge there.
    const float x0 = -r.anchor.x * w, y0 = -r.anchor.y * h;
    d.positions[0] = {x0, y0, 0};
    d.positions[1] = {x0 + w, y0, 0};
    d.positions[2] = {x0, y0 + h, 0};
    d.positions[3] = {x0 + w, y0 + h, 0};
    const float u0 = r.rect.xMin() / tw, u1 = r.rect.xMax() / tw, v0 = r.rect.yMin() / th, v1 = r.rect.yMax() / th;
    switch (r.flipped) {
      case vorlSpriteDefinition::FlipMode::None:
        d.uvs[0] = {u0, v0}, d.uvs[1] = {u1, v0}, d.uvs[2] = {u0, v1}, d.uvs[3] = {u1, v1};
        break;
      case vorlSpriteDefinition::FlipMode::Tk2d:  // turned clockwise: the sprite's left edge is the atlas top
        // Going right along the sprite goes down the atlas: from lower-left to lower-right u stays
        // at u0 while v falls from v1 to v0.
        d.uvs[0] = {u0, v1}, d.uvs[1] = {u0, v0}, d.uvs[2] = {u1, v1}, d.uvs[3] = {u1, v0};
        break;
      case vorlSpriteDefinition::FlipMode::TPackerCW:  // turned anticlockwise
        d.uvs[0] = {u1, v0}, d.uvs[1] = {u1, v1}, d.uvs[2] = {u0, v0}, d.uvs[3] = {u0, v1};
        break;
    }
    const Vector3 centre{x0 + w / 2, y0 + h / 2, 0};
    d.boundsDataCenter = d.untrimmedBoundsDataCenter = centre;
    // Extents are half sizes, which GetBounds doubles. Regions carry no trimming data, so both
    // pairs of bounds are equal.
    d.boundsDataExtents = d.untrimmedBoundsDataExtents = {w / 2, h / 2, 0};
    c->spriteDefinitions.push_back(std::move(d));
  }
  return c;
}

std::shared_ptr<vorlSpriteCollectionData> vorlSpriteCollectionData::CreateFromTexture(std::shared_ptr<Texture> texture,
                                                                                      float pixelsPerUnit,
                                                                                      Vector2 anchor) {
  if (!texture) return CreateFromTexture(nullptr, {}, pixelsPerUnit);
  vorlSpriteRegion whole{"unnamed", Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                         anchor};
  return CreateFromTexture(texture, {whole}, pixelsPerUnit);
}

// The first of several equal names wins. The default result is 0, a usable id, so pass -1 to tell
// an unknown name apart.
int vorlSpriteCollectionData::GetSpriteIdByName(std::string_view name, int defaultValue) const {
  for (size_t i = 0; i < spriteDefinitions.size(); ++i)
    if (spriteDefinitions[i].name == name) return static_cast<int>(i);
  return defaultValue;
}

// The pointer leads into the vector, so adding definitions later can leave it dangling.
const vorlSpriteDefinition* vorlSpriteCollectionData::FirstValidDefinition() const {
  for (const auto& d : spriteDefinitions)
    if (d.Valid()) return &d;
  return nullptr;
}

}  // namespace engine
