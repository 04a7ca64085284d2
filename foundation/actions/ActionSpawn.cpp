/*
 * Each step passes this action's deltaTime to every child and recounts the finished ones; the
 * routine ends one step after all are finished.
 */
#include "foundation/actions/ActionSpawn.h"

namespace Actions {

StepRoutine ActionSpawn::Action() {
  if (targets.empty()) co_return;
  count = 0;
  while (true) {
    if (count >= countActions) co_return;
    count = 0;
    for (const ActionPtr& a : targets) {
      if (a) a->UpdateAction(deltaTime);
      // An empty pointer counts as finished, so it cannot hold the group open.
      if (!a || a->IsFinish()) ++count;
    }
    co_yield true;
  }
}

}  // namespace Actions
