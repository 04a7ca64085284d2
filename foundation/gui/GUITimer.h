// A countdown in seconds, stepped by its owner, that reports each whole second it passes: the
// display shows the remaining time rounded up (5 while 4.99 s remain) and 0 when it runs out.
#pragma once

#include "engine/core/Event.h"

class GUITimer {
 public:
  float timerInSeconds = 0;
  engine::Event<int> OnTimerChanged;

  void InitializeTimer(float defaultTimerStartValue, bool isTimerActive) {
    isTimerActive_ = isTimerActive;
    timerInSeconds = defaultTimerStartValue;
  }
  void UpdateTimer(float deltaTime);
  void ForceTimeChangeEvent();

  float TimerInSeconds() const { return timerInSeconds; }
  void set_TimerInSeconds(float value) {
    if (value != timerInSeconds) timerInSeconds = value;
  }
  bool IsTimerActive() const { return isTimerActive_; }
  void set_IsTimerActive(bool value) { isTimerActive_ = value; }

 private:
  bool isTimerActive_ = false;
};
