/*
 * Scales and places a layout from the current virtual view, leaving it untouched while either size
 * is not positive.
 */
#include "foundation/gui/GUIViewFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/gui/ScreenDimentions.h"

void GUIViewFit::Fit() {
  const auto w = static_cast<float>(ScreenDimentions::Width());
  const auto h = static_cast<float>(ScreenDimentions::Height());
  if (w <= 0 || h <= 0 || authoredSize.x <= 0 || authoredSize.y <= 0) return;
  // A 1104 x 736 layout in a 770 x 1308 view takes 770 / 1104, about 0.697, and its centre lands
  // at y = 654 - 257 = 397.
  scale_ = std::min({1.0f, w / authoredSize.x, h / authoredSize.y});
  const engine::Vector3 at = transform()->localPosition();
  // The authored top edge on the view's top edge.
  const float y = h / 2 - authoredSize.y / 2 * scale_;
  transform()->set_localPosition({0, y, at.z});
  transform()->set_localScale({scale_, scale_, 1});
}
