#include "foundation/actions/ActionRepeat.h"

namespace Actions {

StepRoutine ActionRepeat::Action() {
  if (!target) co_return;
  while (true) {
    if (count >= numberTime) {
      count = 0;
      co_return;
    }
    target->UpdateAction(deltaTime);
    if (target->IsFinish()) {
      if (!target->IsActive()) target->StartAction();
      ++count;
    }
    co_yield true;
  }
}

}  // namespace Actions
