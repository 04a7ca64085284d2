#include "match/CameraController.h"

#include "engine/core/Transform.h"

void CameraController::TweenMoveToPosition(float x, float y, float /*duration*/) {
  if (levelSettings.minX < levelSettings.maxX)
    x = engine::Mathf::Clamp(x, levelSettings.minX, levelSettings.maxX);
  const engine::Vector3 p = transform()->position();
  transform()->set_position({x, y, p.z});
}
