#include "foundation/actions/ActionEvent.h"

namespace Actions {

StepRoutine ActionEvent::Action() {
  if (target) target();
  co_return;
}

}  // namespace Actions
