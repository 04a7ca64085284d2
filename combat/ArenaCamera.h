// The battlefield camera as the duel's actors use it: shakes, following a flying piece, moves,
// the zoom of the aim and the darkening while a fighter waits to be finished. The match's camera
// controller implements it.
#pragma once

#include "combat/LevelCameraSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class ArenaCamera : public engine::Behaviour {
 public:
  virtual void ApplyShakeWithDuration(float duration, float amplitude, bool isRestoreAfterShake) = 0;
  virtual void SetTarget(engine::Transform* newTarget, engine::Vector2 startVelocity, engine::Vector2 offset,
                         float blendDur) = 0;
  // Stops following and moves to the position over the duration.
  virtual void MoveToPosition(engine::Vector2 targetPos, float duration) = 0;
  virtual float Scale() const = 0;
  virtual void SetScaleImmediately(float size) = 0;
  virtual void StartBlur() = 0;
  virtual void RemoveBlur() = 0;
  virtual const LevelCameraSettings& LevelSettings() const = 0;
  // What the player sees the field through; null when the camera has none.
  virtual const engine::Camera* ScreenCamera() = 0;
};
