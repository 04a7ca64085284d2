// The aimer as the match controller drives it: made from the mode's template at set-up, stepped
// each physics step after the emitted objects, switched on for the player's drag and told to drop
// a touch when the turn clock runs out. The drag-to-aim component (ArrowDragger) implements it.
#pragma once

#include "engine/core/Component.h"

class Arena;
class ArenaCamera;

class LevelAimer : public engine::Behaviour {
 public:
  virtual void Init(Arena* arena, ArenaCamera* cameraController) = 0;
  virtual void UpdateAimer(float deltaTime) = 0;
  virtual void SetDraggingEnabled(bool enabled) = 0;
  virtual bool IsDraggingEnabled() const = 0;
  // Forgets the touch being dragged, if any.
  virtual void CancelTouch() = 0;
};
