// An object a weapon leaves in the level (a flame, a puddle, a cloud) as the match controller keeps
// it: listed, stepped each physics step after the weapons, and asked to go when newer ones push it
// out of the match's cache. Asked to go, it stops emitting and calls Level::RemoveEmittedObject
// once it has died away; the emitted objects of the weapons derive from it.
#pragma once

#include "combat/LevelObject.h"

class LevelEmittedObject : public LevelObject {
 public:
  virtual void UpdateEmittedObject(float /*deltaTime*/) {}
  virtual void RemoveObject() { isRemoving = true; }
  bool IsRemoving() const { return isRemoving; }

 protected:
  bool isRemoving = false;
};
