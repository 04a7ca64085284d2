/*
 * Folds a saved set of counters into the live statistics, one value at a time, so that progress on
 * either side survives. A counter is written when the record's is strictly larger; equal or
 * smaller values cause no write and none of a setter's side effects. Bit sets are joined instead,
 * and the last character is simply replaced.
 */
#include "profile/CloudSaveMerge.h"

#include "foundation/core/GameType.h"
#include "profile/ProfilePrefs.h"
#include "profile/StatisticsManager.h"

namespace cloud_merge {

void MergeCounters(StatisticsManager& s, const Counters& r, CoinsWrite coinsWrite) {
  if (r.coins > s.Coins()) {
    if (coinsWrite == CoinsWrite::ThroughSetter) {
      s.set_Coins(r.coins);
    } else {
      // The direct path stores the number under the component's own key, so both paths must keep
      // using the same key.
      profile_prefs::WriteInt(StatisticsManager::kCoinsKey, r.coins);
    }
  }
  if (r.birdsKilled > s.BirdsKilled()) s.set_BirdsKilled(r.birdsKilled);
  if (r.highScoreBirdsKilled > s.HighScoreBirdsKilled()) s.set_HighScoreBirdsKilled(r.highScoreBirdsKilled);
  if (r.fruitsSmashed > s.FruitsSmashed()) s.set_FruitsSmashed(r.fruitsSmashed);
  if (r.highscoreFruitsSmashed > s.HighScoreFruitsSmashed())
    s.set_HighScoreFruitsSmashed(r.highscoreFruitsSmashed);
  if (r.totalDamageApplied > s.TotalDamageApplied()) s.set_TotalDamageApplied(r.totalDamageApplied);
  if (r.winsCount > s.WinsCount()) s.set_WinsCount(r.winsCount);
  if (r.losesCount > s.LosesCount()) s.set_LosesCount(r.losesCount);
  if (r.matchesCountVsHuman > s.MatchesCountVSHuman()) s.set_MatchesCountVSHuman(r.matchesCountVsHuman);
  if (r.matchesCount > s.MathesCount()) s.set_MathesCount(r.matchesCount);

  // MinValue is the mark for no play time and is ruled out before the comparison.
  if (r.totalGameTime != engine::TimeSpan::MinValue() && s.TotalGameTime() < r.totalGameTime) {
    s.set_TotalGameTime(r.totalGameTime);
  }

  if (r.openedChestsCount > s.OpenedChestsCount()) s.set_OpenedChestsCount(r.openedChestsCount);
  if (r.freeChestsOpened > s.FreeChestsOpened()) s.set_FreeChestsOpened(r.freeChestsOpened);
  // Each mode's value serves as a bit mask. Modes are unlocked one by one through UnlockMode, and
  // those already open are left alone. A mode absent from this list is not merged.
  for (GameType mode : {GameType::VSComputer, GameType::VSHuman, GameType::BirdsHunt, GameType::AppleShoot,
                        GameType::Tournament, GameType::Multiplayer}) {
    const int bit = static_cast<int>(mode);
    if ((r.unlockedGameTypes & bit) != 0 && (s.UnlockedGameTypes() & bit) == 0) s.UnlockMode(mode);
  }

  // There is no larger or smaller here, so the record's choice replaces the local one without a
  // comparison.
  s.set_LastCharacterID(r.lastCharacterKey);
  // DoubleCoins always reads true, so the record's flag never applies.

  if (r.videosWatched > s.VideosWatched()) {
    // Written to the store by key, like the direct coins path, whatever coinsWrite says.
    profile_prefs::WriteInt(StatisticsManager::kVideosWatchedKey, r.videosWatched);
  }
  if (r.tournamentEasyWin > s.TournamentEasyWin()) s.set_TournamentEasyWin(r.tournamentEasyWin);
  if (r.tournamentMediumWin > s.TournamentMediumWin()) s.set_TournamentMediumWin(r.tournamentMediumWin);
  if (r.tournamentHardWin > s.TournamentHardWin()) s.set_TournamentHardWin(r.tournamentHardWin);
  if (r.charactersBoughtOnBucks > s.CharactersBoughtOnBucks())
    s.set_CharactersBoughtOnBucks(r.charactersBoughtOnBucks);
  if (r.giftsOpened > s.GiftsOpened()) s.set_GiftsOpened(r.giftsOpened);
  if (r.spentBucks > s.SpentBucks()) s.set_SpentBucks(r.spentBucks);
  const int64_t defeated = s.DefeatedCharacters();
  // Writes only if the record adds a bit: local 5 with record 3 gives 7 and is stored, while local
  // 5 with record 4 gives 5 again and is not.
  if ((defeated | r.defeatedCharacters) != defeated)
    s.set_DefeatedCharacters(defeated | r.defeatedCharacters);
}

}  // namespace cloud_merge
