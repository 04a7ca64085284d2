// Base of every object placed in a match: fighters, weapons, emitted objects, flying targets and
// apples. Its type is authored on the templates.
#pragma once

#include "combat/LevelObjectType.h"
#include "engine/core/Component.h"

class LevelObject : public engine::Behaviour {
 public:
  LevelObjectType type = LevelObjectType::None;

  LevelObjectType Type() const { return type; }
};
