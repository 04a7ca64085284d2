// The second-life offer, as far as it needs no popup framework: its price and percent (fixed when
// it is shown, the tournament's own in a tournament), whether the player can pay them, the grant
// (the player's fighter revives, the computer's next shots use the after-revive band) and the
// withdrawal of the offer for this match when it hides. The countdown, the buttons' looks and the
// rewarded video come with the popup framework.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Level;

class RevievePopup : public engine::Behaviour {
 public:
  static constexpr int SECONDS = 8;
  static constexpr std::string_view COINS_PREFIX_KEY = "ui.proposal.game.revieve.coins";

  // Fixes the price and percent for the current match and whether the coin button is enabled.
  void Prepare();
  int CurrentPrice() const { return currentPrice; }
  int CurrentPercent() const { return currentPercent; }
  bool IsCoinsButtonEnabled() const { return isCoinsButtonEnabled; }

  // The coin button: the price is paid once, then the grant, then the popup hides. Nothing while
  // the player cannot pay.
  void ButtonBuy_OnClick();
  // The grant (the argument does not matter).
  void Revive(bool isOnCoins);
  // The offer is over for this match, whatever the outcome.
  void Hide();

 private:
  int currentPrice = 0;
  int currentPercent = 0;
  bool isCoinsButtonEnabled = false;
  engine::Ref<Level> currentLevel;  // the running duel against the computer, else none
};
