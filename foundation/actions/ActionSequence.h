// Runs actions one after another.
#pragma once

#include <vector>

#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionSequence : public ActionAbstract {
 public:
  explicit ActionSequence(std::vector<ActionPtr> actions) : targets(std::move(actions)) {}

  std::vector<ActionPtr> targets;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
