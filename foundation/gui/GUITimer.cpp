/*
 * Counts a float of seconds down frame by frame and turns it into whole-number events; nothing
 * moves unless the timer is active and above zero.
 */
#include "foundation/gui/GUITimer.h"

void GUITimer::UpdateTimer(float deltaTime) {
  if (!isTimerActive_ || timerInSeconds <= 0) return;
  float old = timerInSeconds;
  const float now = old - deltaTime;
  timerInSeconds = now;
  // The expiring step reports 0 once. Earlier steps report the whole second just left: 4.01 to
  // 3.99 reports 4.
  if (now <= 0) {
    timerInSeconds = 0;
    isTimerActive_ = false;
    old = 0;
  }
  if (!OnTimerChanged.empty() && (now <= 0 || static_cast<int>(old) != static_cast<int>(now)))
    OnTimerChanged.Invoke(static_cast<int>(old));
}

void GUITimer::ForceTimeChangeEvent() {
  if (!OnTimerChanged.empty()) OnTimerChanged.Invoke(static_cast<int>(timerInSeconds));
}
