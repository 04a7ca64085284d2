// Waits a time.
#pragma once

#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionDelay : public ActionAbstract {
 public:
  explicit ActionDelay(float delay) : timeDelay(delay) {}

  float timeDelay = 0.0f;
  float passTime = 0.0f;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
