// A frame delta read from the real-time clock, so a component keeps moving while the game is paused
// (time scale 0). Deltas are cut to whole 10 us steps with the rest carried, and capped at 1 s.
#pragma once

#include "engine/core/Component.h"

class IgnoreTimeScale : public engine::Behaviour {
 public:
  // Re-anchors the clock, so time spent disabled is not counted.
  void OnEnable() override;

  float UpdateRealDeltaTime();

 protected:
  float realTime = 0;
  float lastRealTime = 0;
  float timeDelta = 0;
  float actual = 0;
  bool timeStarted = false;
};
