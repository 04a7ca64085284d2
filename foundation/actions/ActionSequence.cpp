#include "foundation/actions/ActionSequence.h"

namespace Actions {

StepRoutine ActionSequence::Action() {
  if (targets.empty()) co_return;
  size_t current = 0;
  if (targets[0] && !targets[0]->IsActive()) targets[0]->StartAction();
  while (true) {
    // A missing entry counts as already finished.
    while (!targets[current] || targets[current]->IsFinish()) {
      if (++current >= targets.size()) co_return;
      if (targets[current] && !targets[current]->IsActive()) targets[current]->StartAction();
    }
    targets[current]->UpdateAction(deltaTime);
    co_yield true;
  }
}

}  // namespace Actions
