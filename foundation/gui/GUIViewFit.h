// Fits a layout authored for one view size into the current virtual view: shrunk evenly (never
// grown) until it fits, centred across and held to the view's top edge, so what sits along the top
// stays on screen at every aspect. Re-fitted whenever it becomes active and each frame after.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GUIViewFit : public engine::Behaviour {
 public:
  // The view the layout was authored for, in virtual pixels.
  engine::Vector2 authoredSize{1104, 736};

  // The scale the last fit gave (1: the view is at least as large as the authored one).
  float Scale() const { return scale_; }
  void Fit();

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  float scale_ = 1;
};
