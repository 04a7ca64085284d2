// Sizes a box collider to its cell, each side times its own factor.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "foundation/gui/ILayoutCellHandler.h"

class ColliderResizer : public engine::Behaviour, public ILayoutCellHandler {
 public:
  float yCoof = 1;
  float xCoof = 1;
  engine::Ref<engine::BoxCollider> settedCollider;  // none: the object's own

  void RepositionForCell(const LayoutCellInfo& info) override;

 private:
  engine::Ref<engine::BoxCollider> buttonCollider_;
};
