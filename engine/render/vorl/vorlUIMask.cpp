/*
 * Builds the mask's local rectangle from its size and anchor, and converts it to world space on
 * request.
 */
#include "engine/render/vorl/vorlUIMask.h"

namespace engine {

void vorlUIMask::Build() {
  const Vector2 o = vorlAnchorOffset(anchor_, size_.x, size_.y);
  local_ = Rect(o.x, o.y, size_.x, size_.y);
}

Rect vorlUIMask::WorldRect() const {
  const Matrix4x4& m = transform()->localToWorldMatrix();
  const Vector3 a = m.MultiplyPoint3x4({local_.xMin(), local_.yMin(), depth});
  const Vector3 b = m.MultiplyPoint3x4({local_.xMax(), local_.yMax(), depth});
  // Sorted again on each axis, since a negative scale swaps the corners.
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

float vorlUIMask::WorldZ() const { return transform()->TransformPoint({0, 0, depth}).z; }

}  // namespace engine
