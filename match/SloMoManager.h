// Slows the game's time scale along a curve for a while of real time, then sets it back to 1.
// It stands still while the game is paused.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "foundation/core/SceneSingleton.h"

class SloMoManager : public SceneSingleton<SloMoManager> {
 public:
  // The time scale over the slow motion's normalised time 0 ... 1.
  engine::AnimationCurve curveSpeed = engine::AnimationCurve::Linear(0, 1, 1, 1);

  void ApplySlowMotionWithDuration(float newDuration) {
    duration = newDuration;
    time = 0;
  }
  bool IsActive() const { return duration > 0 && duration >= time; }
  float Duration() const { return duration; }
  float Time() const { return time; }

  void Update() override;

 private:
  float duration = 0;  // seconds of real time
  float time = 0;      // real seconds gone
};
