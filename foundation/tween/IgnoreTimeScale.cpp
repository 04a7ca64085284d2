/*
 * Measures the real time between calls, carrying the part below 10 us over in actual.
 */
#include "foundation/tween/IgnoreTimeScale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

void IgnoreTimeScale::OnEnable() {
  timeStarted = true;
  timeDelta = 0;
  lastRealTime = engine::Time::realtimeSinceStartup();
}

float IgnoreTimeScale::UpdateRealDeltaTime() {
  const float now = engine::Time::realtimeSinceStartup();
  realTime = now;
  float q = 0;
  if (timeStarted) {
    const float d = std::max(0.0f, now - lastRealTime) + actual;
    q = static_cast<float>(std::floor(static_cast<double>(d) * 100000.0) * 0.00001);
    timeDelta = q;
    // Worked out before the cap, so time above 1 s is dropped, not paid out by later calls.
    actual = d - q;
    if (q > 1.0f) timeDelta = q = 1.0f;
  } else {
    timeDelta = 0;
    timeStarted = true;
  }
  lastRealTime = now;
  return q;
}
