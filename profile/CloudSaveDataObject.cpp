/*
 * Carries a fixed set of profile statistics to and from a class record and merges them back into
 * the profile. One constructor takes a snapshot from the statistics component; writing, reading
 * and printing all walk the same member table, so they agree on names and order. Reading yields a
 * whole object or nothing and leaves the profile alone. Save is the step that changes the profile,
 * through the shared merge.
 */
#include "profile/CloudSaveDataObject.h"

#include "engine/core/Log.h"
#include "engine/platform/Nrbf.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/data/JSONSerializer.h"
#include "profile/CloudSaveMerge.h"
#include "profile/StatisticsManager.h"

namespace {
using engine::nrbf::ClassRecord;
using engine::nrbf::MemberValue;

// One table of the members, in field order, for the writer and the reader alike.
template <class Fn>
void ForEachMember(CloudSaveDataObject& o, Fn&& fn) {
  // The strings are the member names in the stored stream, so changing one makes existing records
  // fail to read. ToString counts positions in this table, so a row added or moved also changes
  // its text.
  fn("coins", o.coins);
  fn("birdsKilled", o.birdsKilled);
  fn("highScoreBirdsKilled", o.highScoreBirdsKilled);
  fn("fruitsSmashed", o.fruitsSmashed);
  fn("highscoreFruitsSmashed", o.highscoreFruitsSmashed);
  fn("totalDamageApplied", o.totalDamageApplied);
  fn("winsCount", o.winsCount);
  fn("losesCount", o.losesCount);
  fn("matchesCountVsHuman", o.matchesCountVsHuman);
  fn("matchesCount", o.matchesCount);
  fn("totalGameTime", o.totalGameTime);
  fn("openedChestsCount", o.openedChestsCount);
  fn("freeChestsOpened", o.freeChestsOpened);
  fn("unlockedGameTypes", o.unlockedGameTypes);
  fn("lastCharacterKey", o.lastCharacterKey);
  fn("doubleCoinsKey", o.doubleCoinsKey);
  fn("videosWatched", o.videosWatched);
  fn("tournamentEasyWin", o.tournamentEasyWin);
  fn("tournamentMediumWin", o.tournamentMediumWin);
  fn("tournamentHardWin", o.tournamentHardWin);
  fn("charactersBoughtOnBucks", o.charactersBoughtOnBucks);
  fn("giftsOpened", o.giftsOpened);
  fn("spentBucks", o.spentBucks);
  fn("defeatedCharacters", o.defeatedCharacters);
  fn("ratePending", o.ratePending);
}

// Text for one value, chosen by type at compile time: true gives "True", a float goes through the
// serializer's own formatting, and int and int64_t fall through to std::to_string. Strings are
// neither quoted nor escaped.
template <class T>
std::string ValueText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, float>) {
    return JSONSerializer::FloatText(value);
  } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
    return value.ToString();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    return std::to_string(value);
  }
}
}  // namespace

CloudSaveDataObject::CloudSaveDataObject() {
  StatisticsManager* s = StatisticsManager::InstanceIfExist();
  // Without the component the in-class defaults stand: zeros, false and empty text.
  if (s == nullptr) {
    engine::Log::Error("[CloudSave] no statistics component; the old record starts empty");
    return;
  }
  coins = s->Coins();
  birdsKilled = s->BirdsKilled();
  highScoreBirdsKilled = s->HighScoreBirdsKilled();
  fruitsSmashed = s->FruitsSmashed();
  highscoreFruitsSmashed = s->HighScoreFruitsSmashed();
  totalDamageApplied = s->TotalDamageApplied();
  winsCount = s->WinsCount();
  losesCount = s->LosesCount();
  matchesCountVsHuman = s->MatchesCountVSHuman();
  matchesCount = s->MathesCount();
  totalGameTime = s->TotalGameTime();
  openedChestsCount = s->OpenedChestsCount();
  freeChestsOpened = s->FreeChestsOpened();
  unlockedGameTypes = s->UnlockedGameTypes();
  lastCharacterKey = s->LastCharacterID();
  doubleCoinsKey = s->DoubleCoins();
  videosWatched = s->VideosWatched();
  tournamentEasyWin = s->TournamentEasyWin();
  tournamentMediumWin = s->TournamentMediumWin();
  tournamentHardWin = s->TournamentHardWin();
  charactersBoughtOnBucks = s->CharactersBoughtOnBucks();
  giftsOpened = s->GiftsOpened();
  spentBucks = s->SpentBucks();
  defeatedCharacters = s->DefeatedCharacters();
}

