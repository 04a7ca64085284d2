// Runs actions side by side until all have finished.
#pragma once

#include <vector>

#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionSpawn : public ActionAbstract {
 public:
  explicit ActionSpawn(std::vector<ActionPtr> actions)
      : targets(std::move(actions)), countActions(static_cast<int>(targets.size())) {}

  std::vector<ActionPtr> targets;
  int countActions = 0;
  int count = 0;  // finished after the last step

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
