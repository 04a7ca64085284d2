// Helpers for the control, screen and popup tests: a tween that only moves its factor, and
// running the engine for a stretch of seconds at 60 frames per second.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/gui/GUIControl.h"
#include "foundation/tween/Tweener.h"

namespace gui_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class FactorTween : public Tweener {
 public:
  void TweenUpdateRuntime(float, bool) override {}
};

// A tween of `duration` seconds on `go`, listed as the control's tween entry.
inline GUIControl::TweenData& AddFactorTween(engine::GameObject& go, GUIControl& control, float duration) {
  auto* tween = go.AddComponent<FactorTween>();
  tween->duration = duration;
  tween->set_enabled(false);
  GUIControl::TweenData entry;
  entry.tween = tween;
  control.tweensData.push_back(entry);
  return control.tweensData.back();
}

inline void RunFor(engine::Engine& engine, float seconds) {
  engine.StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
}

}  // namespace gui_test
