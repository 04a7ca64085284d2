#include "foundation/actions/ActionLoop.h"

namespace Actions {

StepRoutine ActionLoop::Action() {
  if (!target) co_return;
  while (true) {
    if (target->IsFinish() && !target->IsActive()) target->StartAction();
    target->UpdateAction(deltaTime);
    co_yield true;
  }
}

}  // namespace Actions
