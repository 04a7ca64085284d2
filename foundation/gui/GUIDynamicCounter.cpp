/*
 * Moves the shown number towards a target that SetValue stores, one step per Update.
 */
#include "foundation/gui/GUIDynamicCounter.h"

#include <cmath>
#include <limits>
#include <string>

#include "foundation/render/vorlTextMesh.h"

void GUIDynamicCounter::SetValue(float value, bool immediately) {
  finalValue = value;
  if (!immediately) return;
  currentValue = value;
  WriteText();
}

void GUIDynamicCounter::WriteText() {
  if (vorlTextMesh* label = counterLabel.get()) label->set_text(std::to_string(std::lround(currentValue)));
}

void GUIDynamicCounter::Update() {
  if (std::fabs(finalValue - currentValue) <= std::numeric_limits<float>::denorm_min()) return;
  const auto before = static_cast<long>(std::floor(currentValue));
  // The distance is measured from the whole part: towards 10 at 0.1, 0 goes to 1, then 1.9, then
  // 2.8. From 9 on the step stays 0.1, so the target is reached.
  currentValue =
      std::fmin(currentValue + filterValue * std::fabs(finalValue - static_cast<float>(before)), finalValue);
  if (static_cast<long>(std::floor(currentValue)) != before) {
    WriteText();
    OnCounterValueChanged.Invoke();
  }
}
