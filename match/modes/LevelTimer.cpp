/*
 * Steps bird hunt's countdown, holding it at 0 and calling the level before listeners hear the
 * value, so they get whatever that call leaves.
 */
#include "match/modes/LevelTimer.h"

#include "match/modes/LevelBirdsHunt.h"

void LevelTimer::Start() { OnTimerChanged.Invoke(time); }

void LevelTimer::AddTime(float seconds) {
  if (!(seconds > 0)) return;
  time += seconds;
  OnTimeAdd.Invoke();
}

void LevelTimer::UpdateTimer(float deltaTime, LevelBirdsHunt& level) {
  if (!(time > 0)) return;
  time -= deltaTime;
  if (time <= 0) {
    time = 0;
    level.TimeIsOver();
  }
  OnTimerChanged.Invoke(time);
}
