#include "foundation/actions/ActionAbstract.h"

namespace Actions {

void ActionAbstract::StartAction() {
  if (isActive) return;
  isActive = true;
  isFinish = false;
  routinePending = false;
  action = Action();
}

void ActionAbstract::StopAction() {
  if (!isActive) return;
  isActive = false;
  isFinish = true;
  routinePending = false;
  // While stepping, the running frame is held by UpdateAction and freed there.
  action.Reset();
}

void ActionAbstract::UpdateAction(float delta) {
  if (!isActive || stepping) return;  // an action reached again through itself is not re-entered
  deltaTime = delta;
  if (routinePending) {
    routinePending = false;
    action = Action();
  }
  if (!action.valid()) {
    isActive = false;
    isFinish = true;
    return;
  }

  // Own the running frame for the step, so a stop or restart from inside it cannot free it.
  StepRoutine current = std::move(action);
  stepping = true;
  bool more = false;
  try {
    more = current.Step();
  } catch (...) {
    stepping = false;
    throw;
  }
  stepping = false;

  if (!isActive || action.valid()) return;  // stopped or restarted during the step
  if (more) {
    action = std::move(current);
  } else {
    isActive = false;
    isFinish = true;
  }
}

}  // namespace Actions
