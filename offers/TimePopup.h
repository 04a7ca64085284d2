// The more-time offer (popup type Time), in bird hunt when the time is over: a watched video or
// the coin price adds SecondsMoreTime to the hunt's timer. The bird-hunt match owns the timer; the
// popup tells what it grants through OnTimeAdded. It ticks at every change of the shown number.
// Only the video button shows.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "offers/InMatchOfferPopup.h"

class TimePopup : public InMatchOfferPopup {
 public:
  static constexpr std::string_view COINS_PREFIX_KEY = "ui.proposal.game.time.coins";
  // Raised with the seconds the grant adds (the match applies them).
  static inline engine::Event<int> OnTimeAdded;

  TimePopup() { typePopup = PopupType::Time; }

  // The grant (the argument does not matter).
  void AddTime(bool isOnCoins);

 protected:
  std::string_view CoinsPrefixKey() const override { return COINS_PREFIX_KEY; }
  AndroidToolEnum VideoKind() const override { return AndroidToolEnum::Time; }
  const BramothIds::Placement& CoinsPlacement() const override { return BramothIds::Placement::POPUP_PACKAGE; }
  std::string CoinsProduct() const override { return BramothIds::CustomProductIDs::EXTEND_TIME.ToString(); }
  bool ShowsCoinButtons() const override { return false; }
  int PreparePrice() override;
  void ClearOfferFlag() override;
  void Grant(bool isOnCoins) override { AddTime(isOnCoins); }
  void OnShownSecondsChanged() override;
};
