// The character carousel's scroll list (also the achievements screen's column): the toolkit scroll
// view whose snap point sits on a grid of the cell spacing.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/gui/vorlUIScrollView.h"

class ShopScrollView : public vorlUIScrollView {
 public:
  engine::Ref<engine::Transform> snapTransform;
  float swipeThresholdDistance = 0.02f;
  // The cell spacing; set by the screen that fills the list.
  float CellsOffset = 1;

  engine::Transform* SnapTransform() const { return snapTransform.get(); }
  void set_SnapTransform(engine::Transform* value) { snapTransform = value; }

  float SwipeThreshold() override { return swipeThresholdDistance; }
  // The snap point moves to the grid line nearest `destination` along the list (halves round
  // up) and is returned as the child to snap to.
  engine::Transform* GetChildForSnap(float destination) override;
};
