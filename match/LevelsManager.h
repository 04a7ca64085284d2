// Owner of the running match controller; its object parents match-wide effects.
#pragma once

#include "engine/core/Object.h"
#include "foundation/core/SceneSingleton.h"
#include "match/Level.h"

class LevelsManager : public SceneSingleton<LevelsManager> {
 public:
  // The match controller of the running match; null outside a match.
  engine::Ref<Level> currentLevel;

  Level* CurrentLevel() const { return currentLevel.get(); }
};
