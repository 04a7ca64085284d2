// A layout cell holding a progress bar whose fill runs between minFill and maxFill; a new value is
// reached at a steady speed set by fillTime, with the filling sound while it rises.
#pragma once

#include <functional>

#include "foundation/gui/GUILayoutCell.h"

class vorlProgressBar;

class ProgressBar : public GUILayoutCell {
 public:
  static constexpr float kMinSpeed = 0.01f;

  engine::Ref<vorlProgressBar> progressBar;
  float fillTime = 0;
  float minFill = 0.1f;
  float maxFill = 0.9f;

  // Clamped to 0..1; animated unless immediately or the bar is not active in the hierarchy.
  void SetFillAmount(float fill, bool immediately, std::function<void()> onFinished = nullptr);
  float ActualFill() const;
  float SpeedFill() const;
  void UpdateFill(float fill, bool isIntermediateValue);

 private:
  engine::Routine FillRoutine(float fill, std::function<void()> onFinished);
};
