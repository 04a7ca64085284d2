// Sizes a box collider to its cell (or to another cell, placing the collider's centre there).
#pragma once

#include "engine/physics/BoxCollider.h"
#include "foundation/gui/GUILayoutCell.h"
#include "foundation/gui/ILayoutCellHandler.h"

class GUICellColliderSetter : public engine::Behaviour, public ILayoutCellHandler {
 public:
  engine::Ref<GUILayoutCell> rePositionPlace;       // none: the cell that calls
  engine::Ref<engine::BoxCollider> settedCollider;  // none: the object's own
  float sizeMultiplier = 1;

  void RepositionForCell(const LayoutCellInfo& info) override;

 private:
  engine::BoxCollider* Collider();
  engine::Ref<engine::BoxCollider> toReposition_;
};
