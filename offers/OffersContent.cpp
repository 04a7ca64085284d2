/*
 * Turns the two tuning resources into settings records. Each record type describes its JSON fields
 * once, pairing a key with a member and, for most numbers, an allowed range; the shared Read
 * template loads the text and fills a record through that description. Callers get a usable record
 * even on failure, made of the defaults in the struct.
 */
#include "offers/OffersContent.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

// Upper bound shared by most of the match-count fields.
constexpr double kMatches = 100000;
// Thirty days in seconds, 2,592,000: the longest wait a free chest entry may have.
constexpr double kSeconds = 30.0 * 24 * 3600;

template <class T>
T Read(std::string_view resource) {
  // Starts from the member initialisers, so a key absent from the file can leave its default in
  // place.
  T settings;
  const std::optional<std::string> text = engine::Resources::LoadText(resource);
  if (!text) {
    engine::Log::Error(resource, " is missing; the offers keep their defaults");
    return settings;
  }
  // A failed read may already have filled some members, so a fresh record is returned instead of a
  // half-read one.
  if (!Json::ReadContent(*text, settings, resource)) return T{};
  return settings;
}

}  // namespace

const JsonRecordInfo& ProposalSettings::JsonDescription() {
  using S = ProposalSettings;
  using O = JsonFieldOptions;
  // Built on the first call and shared afterwards; a new member needs an entry here to be read
  // from the file. The key can differ from the member, as "giftCharacter" fills giftCharacterID.
  // The two probabilities are bounded separately, so a minimum above the maximum passes here and
  // is dealt with in ProposalManager::Awake.
  static const JsonRecordInfo info =
      JsonRecord<S>("ProposalSettings")
          .Field("minMatchesForInterstitial", &S::minMatchesForInterstitial, O::Between(0, kMatches))
          .Field("countCloseSettingsScreen", &S::countCloseSettingsScreen, O::Between(0, 1000))
          .Field("countCloseAchievementsScreen", &S::countCloseAchievementsScreen, O::Between(0, 1000))
          .Field("minutesBetweenTryCharacter", &S::minutesBetweenTryCharacter, O::Between(0, 60 * 24 * 30))
          .Field("matchesBetweenTryCharacter", &S::matchesBetweenTryCharacter, O::Between(0, kMatches))
          .Field("minMatchesForTryCharacter", &S::minMatchesForTryCharacter, O::Between(0, kMatches))
          .Field("matchesBetweenGeneratedTryCharacter", &S::matchesBetweenGeneratedTryCharacter,
                 O::Between(0, kMatches))
          .Field("coinsGetFreeCoins", &S::coinsGetFreeCoins, O::Between(0, 1000000))
          .Field("minMatchesForFreeChest", &S::minMatchesForFreeChest, O::Between(0, kMatches))
          .Field("freeChestTimerDurations", &S::freeChestTimerDurations, O::Between(0, kSeconds))
          .Field("freeChestJumpDelay", &S::freeChestJumpDelay, O::Between(0, 60))
          .Field("minMatchesForDailyGift", &S::minMatchesForDailyGift, O::Between(0, kMatches))
          .Field("secondsBeforeFirstGift", &S::secondsBeforeFirstGift, O::Between(0, 24 * 3600))
          .Field("giftCharacter", &S::giftCharacterID)
          .Field("minMatchesForSocialPopup", &S::minMatchesForSocialPopup, O::Between(0, kMatches))
          .Field("matchesBetweenSocialPopup", &S::matchesBetweenSocialPopup, O::Between(0, kMatches))
          .Field("proposalsMenuPriority", &S::proposalsMenuPriority)
          .Field("priceMoreAmmo", &S::priceMoreAmmo, O::Between(0, 1000000))
          .Field("priceMoreTime", &S::priceMoreTime, O::Between(0, 1000000))
          .Field("secondsMoreTime", &S::secondsMoreTime, O::Between(0, 600))
          .Field("priceMoreLife", &S::priceMoreLife, O::Between(0, 1000000))
          .Field("percentMoreLife", &S::percentMoreLife, O::Between(0, 100))
          .Field("priceMoreLifeTournament", &S::priceMoreLifeTournament, O::Between(0, 1000000))
          .Field("percentMoreLifeTournament", &S::percentMoreLifeTournament, O::Between(0, 100))
          .Field("shotsCountAfterMoreLifeWithIndividualHitting",
                 &S::shotsCountAfterMoreLifeWithIndividualHitting, O::Between(0, 100))
          .Field("minProbabilityAfterMoreLife", &S::minProbabilityAfterMoreLife, O::Between(0, 1))
          .Field("maxProbabilityAfterMoreLife", &S::maxProbabilityAfterMoreLife, O::Between(0, 1))
          .Build();
  return info;
}

const JsonRecordInfo& GiftSettings::JsonDescription() {
  using S = GiftSettings;
  using O = JsonFieldOptions;
  // The two goals, videos and multiplayer wins, start at 1, so a 0 in the file is out of bounds,
  // while the coin amounts may be 0. The character ids carry no range and are not checked against
  // the catalogue here.
  static const JsonRecordInfo info =
      JsonRecord<S>("GiftSettings")
          .Field("countCoins1", &S::countCoins1, O::Between(0, 100000))
          .Field("countCoins2", &S::countCoins2, O::Between(0, 100000))
          .Field("countCoins3", &S::countCoins3, O::Between(0, 100000))
          .Field("countCoins4", &S::countCoins4, O::Between(0, 100000))
          .Field("giftCharacter", &S::giftCharacterID)
          .Field("videoGiftCharacter", &S::videoGiftCharacterID)
          .Field("multiplayerGiftCharacter", &S::multiplayerGiftCharacterID)
          .Field("videosForGiftCharacter", &S::videosForGiftCharacter, O::Between(1, 100000))
          .Field("multiplayerWinsForGiftCharacter", &S::multiplayerWinsForGiftCharacter,
                 O::Between(1, 100000))
          .Build();
  return info;
}

// The caller names the resource, so another file of the same shape can be read without touching
// the constants in the header.
ProposalSettings offers_content::ReadProposalSettings(std::string_view resource) {
  return Read<ProposalSettings>(resource);
}

GiftSettings offers_content::ReadGiftSettings(std::string_view resource) {
  return Read<GiftSettings>(resource);
}
