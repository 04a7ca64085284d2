// The second-life offer (popup type Revieve), in a duel against the computer or a tournament when
// the player's fighter has fallen to zero health: its price and percent are fixed when it shows
// (the tournament's own in a tournament); the grant revives the player's fighter by that percent
// of its initial health and puts the computer's next shots on the after-revive hit band. Its coin
// button shows always, enabled only when the player can pay.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "offers/InMatchOfferPopup.h"

class RevievePopup : public InMatchOfferPopup {
 public:
  static constexpr std::string_view COINS_PREFIX_KEY = "ui.proposal.game.revieve.coins";

  RevievePopup() { typePopup = PopupType::Revieve; }

  // Fixes the price and percent for the current match and whether the coin button is enabled
  // (showing the popup does this first).
  void Prepare() { PrepareOffer(); }
  int CurrentPrice() const { return currentPrice; }
  int CurrentPercent() const { return currentPercent; }

  // The grant (the argument does not matter).
  void Revive(bool isOnCoins);

 protected:
  std::string_view CoinsPrefixKey() const override { return COINS_PREFIX_KEY; }
  AndroidToolEnum VideoKind() const override { return AndroidToolEnum::Revieve; }
  const BramothIds::Placement& CoinsPlacement() const override { return BramothIds::Placement::POPUP_PACKAGE; }
  std::string CoinsProduct() const override { return BramothIds::CustomProductIDs::REVIVE.ToString(); }
  bool ShowsCoinButtons() const override { return true; }
  int PreparePrice() override;
  void ClearOfferFlag() override;
  void Grant(bool isOnCoins) override { Revive(isOnCoins); }

 private:
  int currentPercent = 0;
  engine::Ref<Level> currentLevel;  // the running duel against the computer or tournament, else none
};
