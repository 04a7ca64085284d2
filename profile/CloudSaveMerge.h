// Steps shared by the merges of both cloud-save records: the larger of each counter wins.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

class StatisticsManager;

namespace cloud_merge {

struct Counters {
  int coins;
  int birdsKilled;
  int highScoreBirdsKilled;
  int fruitsSmashed;
  int highscoreFruitsSmashed;
  float totalDamageApplied;
  int winsCount;
  int losesCount;
  int matchesCountVsHuman;
  int matchesCount;
  engine::TimeSpan totalGameTime;  // MinValue: none to merge
  int openedChestsCount;
  int freeChestsOpened;
  int unlockedGameTypes;
  std::string lastCharacterKey;
  int videosWatched;
  int tournamentEasyWin;
  int tournamentMediumWin;
  int tournamentHardWin;
  int charactersBoughtOnBucks;
  int giftsOpened;
  int spentBucks;
  int64_t defeatedCharacters;
};

// The counters of either cloud record (both carry these fields under these names); the play time
// comes apart, since the two records store it differently.
template <class Record>
Counters CountersOf(const Record& r, engine::TimeSpan totalGameTime) {
  return Counters{r.coins,
                  r.birdsKilled,
                  r.highScoreBirdsKilled,
                  r.fruitsSmashed,
                  r.highscoreFruitsSmashed,
                  r.totalDamageApplied,
                  r.winsCount,
                  r.losesCount,
                  r.matchesCountVsHuman,
                  r.matchesCount,
                  totalGameTime,
                  r.openedChestsCount,
                  r.freeChestsOpened,
                  r.unlockedGameTypes,
                  r.lastCharacterKey,
                  r.videosWatched,
                  r.tournamentEasyWin,
                  r.tournamentMediumWin,
                  r.tournamentHardWin,
                  r.charactersBoughtOnBucks,
                  r.giftsOpened,
                  r.spentBucks,
                  r.defeatedCharacters};
}

// The older record writes a larger balance straight to the store (no event, no sound).
enum class CoinsWrite { ThroughSetter, Straight };

// The unlocked modes and the defeated characters are bit sets: they merge as the union, since the
// larger number may lack bits the smaller one has (3 against 5 would drop versus human).
void MergeCounters(StatisticsManager& stats, const Counters& record, CoinsWrite coinsWrite);

}  // namespace cloud_merge
