/*
 * Looks up atlas regions by name and places a region's four corners in bone space.
 */
#include "engine/skeleton/Attachment.h"

#include <cmath>

namespace engine {

const AtlasRegion* Atlas::FindRegion(const std::string& name) const {
  for (const AtlasRegion& r : regions)
    if (r.name == name) return &r;
  return nullptr;
}

// Must run again after a change of position, rotation, scale or size, since offset() returns the
// stored corners.
void RegionAttachment::UpdateOffset() {
  const float hw = width * scaleX * 0.5f;
  const float hh = height * scaleY * 0.5f;
  const float rad = rotation * Mathf::Deg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const Vector2 corners[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
  for (int i = 0; i < 4; ++i) {
    const Vector2 c = corners[i];
    offset_[i] = {x + c.x * cs - c.y * sn, y + c.x * sn + c.y * cs};
  }
}

}  // namespace engine
