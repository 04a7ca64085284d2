// Runs an action a number of times.
#pragma once

#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionRepeat : public ActionAbstract {
 public:
  ActionRepeat(ActionPtr action, int number)
      : target(std::move(action)), numberTime(number > 0 ? number : 0) {}

  ActionPtr target;
  int numberTime = 0;
  int count = 0;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
