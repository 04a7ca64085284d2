// Plays a keyed sound when an effect object appears, and may stop that key when it goes away.
#pragma once

#include <string>

#include "engine/core/Component.h"

class AudioWithEffect : public engine::Behaviour {
 public:
  std::string soundName;
  float volume = 1;
  bool isStopOnEffectDestroy = false;
  float fadeOutDuration = 0;

  void Awake() override;
  void OnDestroy() override;
};
