/*
 * Each step adds deltaTime, turns the elapsed share of timeAction into an offset from
 * startOrthoSize and yields; the step after the time has run out restores the size.
 */
#include "foundation/actions/ActionZoom.h"

namespace Actions {

ActionZoom::ActionZoom(engine::Camera* cam, float amplitude, float time,
                       std::optional<engine::AnimationCurve> curve)
    : camera(cam), zoomAmplitude(amplitude), timeAction(time), curveTrajectory(std::move(curve)) {
  // The size to return to is read at construction, not when the action starts.
  startOrthoSize = cam ? cam->orthographicSize : 0.0f;
}

StepRoutine ActionZoom::Action() {
  while (passTime < timeAction) {
    passTime += deltaTime;
    float k = passTime / timeAction;
    if (curveTrajectory) k = curveTrajectory->Evaluate(k);
    if (!camera) {
      // Clearing the elapsed time on both exits lets a later run start from zero.
      passTime = 0.0f;
      co_return;
    }
    camera->orthographicSize = startOrthoSize + k * zoomAmplitude;
    co_yield true;
  }
  passTime = 0.0f;
  if (camera) camera->orthographicSize = startOrthoSize;
}

}  // namespace Actions
