// The offer scheduler's and the daily gifts' tuning as content ("offers/offers.json" and
// "offers/gifts.json"), read through the one content reader: a value out of its bounds is a logged
// error naming the file and the field, and the field keeps its default.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/Json.h"

struct ProposalSettings {
  int minMatchesForInterstitial = 0;
  int countCloseSettingsScreen = 0;
  int countCloseAchievementsScreen = 0;
  int minutesBetweenTryCharacter = 0;
  int matchesBetweenTryCharacter = 0;
  int minMatchesForTryCharacter = 0;
  int matchesBetweenGeneratedTryCharacter = 0;
  int coinsGetFreeCoins = 0;
  int minMatchesForFreeChest = 0;
  std::vector<int> freeChestTimerDurations;
  float freeChestJumpDelay = 0;
  int minMatchesForDailyGift = 0;
  int secondsBeforeFirstGift = 0;
  std::string giftCharacter;  // a catalogue id
  int minMatchesForSocialPopup = 0;
  int matchesBetweenSocialPopup = 0;
  std::vector<int> proposalsMenuPriority;  // ProposalMenuType values
  // The second life: its price and the health it gives back (percent), in and out of tournaments,
  // and the computer's hit band for its next shots after one.
  int priceMoreLife = 0;
  int percentMoreLife = 0;
  int priceMoreLifeTournament = 0;
  int percentMoreLifeTournament = 0;
  int shotsCountAfterMoreLifeWithIndividualHitting = 0;
  float minProbabilityAfterMoreLife = 0;
  float maxProbabilityAfterMoreLife = 0;

  static const JsonRecordInfo& JsonDescription();
};

struct GiftSettings {
  int countCoins1 = 1;
  int countCoins2 = 2;
  int countCoins3 = 3;
  int countCoins4 = 4;
  // Catalogue ids; empty: the catalogue's own marks decide.
  std::string giftCharacter;
  std::string videoGiftCharacter;
  std::string multiplayerGiftCharacter;
  int videosForGiftCharacter = 15;
  int multiplayerWinsForGiftCharacter = 10;

  static const JsonRecordInfo& JsonDescription();
};

namespace offers_content {
constexpr std::string_view kProposalSettingsResource = "offers/offers.json";
constexpr std::string_view kGiftSettingsResource = "offers/gifts.json";

// The record read from the resource; its defaults (and one logged error) when the file is missing
// or faulty.
ProposalSettings ReadProposalSettings(std::string_view resource);
GiftSettings ReadGiftSettings(std::string_view resource);
}  // namespace offers_content
