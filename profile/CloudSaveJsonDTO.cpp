/*
 * Takes a snapshot of statistics, unlocked characters, tutorials and the gift date, and turns it
 * into JSON wrapped in a binary string record. Reading unwraps and parses in the reverse order,
 * laying the result over a fresh local snapshot without changing the profile. Save then merges in
 * stages: counters first, followed by tutorials, gift date, characters and activations, with the
 * preferences saved last. A stage whose value cannot be used is passed over, and the others still
 * run.
 */
#include "profile/CloudSaveJsonDTO.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Nrbf.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "profile/CloudSaveMerge.h"
#include "profile/GUICharacter.h"
#include "profile/ProfileData.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"

CloudSaveJsonDTO::CloudSaveJsonDTO() {
  StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  // Returning here also skips the shop, tutorial and gift-date parts below, so the whole record
  // keeps its defaults.
  if (stats == nullptr) {
    engine::Log::Error("[CloudSaveJsonDTO] no statistics component; the record starts empty");
    return;
  }
  coins = stats->Coins();
  birdsKilled = stats->BirdsKilled();
  highScoreBirdsKilled = stats->HighScoreBirdsKilled();
  fruitsSmashed = stats->FruitsSmashed();
  highscoreFruitsSmashed = stats->HighScoreFruitsSmashed();
  totalDamageApplied = stats->TotalDamageApplied();
  winsCount = stats->WinsCount();
  losesCount = stats->LosesCount();
  matchesCountVsHuman = stats->MatchesCountVSHuman();
  matchesCount = stats->MathesCount();
  // Kept as text because the JSON field is a string; Save parses it back into a span.
  totalGameTime = stats->TotalGameTime().ToString();
  openedChestsCount = stats->OpenedChestsCount();
  freeChestsOpened = stats->FreeChestsOpened();
  unlockedGameTypes = stats->UnlockedGameTypes();
  lastCharacterKey = stats->LastCharacterID();
  doubleCoinsKey = stats->DoubleCoins();
  videosWatched = stats->VideosWatched();
  tournamentEasyWin = stats->TournamentEasyWin();
  tournamentMediumWin = stats->TournamentMediumWin();
  tournamentHardWin = stats->TournamentHardWin();
  charactersBoughtOnBucks = stats->CharactersBoughtOnBucks();
  giftsOpened = stats->GiftsOpened();
  spentBucks = stats->SpentBucks();
  defeatedCharacters = stats->DefeatedCharacters();
  // Without a shop the list stays empty, and Save reads an empty list as no characters to grant.
  if (ShopManager* shop = ShopManager::InstanceIfExist()) {
    for (ShopItemCharacter* c : shop->UnlockedCharacters()) unlockedCharacters.push_back(c->ProductID());
  }
  isVSCompTutorialFinished = ProfileData::IsTutorialFinished(ProfileData::Tutorial::VSComp);
  isVSHumanTutorialFinished = ProfileData::IsTutorialFinished(ProfileData::Tutorial::VSHuman);
  isAppleGameTutorialFinished = ProfileData::IsTutorialFinished(ProfileData::Tutorial::AppleGame);
  for (TutorialType t : ProfileData::UnlockedActivations())
    unlockedActivations.push_back(static_cast<int>(t));
  // The packed 64-bit form is what DateTime::FromBinary in Save expects, so the two calls must
  // stay a pair.
  lastDailyGift = ProfileData::LastGiftDate().ToBinary();
}

std::string CloudSaveJsonDTO::ToString() const { return JsonConvert::SerializeObject(*this); }

