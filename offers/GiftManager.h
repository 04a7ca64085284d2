// The daily gifts, as far as the profile reaches them so far: the date of the last gift and the
// next one, and the two special-gift characters granted for watched videos and for online wins.
// The gift chains, the countdown and the gift screen come with the screens.
#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/core/SceneSingleton.h"
#include "profile/ProfileData.h"

class ShopItemCharacter;

class GiftManager : public SceneSingleton<GiftManager> {
 public:
  static constexpr std::string_view LAST_GIFT_DATE = ProfileData::kLastGiftDateKey;
  static constexpr std::string_view LAST_GIFT_NUMBER = "GiftNumber";
  static constexpr std::string_view LAST_GIFT_CHAIN = "GiftChain";
  static constexpr int DAY_BETWEENGIFT = ProfileData::kDaysBetweenGifts;

  // Raised with a special-gift character just granted.
  static inline engine::Event<ShopItemCharacter&> OnSpecialGiftCharacterOpen;

  // Editor settings.
  engine::Ref<ShopItemCharacter> videoGiftCharacter;
  engine::Ref<ShopItemCharacter> multiplayerGiftCharacter;
  int videosForGiftCharacter = 15;
  int multiplayerWinsForGiftCharacter = 10;

  // When the last daily gift was opened (the minimum date before any): profile data, stored under
  // "GiftDate" and saved at once when written.
  static engine::DateTime DateLastGift() { return ProfileData::LastGiftDate(); }
  static void set_DateLastGift(engine::DateTime date) { ProfileData::SetLastGiftDate(date); }
  static engine::DateTime DateNextGift() { return ProfileData::NextGiftDate(); }

  ShopItemCharacter* VideoGiftCharacter() const { return videoGiftCharacter.get(); }
  ShopItemCharacter* MultiplayerGiftCharacter() const { return multiplayerGiftCharacter.get(); }
  int VideosForGiftCharacter() const { return videosForGiftCharacter; }
  int MultiplayerWinsForGiftCharacter() const { return multiplayerWinsForGiftCharacter; }
  // The special-gift character granted last and not yet presented by the menu.
  ShopItemCharacter* LastOpenedSpecialGiftCharacter() const { return lastOpenedSpecialGiftCharacter.get(); }
  void set_LastOpenedSpecialGiftCharacter(ShopItemCharacter* character);

  // Grants the character, remembers it for the menu and raises OnSpecialGiftCharacterOpen.
  void OpenSpecialGiftCharacter(ShopItemCharacter& character);

  // Listens to the statistics' gift progress while the manager exists.
  void Awake() override;
  // Each grants its special-gift character once the count reaches the setting.
  void CheckVideoCharacterUnlock(int videosWatched);
  void CheckMultiplayerCharacterUnlock(int multiplayerWins);

 private:
  engine::Ref<ShopItemCharacter> lastOpenedSpecialGiftCharacter;
  engine::Subscriptions statisticsNews;
};
