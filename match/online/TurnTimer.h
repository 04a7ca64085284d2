// The online turn timer on the HUD: a draining bar for the local player's turn, which appears when
// that turn begins and disappears on the opponent's, and a clock that ticks only in the turn's last
// seconds. It hears the match's player changes and the online controller's turn clock.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/gui/ProgressBar.h"
#include "foundation/render/vorlTextMesh.h"

class LevelMultiplayer;

class TurnTimer : public engine::Behaviour {
 public:
  static constexpr const char* kAppear = "appear";
  static constexpr const char* kDisappear = "disappear";
  static constexpr const char* kIdle = "idle";

  engine::Ref<ProgressBar> turnTimerProgressBar;
  engine::Ref<vorlTextMesh> turnTimerLabel;               // its text is authored
  engine::Ref<engine::SkeletonAnimation> timerAnimation;  // "appear", "disappear", "idle"
  engine::Ref<engine::SkeletonAnimation> clockAnimation;

  // The timer animation now playing; empty when none.
  std::string CurrentAnimation() const;
  bool IsClockTicking() const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static LevelMultiplayer* CurrentOnlineLevel();
  void OnPlayerChanged(int player);
  void ShowTimer();
  void Play(const char* name, bool loop);
  void OnFill(float fill, float remainingSeconds);

  engine::Subscriptions subscriptions;
};
