// The game's rate-me rule: whether the main menu asks the player to rate the game. It holds at
// the wins 3, 8, 13, ... (settings) once the player has a session, once per qualifying win count;
// a periodic check remembers a request under "rate_pending" for the next launch.
#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "foundation/core/SceneSingleton.h"

class RateMeManager : public SceneSingleton<RateMeManager> {
 public:
  static constexpr std::string_view kRatePendingKey = "rate_pending";
  // The win count the rule last answered for: the same count never asks twice.
  static constexpr std::string_view kRateOfferedWinsKey = "rate_offered_wins";
  static constexpr std::string_view kRateGameKey = "rate_game";

  // Pending only once started: a question asked before that is answered by the win rule alone.
  bool hasRatePopupPending = false;

  void Start() override;

  // A pending request is consumed (and answers true); else the win rule.
  bool IsRateMeAvalaible();
  // The periodic check: while nothing is pending, the rule's answer becomes the pending request.
  void CheckIfRateIsAvailable();
  // Opens the store's page of this application.
  bool RateAppAction();
  void RatePopupShown();

  // The win rule for these figures, ignoring what was already answered.
  static bool WinsQualify(int sessions, int wins);

 private:
  bool WinRuleHolds() const;
  void MarkOffered();
  engine::Routine PeriodicCheck();
};
