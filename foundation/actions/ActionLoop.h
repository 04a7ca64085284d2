// Runs an action again and again, for ever.
#pragma once

#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionLoop : public ActionAbstract {
 public:
  explicit ActionLoop(ActionPtr action) : target(std::move(action)) {}

  ActionPtr target;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
