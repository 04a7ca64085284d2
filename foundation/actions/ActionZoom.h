// Changes an orthographic camera's size by an amount over a time, then puts it back.
#pragma once

#include <optional>

#include "engine/core/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "foundation/actions/ActionAbstract.h"

namespace Actions {

class ActionZoom : public ActionAbstract {
 public:
  ActionZoom(engine::Camera* cam, float amplitude, float time,
             std::optional<engine::AnimationCurve> curve = std::nullopt);

  engine::Ref<engine::Camera> camera;
  float startOrthoSize = 0.0f;
  float zoomAmplitude = 0.0f;
  float timeAction = 0.0f;
  float passTime = 0.0f;
  std::optional<engine::AnimationCurve> curveTrajectory;

 protected:
  StepRoutine Action() override;
};

}  // namespace Actions
