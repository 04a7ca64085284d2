// Calls a callback once.
#pragma once

#include <functional>

#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionEvent : public ActionAbstract {
 public:
  using ActionEventHandler = std::function<void()>;
  explicit ActionEvent(ActionEventHandler callback) : target(std::move(callback)) {}

  ActionEventHandler target;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