std::optional<std::vector<uint8_t>> CloudSaveJsonDTO::ToBytes() const {
  const std::string json = ToString();
  // Even a record with no fields would serialize to "{}", so empty text can only mean failure.
  if (json.empty()) {
    engine::Log::Error("[CloudSaveJsonDTO] the record could not be written as JSON");
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> bytes = engine::nrbf::WriteString(json);
  if (!bytes) engine::Log::Error("[CloudSaveJsonDTO] the record could not be wrapped");
  return bytes;
}

std::optional<CloudSaveJsonDTO> CloudSaveJsonDTO::FromBytes(std::span<const uint8_t> bytes) {
  std::optional<std::string> text = engine::nrbf::ReadString(bytes);
  if (!text) return std::nullopt;
  std::optional<JsonNode> root = JSONParser::Parse(*text);
  if (!root || root->kind != JsonNode::Kind::Object) return std::nullopt;
  // Starts from the local profile rather than Blank: a counter the reader leaves untouched keeps
  // its local value, and a later merge compares that value with itself and changes nothing.
  CloudSaveJsonDTO record;
  // Any result other than Set rejects the record, so one that was half read does not reach the
  // caller.
  if (json_detail::ReadRecord(JsonDescription(), *root, &record) != JsonRead::Set) return std::nullopt;
  return record;
}

bool CloudSaveJsonDTO::TryFromBytes(std::optional<CloudSaveJsonDTO>& record, std::span<const uint8_t> bytes) {
  // Overwrites the caller's record in either case: after a failure it is empty, and whatever it
  // held before is gone.
  record = FromBytes(bytes);
  return record.has_value();
}

void CloudSaveJsonDTO::Save() const {
  StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  if (stats == nullptr) {
    engine::Log::Error("[CloudSaveJsonDTO] no statistics component; the record is not merged");
    return;
  }
  std::optional<engine::TimeSpan> span = engine::TimeSpan::Parse(totalGameTime);
  if (!span)
    engine::Log::Warning("[CloudSaveJsonDTO] play time '", totalGameTime, "' is no span; kept the local one");
  // MinValue is the agreed mark for no play time, which MergeCounters skips. Unreadable text thus
  // costs the play time alone, while the other counters still merge.
  const cloud_merge::Counters counters =
      cloud_merge::CountersOf(*this, span.value_or(engine::TimeSpan::MinValue()));
  cloud_merge::MergeCounters(*stats, counters, cloud_merge::CoinsWrite::ThroughSetter);

  using Tutorial = ProfileData::Tutorial;
  const std::pair<Tutorial, bool> tutorials[] = {{Tutorial::VSComp, isVSCompTutorialFinished},
                                                 {Tutorial::VSHuman, isVSHumanTutorialFinished},
                                                 {Tutorial::AppleGame, isAppleGameTutorialFinished}};
  for (const auto& [tutorial, finished] : tutorials) {
    // Flags go one way: an unfinished tutorial in the record does not reset one finished here, and
    // one already finished is not marked again.
    if (finished && !ProfileData::IsTutorialFinished(tutorial)) ProfileData::MarkTutorialFinished(tutorial);
  }

  if (std::optional<engine::DateTime> giftDate = engine::DateTime::FromBinary(lastDailyGift)) {
    const engine::DateTime local = ProfileData::LastGiftDate();
    // The later date wins: with 3 May stored here and 1 May in the record, 3 May stays. A local
    // MinValue takes the record's date without a comparison.
    if (local == engine::DateTime::MinValue() || *giftDate > local) ProfileData::SetLastGiftDate(*giftDate);
  } else {
    engine::Log::Warning("[CloudSaveJsonDTO] daily-gift date ", lastDailyGift,
                         " is out of range; kept the local one");
  }

  if (!unlockedCharacters.empty()) {
    if (ShopManager* shop = ShopManager::InstanceIfExist()) {
      // A copy: granting may not change the catalogue, but the list must not move under us.
      const std::vector<ShopItemCharacter*> characters = shop->AvailableCharacters();
      for (ShopItemCharacter* c : characters) {
        // The loop runs over the local catalogue, so a product id in the record that the shop does
        // not list is passed over silently. The search is linear for each character.
        if (std::find(unlockedCharacters.begin(), unlockedCharacters.end(), c->ProductID()) ==
            unlockedCharacters.end()) {
          continue;
        }
        c->OpenCharacter();
        // Runs after OpenCharacter, so the look checks its bought state once the character has
        // been opened. A character without a look is still opened.
        if (GUICharacter* look = GUICharacter::Of(*c)) look->CheckBought();
      }
    }
  }

  for (int value : unlockedActivations) {
    // The cast below needs a value within the enum. Both ends are accepted, and the check relies
    // on None being the lowest and Dog the highest; a type added above Dog would be skipped until
    // this bound moves.
    if (value < static_cast<int>(TutorialType::None) || value > static_cast<int>(TutorialType::Dog)) {
      engine::Log::Warning("[CloudSaveJsonDTO] unknown activation tutorial ", value, " skipped");
      continue;
    }
    ProfileData::AddWeaponActivation(static_cast<TutorialType>(value));
  }

  // Logs the record that was merged, not the resulting profile, so a counter here can be lower
  // than the one now stored.
  engine::Log::Info("[CloudSaveJsonDTO] - Save - ", ToString());
  CustomPlayerPrefs::Save();
}

const JsonRecordInfo& CloudSaveJsonDTO::JsonDescription() {
  using D = CloudSaveJsonDTO;
  // Built once, on the first call, and shared afterwards, which makes the returned reference valid
  // for later use. The strings are the JSON keys: a member can be renamed freely, but changing its
  // string stops stored records from matching it. A new member needs a row here to be read.
  static const JsonRecordInfo info =
      JsonRecord<D>("CloudSaveJsonDTO")
          .Field("coins", &D::coins)
          .Field("birdsKilled", &D::birdsKilled)
          .Field("highScoreBirdsKilled", &D::highScoreBirdsKilled)
          .Field("fruitsSmashed", &D::fruitsSmashed)
          .Field("highscoreFruitsSmashed", &D::highscoreFruitsSmashed)
          .Field("totalDamageApplied", &D::totalDamageApplied)
          .Field("winsCount", &D::winsCount)
          .Field("losesCount", &D::losesCount)
          .Field("matchesCountVsHuman", &D::matchesCountVsHuman)
          .Field("matchesCount", &D::matchesCount)
          .Field("totalGameTime", &D::totalGameTime)
          .Field("openedChestsCount", &D::openedChestsCount)
          .Field("freeChestsOpened", &D::freeChestsOpened)
          .Field("unlockedGameTypes", &D::unlockedGameTypes)
          .Field("lastCharacterKey", &D::lastCharacterKey)
          .Field("doubleCoinsKey", &D::doubleCoinsKey)
          .Field("videosWatched", &D::videosWatched)
          .Field("tournamentEasyWin", &D::tournamentEasyWin)
          .Field("tournamentMediumWin", &D::tournamentMediumWin)
          .Field("tournamentHardWin", &D::tournamentHardWin)
          .Field("charactersBoughtOnBucks", &D::charactersBoughtOnBucks)
          .Field("giftsOpened", &D::giftsOpened)
          .Field("spentBucks", &D::spentBucks)
          .Field("defeatedCharacters", &D::defeatedCharacters)
          .Field("ratePending", &D::ratePending)
          .Field("unlockedCharacters", &D::unlockedCharacters)
          .Field("isVSCompTutorialFinished", &D::isVSCompTutorialFinished)
          .Field("isVSHumanTutorialFinished", &D::isVSHumanTutorialFinished)
          .Field("isAppleGameTutorialFinished", &D::isAppleGameTutorialFinished)
          .Field("unlockedActivations", &D::unlockedActivations)
          .Field("lastDailyGift", &D::lastDailyGift)
          .Build();
  return info;
}
