// The aimer as the match controller drives it: made from the mode's template at set-up, stepped
// each physics step after the emitted objects, switched on for the player's drag and told to drop
// a touch when the turn clock runs out. The drag-to-aim component derives from it.
#pragma once

#include "engine/core/Component.h"

class CameraController;
class GameManager;

class LevelAimer : public engine::Behaviour {
 public:
  virtual void Init(GameManager* /*gameManager*/, CameraController* /*cameraController*/) {}
  virtual void UpdateAimer(float /*deltaTime*/) {}
  virtual void SetDraggingEnabled(bool enabled) { draggingEnabled = enabled; }
  bool IsDraggingEnabled() const { return draggingEnabled; }
  // Forgets the touch being dragged, if any.
  virtual void CancelTouch() {}

 private:
  bool draggingEnabled = false;
};
