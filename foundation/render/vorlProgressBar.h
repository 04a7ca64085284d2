// A toolkit sprite drawn filled to a fraction: cut along x or y, or swept like a clock hand.
#pragma once

#include <vector>

#include "engine/render/vorl/vorlBaseSprite.h"

class vorlProgressBar : public engine::vorlBaseSprite {
 public:
  enum class FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  FillDirection mFillDirection = FillDirection::Radial360;
  float mFillAmount = 1;
  bool mInvert = false;
  bool mRotated = false;
  // Rebuild at the next frame.
  bool changed = false;

  FillDirection fillDirection() const { return mFillDirection; }
  void set_fillDirection(FillDirection d);
  float fillAmount() const { return mFillAmount; }
  void set_fillAmount(float f);  // clamped to 0..1
  bool invert() const { return mInvert; }
  void set_invert(bool on);
  bool rotated() const { return mRotated; }
  void set_rotated(bool on);

  void Update() override;

 protected:
  void Build() override;

 private:
  // Reused between builds; sprite fractions (0..1 of width and height).
  std::vector<engine::Vector2> scratchPoints_;
  std::vector<int> scratchTriangles_;
};
