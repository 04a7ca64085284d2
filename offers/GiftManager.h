// The daily gifts: chains of gifts read from a table, the player's place in them (one gift a day,
// then the next chain, staying on the last one for good), the one-day cooldown with its
// once-a-second countdown on game time, and the two special-gift characters granted for watched
// videos and for online wins.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "offers/OffersContent.h"
#include "profile/ProfileData.h"

class ShopItemCharacter;

enum class GiftType : int {
  Coins1 = 0,
  Coins2 = 1,
  Coins3 = 2,
  Coins4 = 3,
  Chest = 4,
  Archer = 5,
};

// The content's settings (offers/gifts.json) are the manager's own fields, from GiftSettings.
class GiftManager : public SceneSingleton<GiftManager>, public GiftSettings {
 public:
  static constexpr std::string_view LAST_GIFT_DATE = ProfileData::kLastGiftDateKey;
  static constexpr std::string_view LAST_GIFT_NUMBER = "GiftNumber";
  static constexpr std::string_view LAST_GIFT_CHAIN = "GiftChain";
  static constexpr int DAY_BETWEENGIFT = ProfileData::kDaysBetweenGifts;
  static constexpr std::string_view kGiftChainsResource = "offers/gift_chains.csv";

  using Chain = std::vector<GiftType>;
  static const Chain& DefaultChain();

  // Raised once a second with the time left before the next gift, while one is not available.
  static inline engine::Event<engine::TimeSpan> OnTimeForGiftChanged;
  // Raised once when the gift has become available.
  static inline engine::Event<> OnGiftAvalaible;
  // Raised with a special-gift character just granted.
  static inline engine::Event<ShopItemCharacter&> OnSpecialGiftCharacterOpen;

  // Editor settings (beside the content's, which come from GiftSettings).
  static inline std::string giftChainsResource{kGiftChainsResource};
  // Left unset, each is taken when the scene starts: the content's id, else the catalogue's flags.
  engine::Ref<ShopItemCharacter> giftCharacter;
  engine::Ref<ShopItemCharacter> videoGiftCharacter;
  engine::Ref<ShopItemCharacter> multiplayerGiftCharacter;

  // When the last daily gift was opened (the minimum date before any): profile data, stored under
  // "GiftDate" and saved at once when written.
  static engine::DateTime DateLastGift() { return ProfileData::LastGiftDate(); }
  static void set_DateLastGift(engine::DateTime date) { ProfileData::SetLastGiftDate(date); }
  static engine::DateTime DateNextGift() { return ProfileData::NextGiftDate(); }

  // Reads a gift-chain table (one chain a row, a gift type a cell) and settles the stored place in
  // it. Empty rows are skipped; a row with a cell that is no gift type is left out with one logged
  // error; no chain at all gives the default chain.
  void LoadGiftChains(std::string_view csvText, std::string_view fileName);
  const std::vector<Chain>& GiftChains() const { return currentGiftChains; }
  // The current chain; empty when the place is past the table.
  const Chain& GiftChain() const;
  int NumberGift() const { return numberGift; }
  int NumberChain() const { return numberChain; }

  // A chest has been opened once, and a day has passed since the last gift.
  bool IsGiftAvailable() const;
  // One day minus the time since the last gift, never below zero.
  static engine::TimeSpan TimeNeed();
  int CountCoins1() const { return DoubledCoins(countCoins1); }
  int CountCoins2() const { return DoubledCoins(countCoins2); }
  int CountCoins3() const { return DoubledCoins(countCoins3); }
  int CountCoins4() const { return DoubledCoins(countCoins4); }
  // The base coins of a coin gift (0 for the others).
  int CountCoins(GiftType type) const;

  // Opens today's gift if one is available (the place moves on and is stored), then calls back in
  // any case.
  void GiftOpen(const std::function<void()>& callback);
  // Moves to the next chain (not past the last) at its first gift, and stores the place.
  void ChangeNumberChain();

  ShopItemCharacter* GiftCharacter() const { return giftCharacter.get(); }
  ShopItemCharacter* VideoGiftCharacter() const { return videoGiftCharacter.get(); }
  ShopItemCharacter* MultiplayerGiftCharacter() const { return multiplayerGiftCharacter.get(); }
  int VideosForGiftCharacter() const { return videosForGiftCharacter; }
  int MultiplayerWinsForGiftCharacter() const { return multiplayerWinsForGiftCharacter; }
  // The special-gift character granted last and not yet presented by the menu.
  ShopItemCharacter* LastOpenedSpecialGiftCharacter() const { return lastOpenedSpecialGiftCharacter.get(); }
  void set_LastOpenedSpecialGiftCharacter(ShopItemCharacter* character);

  // Grants the character, remembers it for the menu and raises OnSpecialGiftCharacterOpen.
  void OpenSpecialGiftCharacter(ShopItemCharacter& character);

  // Listens to the statistics' gift progress while the manager exists, and reads its content (the
  // table and offers/gifts.json).
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  // Each grants its special-gift character once the count reaches the setting.
  void CheckVideoCharacterUnlock(int videosWatched);
  void CheckMultiplayerCharacterUnlock(int multiplayerWins);

 private:
  int DoubledCoins(int coins) const;
  void SettlePlace();
  void StoreScore() const;
  void BeginCountdown();
  engine::Routine Countdown();

  std::vector<Chain> currentGiftChains;
  int numberChain = 0;
  int numberGift = 0;
  engine::RoutineHandle countdown_;
  engine::Ref<ShopItemCharacter> lastOpenedSpecialGiftCharacter;
  engine::Subscriptions statisticsNews;
};
