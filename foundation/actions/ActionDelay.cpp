#include "foundation/actions/ActionDelay.h"

namespace Actions {

StepRoutine ActionDelay::Action() {
  while (passTime < timeDelay) {
    passTime += deltaTime;
    co_yield true;
  }
  passTime = 0.0f;
}

}  // namespace Actions
