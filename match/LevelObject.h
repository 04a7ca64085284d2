// Base of every object placed in a match: fighters, weapons, emitted objects, flying targets and
// apples. Its type is authored on the templates.
#pragma once

#include "engine/core/Component.h"
#include "match/LevelObjectType.h"

class LevelObject : public engine::Behaviour {
 public:
  LevelObjectType type = LevelObjectType::None;

  LevelObjectType Type() const { return type; }
};