std::optional<std::vector<uint8_t>> CloudSaveDataObject::ToBytes() const {
  ClassRecord record;
  record.className = std::string(kClassName);
  record.libraryName = std::string(kLibraryName);
  // ForEachMember takes a non-const object because the reader fills fields through it; a const
  // method therefore walks a copy.
  CloudSaveDataObject copy = *this;
  ForEachMember(copy, [&record](const char* name, auto& value) {
    using T = std::decay_t<decltype(value)>;
    MemberValue wire;
    if constexpr (std::is_same_v<T, int>) {
      wire = static_cast<int32_t>(value);
    } else {
      wire = value;
    }
    record.members.push_back({name, std::move(wire)});
  });
  std::optional<std::vector<uint8_t>> bytes = engine::nrbf::WriteClass(record);
  if (!bytes) engine::Log::Error("[CloudSave] the old record could not be written");
  return bytes;
}

std::optional<CloudSaveDataObject> CloudSaveDataObject::FromBytes(std::span<const uint8_t> bytes,
                                                                  std::string* error) {
  std::string why;
  std::optional<ClassRecord> record = engine::nrbf::ReadClass(bytes, &why);
  // Shared exit for the failures below: it stores the reason if the caller passed a place for it,
  // and returns an empty result.
  auto fail = [error](std::string reason) -> std::optional<CloudSaveDataObject> {
    if (error != nullptr) *error = std::move(reason);
    return std::nullopt;
  };
  if (!record) return fail(why.empty() ? "the data is no class record" : why);
  if (record->className != kClassName)
    return fail("the root is a " + record->className + ", not the old save record");

  // Blank skips the snapshot, so no local statistic can stand in for a member the stream lacks.
  CloudSaveDataObject result{Blank{}};
  std::string missing;
  ForEachMember(result, [&](const char* name, auto& field) {
    using T = std::decay_t<decltype(field)>;
    using Wire = std::conditional_t<std::is_same_v<T, int>, int32_t, T>;
    // The walk itself cannot be stopped, so after the first bad member the remaining calls do
    // nothing. If coins and giftsOpened are both absent, the error names coins.
    if (!missing.empty()) return;
    if constexpr (std::is_same_v<T, std::string>) {
      // A null string member reads as empty.
      if (const MemberValue* v = record->Find(name); v && std::holds_alternative<std::nullptr_t>(*v)) {
        field.clear();
        return;
      }
    }
    // The type must match exactly: a float stored where an int is expected gives null here and
    // counts as missing, with no conversion.
    if (const Wire* value = record->Get<Wire>(name)) {
      field = *value;
    } else {
      missing = name;
    }
  });
  // A partly filled result is dropped here, so callers get either all the members or none.
  if (!missing.empty()) return fail("member '" + missing + "' is missing or of another type");
  return result;
}

void CloudSaveDataObject::Save() const {
  StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  if (stats == nullptr) {
    engine::Log::Error("[CloudSave] no statistics component; the old record is not merged");
    return;
  }
  // This record holds its play time as a span already, so it goes to the merge unparsed.
  cloud_merge::Counters counters = cloud_merge::CountersOf(*this, totalGameTime);
  cloud_merge::MergeCounters(*stats, counters, cloud_merge::CoinsWrite::Straight);
  // Comes after the merge so that the values it wrote are included.
  CustomPlayerPrefs::Save();
}

std::string CloudSaveDataObject::ToString() const {
  std::string text;
  int index = 0;
  CloudSaveDataObject copy = *this;
  ForEachMember(copy, [&](const char*, const auto& value) {
    // Stops after 24 values, which leaves out ratePending, the last row of the table. The index is
    // raised first, so the first value has index 1 and gets no separator: coins 5 and birdsKilled
    // 2 start the text as "5, 2".
    if (++index > 24) return;
    if (index > 1) text += ", ";
    text += ValueText(value);
  });
  return text;
}
