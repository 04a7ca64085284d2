// Bird hunt's countdown, a component on the mode's level object. The HUD hears both events.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class LevelBirdsHunt;

class LevelTimer : public engine::Behaviour {
 public:
  // The remaining seconds, after each step and when the timer comes up.
  static inline engine::Event<float> OnTimerChanged;
  // Seconds were added.
  static inline engine::Event<> OnTimeAdd;

  float time = 60;  // seconds left; the starting value is authored

  float Time() const { return time; }
  // Nothing unless the seconds are above 0.
  void AddTime(float seconds);
  // Counts down while time is left; reaching 0 tells the level that time is over.
  void UpdateTimer(float deltaTime, LevelBirdsHunt& level);

  void Start() override;
};
