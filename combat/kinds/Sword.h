// The sword: as the axe, but for the finishing cut its whole blade (everything but the handle)
// flies as a trigger.
#pragma once

#include "combat/kinds/Axe.h"

class Sword : public Axe {
 public:
  engine::Ref<engine::Collider> handleCollider;

  void SetCollidersEnabled(bool enabled) override;
};
