// The more-ammunition offer (popup type Ammo), in apple shoot when the player has run out of
// shots: a watched video or the coin price takes back some misses. The apple-shoot match owns the
// misses count; the popup tells what it grants through OnMissesRemoved and never drives the count
// below zero (MissesAfterGrant). Only the video button shows.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "offers/InMatchOfferPopup.h"

class AmmoPopup : public InMatchOfferPopup {
 public:
  static constexpr std::string_view COINS_PREFIX_KEY = "ui.proposal.game.ammo.coins";
  // Raised with the number of misses the grant takes back (the match applies it).
  static inline engine::Event<int> OnMissesRemoved;

  AmmoPopup() { typePopup = PopupType::Ammo; }

  // The misses left after taking back `removed` of `misses`: never below 0.
  static int MissesAfterGrant(int misses, int removed);
  // The grant: MissesRemovedOnCoins or MissesRemovedOnVideo of the offer scheduler.
  void RemoveMisses(bool isOnCoins);
  int LastRemoved() const { return lastRemoved; }

 protected:
  std::string_view CoinsPrefixKey() const override { return COINS_PREFIX_KEY; }
  AndroidToolEnum VideoKind() const override { return AndroidToolEnum::Video; }
  const BramothIds::Placement& CoinsPlacement() const override { return BramothIds::Placement::IN_GAME; }
  std::string CoinsProduct() const override { return ""; }
  bool ShowsCoinButtons() const override { return false; }
  int PreparePrice() override;
  void ClearOfferFlag() override;
  void Grant(bool isOnCoins) override { RemoveMisses(isOnCoins); }

 private:
  int lastRemoved = 0;
};
