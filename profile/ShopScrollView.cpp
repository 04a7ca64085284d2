#include "profile/ShopScrollView.h"

#include <cmath>

engine::Transform* ShopScrollView::GetChildForSnap(float destination) {
  engine::Transform* snap = snapTransform.get();
  if (!snap) return nullptr;
  // A spacing of zero has no grid; the snap point stays where it is.
  if (CellsOffset == 0 || !std::isfinite(destination)) return snap;
  const float d = std::floor(destination / CellsOffset + 0.5f) * CellsOffset;
  const engine::Vector3 p = snap->localPosition();
  if (scrollDirection == ScrollDirection::Horizontal) {
    snap->set_localPosition({d, p.y, 0});
  } else if (scrollDirection == ScrollDirection::Vertical) {
    snap->set_localPosition({p.x, d, 0});
  }
  return snap;
}
