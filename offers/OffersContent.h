// The offer scheduler's and the daily gifts' tuning as content ("offers/offers.json" and
// "offers/gifts.json"), read through the one content reader: a value out of its bounds is a logged
// error naming the file and the field, and the field keeps its default.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/Json.h"

// The menu's free offers; values without a rule here are never available.
enum class ProposalMenuType : int {
  None = 0,
  TryNew = 1,
  FreeCoins = 4,
  Gift = 5,
  NextChest = 7,
  FreeChest = 9,
};
inline constexpr JsonEnumMember kProposalMenuTypeMembers[] = {
    {"None", static_cast<int>(ProposalMenuType::None)},
    {"TryNew", static_cast<int>(ProposalMenuType::TryNew)},
    {"FreeCoins", static_cast<int>(ProposalMenuType::FreeCoins)},
    {"Gift", static_cast<int>(ProposalMenuType::Gift)},
    {"NextChest", static_cast<int>(ProposalMenuType::NextChest)},
    {"FreeChest", static_cast<int>(ProposalMenuType::FreeChest)}};
inline std::span<const JsonEnumMember> JsonEnumMembers(ProposalMenuType) { return kProposalMenuTypeMembers; }

// The offer scheduler's settings; the scheduler (ProposalManager) is made of these fields.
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
  // The wait in seconds after the n-th free chest (entry n-1; past the end, the last entry). An
  // empty list waits 0.
  std::vector<int> freeChestTimerDurations;
  float freeChestJumpDelay = 0;
  int minMatchesForDailyGift = 0;
  int secondsBeforeFirstGift = 0;
  std::string giftCharacterID;  // "giftCharacter": a catalogue id, found in the catalogue at start
  int minMatchesForSocialPopup = 0;
  int matchesBetweenSocialPopup = 0;
  std::vector<ProposalMenuType> proposalsMenuPriority;
  // The in-match offers: more ammunition and more time (their prices, the seconds added), and the
  // second life (its price and the health it gives back in percent, in and out of tournaments, and
  // the computer's hit band for its next shots after one).
  int priceMoreAmmo = 0;
  int priceMoreTime = 0;
  int secondsMoreTime = 0;
  int priceMoreLife = 0;
  int percentMoreLife = 0;
  int priceMoreLifeTournament = 0;
  int percentMoreLifeTournament = 0;
  int shotsCountAfterMoreLifeWithIndividualHitting = 0;
  float minProbabilityAfterMoreLife = 0;
  float maxProbabilityAfterMoreLife = 0;

  static const JsonRecordInfo& JsonDescription();
};

// The daily gifts' settings; the gift manager (GiftManager) is made of these fields.
struct GiftSettings {
  int countCoins1 = 1;
  int countCoins2 = 2;
  int countCoins3 = 3;
  int countCoins4 = 4;
  // Catalogue ids ("giftCharacter", ...), found when the scene starts; empty: the catalogue's own
  // marks decide.
  std::string giftCharacterID;
  std::string videoGiftCharacterID;
  std::string multiplayerGiftCharacterID;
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
