// Plays the effects of its own object (its particle systems) once it is in the scene, before its
// first frame.
#pragma once

#include "engine/core/Component.h"

class GUIEffectPlayOnCreate : public engine::Behaviour {
 public:
  void Start() override;
};
