// The banner rule: which players get the gameplay banner in which mode, from the start of a match
// to its end, hidden while the game is paused. The rule is read again at every match start, so a
// player who crosses a threshold gets the banner from the next match on; the handlers are held by
// tokens, so no rule change can leave one behind on a destroyed manager.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/core/GameType.h"
#include "foundation/core/SceneSingleton.h"

class AdMobManager : public SceneSingleton<AdMobManager> {
 public:
  struct Figures {
    GameType gameType = GameType::None;
    int matches = 0;         // MathesCount
    int matchesVsHuman = 0;  // MatchesCountVSHuman
    int birdsKilled = 0;
    int fruitsSmashed = 0;
    int spentBucks = 0;
    int sessions = 0;
  };
  // The rule over the given figures.
  static bool IsBannerAvailable(const Figures& figures);
  // The rule over the current game type and the stored figures.
  static bool IsBannerAvailable();

  static void TryInitialize();
  void RecreateBanner();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameStart();
  void OnGameStop();
  void OnGamePause(bool paused);
  engine::Routine RecreateBannerLater();

  engine::Subscriptions game_;
};
