// Game clocks, read by everything and advanced by the engine loop.
#pragma once

namespace engine {

namespace detail {
// Clocks are doubles because a float gets too coarse on long runs: at 262144 seconds its steps are
// 0.03125, wider than the default fixed step of 0.02.
struct TimeState {
  double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
  float deltaTime = 0, unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f, timeScale = 1.0f, maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  long long fixedSteps = 0;
  bool inFixedStep = false;
};
}  // namespace detail

// Read access to the clocks, with setters for the tunable values; the engine advances the rest as
// a friend. Inside a fixed step time() and deltaTime() switch to the fixed clock, so the same code
// works in either kind of update. The unscaled and real clocks don't switch.
class Time {
 public:
  static float time() { return static_cast<float>(s_.inFixedStep ? s_.fixedTime : s_.time); }  // scaled
  static double timeAsDouble() { return s_.inFixedStep ? s_.fixedTime : s_.time; }
  static long long fixedStepCount() { return s_.fixedSteps; }
  static float deltaTime() { return s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime; }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
  static double realtimeAsDouble() { return s_.realtime; }
  static float fixedDeltaTime() { return s_.fixedDeltaTime; }
  // Zero, negative and NaN values all fail the comparison and become 0.0001, so the step stays
  // positive.
  static void set_fixedDeltaTime(float v) { s_.fixedDeltaTime = v > 0.0001f ? v : 0.0001f; }
  static float fixedTime() { return static_cast<float>(s_.fixedTime); }
  static float timeScale() { return s_.timeScale; }
  // A negative scale becomes 0: scaled time can be stopped but not reversed.
  static void set_timeScale(float v) { s_.timeScale = v < 0 ? 0 : v; }
  static float maximumDeltaTime() { return s_.maximumDeltaTime; }
  static void set_maximumDeltaTime(float v) { s_.maximumDeltaTime = v; }
  static int frameCount() { return s_.frameCount; }
  static bool inFixedTimeStep() { return s_.inFixedStep; }

 private:
  friend class Engine;
  using State = detail::TimeState;
  static inline State s_{};
};

}  // namespace engine
