// Brings an effect authored in screen pixels to the GUI's virtual pixels: its scale, and the
// start speed and size of its particle systems and the widths of its trails below it.
#pragma once

#include "engine/core/Component.h"

class GUIEffectsScale : public engine::Behaviour {
 public:
  bool isZScale = true;
  bool isChildrenPositionScale = true;

  // Virtual GUI pixels per screen pixel.
  static float GuiScale();

  void Awake() override;
};
