/*
 * Checks the player's persistent statistics: the coin wallet, match counters with the game modes
 * they unlock, dates, play time, and the gifts and achievements that counters trigger. Tests write
 * through the setters, or put raw values straight into CustomPlayerPrefs to imitate an old or
 * damaged profile, then read the getters, stored keys, events, sounds and log. Setters can do more
 * than store: the match count re-evaluates mode unlocks, and the online-win count can grant a
 * character. The order of writes therefore matters, and time moves through the fixture's clock.
 */
#include "profile/StatisticsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string_view>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "offers/GiftManager.h"
#include "profile/ProfilePrefs.h"
#include "services/SuperSonicManager.h"

namespace {

class StatisticsManagerTest : public ProfileTest {};

// The value is cut to a multiple of five towards zero and then doubled: 9 becomes 5 and pays 10,
// -7 becomes -5 and takes 10, and 4 becomes 0.
TEST_F(StatisticsManagerTest, AddCoinsRoundsDownToFivesAndDoubles) {
  struct Case {
    int value;
    int awarded;
  };
  const Case cases[] = {{4, 0},   {5, 10}, {7, 10},   {9, 10},   {10, 20},
                        {25, 50}, {-4, 0}, {-7, -10}, {-25, -50}};
  for (const Case& c : cases) {
    // The balance is written to its key directly, so the seeding does not go through the wallet's
    // setter.
    CustomPlayerPrefs::SetInt(StatisticsManager::kCoinsKey, 100, true);
    stats->GameManager_OnGameStart();  // clears the coins of the last game
    ASSERT_EQ(stats->CoinsFromLastGame(), 0);
    std::vector<int> changes;
    // Subscribed after the seeding, and the sounds are cleared next, so what is counted below
    // comes from AddCoins alone. An award of 0 must cause neither an event nor a sound.
    engine::Subscription s = StatisticsManager::OnCoinsChanged.Add([&](int v) { changes.push_back(v); });
    ClearSounds();

    stats->AddCoins(c.value);

    EXPECT_EQ(stats->Coins(), 100 + c.awarded) << c.value;
    EXPECT_EQ(stats->CoinsFromLastGame(), c.awarded) << c.value;
    EXPECT_EQ(changes.size(), c.awarded == 0 ? 0u : 1u) << c.value;
    EXPECT_EQ(Count("coins_changing"), c.awarded == 0 ? 0 : 1) << c.value;
  }
}

TEST_F(StatisticsManagerTest, AwardsAccumulateInCoinsFromLastGameUntilTheNextGameStarts) {
  stats->AddCoins(25);
  stats->AddCoins(12);
  // 25 pays 50, and 12 is cut to 10 and pays 20, which makes 70. Spending 30 lowers the balance to
  // 40 but leaves the sum of awards as it was.
  EXPECT_EQ(stats->CoinsFromLastGame(), 70);
  stats->DecreaseCoins(30);  // spending is no award
  EXPECT_EQ(stats->CoinsFromLastGame(), 70);
  EXPECT_EQ(stats->Coins(), 40);
  stats->GameManager_OnGameStart();
  EXPECT_EQ(stats->CoinsFromLastGame(), 0);
  EXPECT_EQ(stats->Coins(), 40);
}

TEST_F(StatisticsManagerTest, HugeAwardsSaturateInsteadOfWrapping) {
  CustomPlayerPrefs::SetInt(StatisticsManager::kCoinsKey, INT_MAX - 5, true);
  // Doubling this value does not fit an int, and the balance is only 5 below the limit, so both
  // the award and the addition have to saturate.
  stats->AddCoins(INT_MAX);
  EXPECT_EQ(stats->Coins(), INT_MAX);
  // INT_MIN has no positive counterpart in an int, so a plain negation would overflow. Taking away
  // a negative amount raises the balance, which stays at its limit.
  stats->DecreaseCoins(INT_MIN);
  EXPECT_EQ(stats->Coins(), INT_MAX);
}

TEST_F(StatisticsManagerTest, CoinsSetterSkipsUnchangedClampsAndAnnounces) {
  std::vector<int> changes;
  engine::Subscription s = StatisticsManager::OnCoinsChanged.Add([&](int v) { changes.push_back(v); });

  stats->set_Coins(0);  // unchanged
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(CustomPlayerPrefs::HasKey(StatisticsManager::kCoinsKey));
  EXPECT_EQ(Count("coins_changing"), 0);

  // The no-change test looks at the request before clamping.
  stats->set_Coins(-3);
  // -3 differs from the stored 0, so the setter goes on, clamps to 0, writes the key, plays the
  // sound and announces 0 although the balance has not moved.
  EXPECT_EQ(changes, std::vector<int>{0});
  EXPECT_TRUE(CustomPlayerPrefs::HasKey(StatisticsManager::kCoinsKey));
  EXPECT_EQ(Count("coins_changing"), 1);

  stats->set_Coins(20);
  stats->set_Coins(-5);
  EXPECT_EQ(stats->Coins(), 0);
  EXPECT_EQ(changes, (std::vector<int>{0, 20, 0}));

  stats->set_Coins(30);
  // 30 - 50 would be -20; spending more than the balance leaves 0, not a debt.
  stats->DecreaseCoins(50);
  EXPECT_EQ(stats->Coins(), 0);
}

TEST_F(StatisticsManagerTest, ScoreIsNotStoredAndAnnouncesEveryWrite) {
  std::vector<int> scores;
  engine::Subscription s = StatisticsManager::OnScoreChanged.Add([&](int v) { scores.push_back(v); });
  stats->set_Score(3);
  // Unlike the wallet, the score has no test for an unchanged value, so the second 3 is announced
  // again, and the reset announces its 0.
  stats->set_Score(3);
  stats->ResetStatistics();
  EXPECT_EQ(scores, (std::vector<int>{3, 3, 0}));
  EXPECT_EQ(stats->Score(), 0);
}

TEST_F(StatisticsManagerTest, FreshProfileHasOnlyVersusComputerWithoutWriting) {
  EXPECT_TRUE(stats->IsUnlockedMode(GameType::VSComputer));
  for (GameType mode : {GameType::VSHuman, GameType::BirdsHunt, GameType::AppleShoot, GameType::Tournament,
                        GameType::Multiplayer}) {
    EXPECT_FALSE(stats->IsUnlockedMode(mode));
  }
  // Asking about modes must not store the default mask, so a fresh profile still has no key after
  // six questions.
  EXPECT_FALSE(CustomPlayerPrefs::HasKey(StatisticsManager::kUnlockedGameTypesKey));
}

// Finished matches with the default borders: wins (and bird-hunt or apple matches) count; losses and
// matches against a second person do not; the tournament counts wins plus versus-human matches.
TEST_F(StatisticsManagerTest, UnlockBorders) {
  struct Case {
    const char* what;
    int wins, loses, vsHuman, otherMatches;
    int expectedBits;
  };
  const Case cases[] = {
      {"6 wins", 6, 0, 0, 0, 1},
      {"7 wins unlock bird hunt", 7, 0, 0, 0, 1 | 4},
      {"7 bird-hunt or apple matches", 0, 0, 0, 7, 1 | 4},
      {"7 wins and a loss", 7, 1, 0, 0, 1 | 4},
      {"6 wins and a loss", 6, 1, 0, 0, 1},
      {"6 wins and 5 versus-human matches", 6, 0, 5, 0, 1},
      {"10 wins unlock apple shoot", 10, 0, 0, 0, 1 | 4 | 8},
      {"15 wins unlock versus human", 15, 0, 0, 0, 1 | 2 | 4 | 8},
      {"19 wins", 19, 0, 0, 0, 1 | 2 | 4 | 8},
      {"15 wins and 5 versus-human matches: tournament", 15, 0, 5, 0, 1 | 2 | 4 | 8 | 16},
      {"20 wins: tournament", 20, 0, 0, 0, 1 | 2 | 4 | 8 | 16},
      {"30 wins: the multiplayer bit, never unlocked", 30, 0, 0, 0, 1 | 2 | 4 | 8 | 16 | 32},
  };
  for (const Case& c : cases) {
    // Unlocked modes are stored, so without clearing the store the bird-hunt bit from one case
    // would still be set in the later case of 6 wins and a loss.
    engine::PlayerPrefs::DeleteAll();
    stats->set_WinsCount(c.wins);
    stats->set_LosesCount(c.loses);
    stats->set_MatchesCountVSHuman(c.vsHuman);
    // Written last because this setter re-evaluates the borders from the other counters. For 6
    // wins and a loss the total is 7; without the loss already stored, it would look like 7
    // counting matches and unlock bird hunt.
    stats->set_MathesCount(c.wins + c.loses + c.vsHuman + c.otherMatches);
    EXPECT_EQ(stats->UnlockedGameTypes(), c.expectedBits) << c.what;
    // The stored bit alone does not open multiplayer: at 30 wins the mask contains 32, and the
    // mode still reads as locked.
    EXPECT_FALSE(stats->IsUnlockedMode(GameType::Multiplayer)) << c.what;
  }
}

TEST_F(StatisticsManagerTest, EachUnlockAsksTheMenuForItsEffectEvenForMultiplayer) {
  for (int match = 1; match <= 33; ++match) {
    stats->set_WinsCount(match);
    stats->set_MathesCount(match);
    if (match == 7) {
      EXPECT_EQ(UnlockEffects(), std::vector<GameType>{GameType::BirdsHunt});
    }
  }
  // The effects are listed in the order of the mode bits, not of time: versus human unlocks at 15
  // wins, after bird hunt at 7, yet stands first. Matches beyond a border do not ask for the
  // effect again.
  EXPECT_EQ(UnlockEffects(), (std::vector<GameType>{GameType::VSHuman, GameType::BirdsHunt, GameType::AppleShoot,
                                                    GameType::Tournament, GameType::Multiplayer}));
}

TEST_F(StatisticsManagerTest, BordersAreSettings) {
  const StatisticsManager::UnlockSettings defaults;
  EXPECT_EQ(defaults.defaultUnlockedGameType, 1);
  EXPECT_EQ(defaults.vsHumanUnlockBorder, 15);
  EXPECT_EQ(defaults.birdsHuntUnlockBorder, 7);
  EXPECT_EQ(defaults.appleShootUnlockBorder, 10);
  EXPECT_EQ(defaults.tournamentUnlockBorder, 20);
  EXPECT_EQ(defaults.multiplayerUnlockBorder, 30);
  stats->unlockSettings.birdsHuntUnlockBorder = 2;
  // The default mask serves as the starting set, so versus human is open before any match is
  // finished.
  stats->unlockSettings.defaultUnlockedGameType = 1 | 2;
  EXPECT_TRUE(stats->IsUnlockedMode(GameType::VSHuman));
  stats->set_MathesCount(2);
  EXPECT_TRUE(stats->IsUnlockedMode(GameType::BirdsHunt));
  // Unlocking bird hunt stores the new bit together with the defaults: 1 + 2 + 4.
  EXPECT_EQ(CustomPlayerPrefs::GetInt(StatisticsManager::kUnlockedGameTypesKey), 1 | 2 | 4);
}

TEST_F(StatisticsManagerTest, DefeatedCharactersReadTheOlderKeyUntilTheFirstWrite) {
  CustomPlayerPrefs::SetInt(StatisticsManager::kDefeatedCharactersOldKey, 5);
  EXPECT_EQ(stats->DefeatedCharacters(), 5);
  // This value needs more than 32 bits, so the newer key holds it as decimal text. Once that key
  // exists it wins over the 5 still under the older one.
  stats->set_DefeatedCharacters(int64_t{1} << 40);
  EXPECT_EQ(CustomPlayerPrefs::GetString(StatisticsManager::kDefeatedCharactersKey), "1099511627776");
  EXPECT_EQ(stats->DefeatedCharacters(), int64_t{1} << 40);
  // With every bit set, the mask must come back from its text form as -1 and not be taken for a
  // missing or invalid value.
  stats->set_DefeatedCharacters(-1);
  EXPECT_EQ(stats->DefeatedCharacters(), -1);
}

TEST_F(StatisticsManagerTest, CorruptStoredValuesReadAsDefaultsAndAreLogged) {
  engine::LogCapture log;
  CustomPlayerPrefs::SetString(StatisticsManager::kCoinsKey, "lots");
  CustomPlayerPrefs::SetString(StatisticsManager::kWinsCountKey, "x");
  CustomPlayerPrefs::SetString(StatisticsManager::kTotalDamageAppliedKey, "y");
  // Leading digits are not enough: the whole text has to be a number, so this reads as 0 and not
  // as 12.
  CustomPlayerPrefs::SetString(StatisticsManager::kDefeatedCharactersKey, "12abc");
  CustomPlayerPrefs::SetString(StatisticsManager::kTotalGameTimeKey, "soon");
  CustomPlayerPrefs::SetInt(StatisticsManager::kBirdsKilledKey, 12);

  EXPECT_EQ(stats->Coins(), 0);
  EXPECT_EQ(stats->WinsCount(), 0);
  EXPECT_EQ(stats->TotalDamageApplied(), 0.0f);
  EXPECT_EQ(stats->DefeatedCharacters(), 0);
  EXPECT_EQ(stats->TotalGameTime(), engine::TimeSpan::Zero());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Coins' is not a whole number"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "defeated_characters_64"));
  // At least one error for each of the five damaged keys.
  EXPECT_GE(log.Count(engine::LogLevel::Error), 5);
  EXPECT_EQ(stats->BirdsKilled(), 12);  // the rest of the profile is untouched

  stats->AddCoins(10);  // the wallet works again from the default
  EXPECT_EQ(stats->Coins(), 20);
}

// Stored counters out of their range (an edited or damaged profile) read as the nearest bound with
// one warning, and the store keeps the bound; increments and sums of counters then never overflow.
TEST_F(StatisticsManagerTest, StoredCountsOutOfRangeReadAsTheNearestBoundOnce) {
  struct Case {
    int stored;
    int read;
  };
  const Case cases[] = {{INT_MAX, profile_prefs::kMaxCount},
                        {profile_prefs::kMaxCount + 1, profile_prefs::kMaxCount},
                        {profile_prefs::kMaxCount, profile_prefs::kMaxCount},
                        {-1, 0},
                        {INT_MIN, 0},
                        {7, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    for (std::string_view key : StatisticsManager::kCountKeys) CustomPlayerPrefs::SetInt(key, c.stored);
    // The capture starts after the seeding, so it counts only what the reads report. The first
    // read logs the warning and stores the bound; the second then finds a valid value and stays
    // silent.
    engine::LogCapture log;
    EXPECT_EQ(stats->WinsCount(), c.read);
    EXPECT_EQ(stats->WinsCount(), c.read);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.read == c.stored ? 0 : 1);
    if (c.read != c.stored) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'wins_count'"));
    }
    // The scene start brings every stored count within range, and the next save keeps it so.
    stats->Start();
    // The fallback of -5 lies outside the valid range, so a missing key fails here instead of
    // passing as a count of 0.
    for (std::string_view key : StatisticsManager::kCountKeys)
      EXPECT_EQ(CustomPlayerPrefs::GetInt(key, -5), c.read) << key;
    // Increments saturate.
    stats->set_WinsCount(stats->WinsCount() + 1);
    // A count already at the maximum stays there, while 7 becomes 8 and a repaired 0 becomes 1.
    EXPECT_EQ(stats->WinsCount(), std::min(c.read + 1, profile_prefs::kMaxCount));
    EXPECT_GE(stats->WinsCount() + stats->MatchesCountVSHuman(), 0) << "the floor's sum does not overflow";
  }
  // The wallet has the same lower bound as the counters but not their upper one, so INT_MAX is a
  // legal balance.
  CustomPlayerPrefs::SetInt(StatisticsManager::kCoinsKey, -1);
  EXPECT_EQ(stats->Coins(), 0);
  CustomPlayerPrefs::SetInt(StatisticsManager::kCoinsKey, INT_MAX);
  EXPECT_EQ(stats->Coins(), INT_MAX) << "the wallet may use the whole positive range";
}

TEST_F(StatisticsManagerTest, ValuesSurviveAReloadOfTheStore) {
  stats->AddCoins(55);
  stats->set_BirdsKilled(3);
  stats->set_TotalDamageApplied(12.5f);
  stats->set_LastCharacterID("com.velaquintor.fletchgard.iap.thor");
  stats->set_DefeatedCharacters(6);
  ReloadStore();
  EXPECT_EQ(stats->Coins(), 110);
  EXPECT_EQ(stats->BirdsKilled(), 3);
  // Exact comparison works because 12.5 has an exact binary representation.
  EXPECT_EQ(stats->TotalDamageApplied(), 12.5f);
  EXPECT_EQ(stats->LastCharacterID(), "com.velaquintor.fletchgard.iap.thor");
  EXPECT_EQ(stats->DefeatedCharacters(), 6);
}

TEST_F(StatisticsManagerTest, DatesOfAFreshProfile) {
  EXPECT_EQ(stats->DaysSinceLastFirstWin(), 2);
  // With no win stored, the date defaults to two days before now. Exact equality relies on the
  // fixture's clock standing still between the two readings.
  EXPECT_EQ(stats->LastWinDate(), engine::DateTime::Now().AddDays(-2));
  EXPECT_FALSE(CustomPlayerPrefs::HasKey(StatisticsManager::kFirstLaunchTimeKey));
  // The first read stores the current time as the launch date. Later reads must return that stored
  // date even after the clock has moved.
  const engine::DateTime first = stats->FirstLaunchTime();
  EXPECT_TRUE(CustomPlayerPrefs::HasKey(StatisticsManager::kFirstLaunchTimeKey));
  world.AdvanceClock(3 * engine::TimeSpan::TicksPerDay + engine::TimeSpan::TicksPerHour);
  EXPECT_EQ(stats->FirstLaunchTime(), first);
  // Three days and one hour count as 3, since only whole days are reported.
  EXPECT_EQ(stats->DaysSinceFirstLaunch(), 3);
}

TEST_F(StatisticsManagerTest, WinsCountStoresTheWinDate) {
  world.AdvanceClock(engine::TimeSpan::TicksPerHour);
  stats->set_WinsCount(1);  // with no notification manager in the scene nothing is rescheduled
  EXPECT_EQ(stats->LastWinDate(), engine::DateTime::Now());
}

TEST_F(StatisticsManagerTest, SessionCountWritesOnlyOnChange) {
  // A missing count reads as 0, so writing 0 is no change and creates no key.
  stats->set_TotalSeesionCount(0);
  EXPECT_FALSE(CustomPlayerPrefs::HasKey(StatisticsManager::TOTAOL_SESSION_COUNT));
  stats->set_TotalSeesionCount(1);
  EXPECT_EQ(stats->TotalSeesionCount(), 1);
}

TEST_F(StatisticsManagerTest, DoubleCoinsAlwaysReadsTrue) {
  stats->set_DoubleCoins(false);
  // The setter stores its argument, but the getter does not follow it.
  EXPECT_TRUE(stats->DoubleCoins());
  EXPECT_TRUE(CustomPlayerPrefs::HasKey(StatisticsManager::kDoubleCoinsKey));
}

TEST_F(StatisticsManagerTest, PlayTimeAddsTheSessionWhenPausedAndIsStoredAsTicks) {
  engine.Step(1.0f / 60);  // Start: the session begins now
  world.AdvanceClock(90 * engine::TimeSpan::TicksPerSecond);
  // Pausing adds the 90 seconds since the session began to the stored total, and resuming begins a
  // new session. The 600 seconds away are therefore left out, and 90 + 30 gives two minutes.
  stats->OnApplicationPause(true);
  EXPECT_EQ(stats->TotalGameTime(), engine::TimeSpan(0, 1, 30));
  EXPECT_EQ(CustomPlayerPrefs::GetString(StatisticsManager::kTotalGameTimeKey),
            std::to_string(90 * engine::TimeSpan::TicksPerSecond));
  world.AdvanceClock(600 * engine::TimeSpan::TicksPerSecond);  // away from the game
  stats->OnApplicationPause(false);
  world.AdvanceClock(30 * engine::TimeSpan::TicksPerSecond);
  stats->OnApplicationPause(true);
  EXPECT_EQ(stats->TotalGameTime(), engine::TimeSpan(0, 2, 0));

  world.AdvanceClock(-engine::TimeSpan::TicksPerHour);  // the clock went back
  // An hour back puts now before the start of the session; the negative span is reported as zero
  // so that it cannot reduce the play time.
  EXPECT_EQ(stats->GameTime(), engine::TimeSpan::Zero());
}

TEST_F(StatisticsManagerTest, WatchedVideosOpenTheVideoGiftCharacterOnce) {
  ShopItemCharacter* alien = shop->CharacterByID("alien");
  ASSERT_NE(alien, nullptr);
  std::vector<ShopItemCharacter*> opened;
  auto* gifts = engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
  gifts->videoGiftCharacter = alien;
  engine::Subscription announced =
      GiftManager::OnSpecialGiftCharacterOpen.Add([&](ShopItemCharacter& c) { opened.push_back(&c); });
  engine::Event<bool>& videoFinished = SuperSonicManager::OnVideoFinish;  // the ad facade's news

  // A video that was not watched to the end does not count. Of the finished ones, 14 are too few
  // and the 15th opens the gift.
  videoFinished.Invoke(false);
  EXPECT_EQ(stats->VideosWatched(), 0);
  for (int i = 0; i < 14; ++i) videoFinished.Invoke(true);
  EXPECT_TRUE(opened.empty());
  videoFinished.Invoke(true);
  EXPECT_EQ(opened, std::vector<ShopItemCharacter*>{alien});
  EXPECT_TRUE(alien->Bought());
  videoFinished.Invoke(true);
  // Neither a 16th video nor a change of the match count may open the gift a second time.
  stats->set_MathesCount(1);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(StatisticsManagerTest, OnlineWinsOpenTheMultiplayerGiftCharacter) {
  ShopItemCharacter* claus = shop->CharacterByID("claus");
  ASSERT_NE(claus, nullptr);
  stats->set_MatchesWinsMultiplayer(10);  // no gift manager: nothing to grant
  EXPECT_FALSE(claus->Bought());
  auto* gifts = engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
  gifts->multiplayerGiftCharacter = claus;
  // The earlier 10 was stored without a grant. Going back to 9 shows that this value is still too
  // low, and the next write of 10 grants because the check runs when the count is written.
  stats->set_MatchesWinsMultiplayer(9);
  EXPECT_FALSE(claus->Bought());
  stats->set_MatchesWinsMultiplayer(10);
  EXPECT_TRUE(claus->Bought());
  EXPECT_EQ(gifts->LastOpenedSpecialGiftCharacter(), claus);
}

TEST_F(StatisticsManagerTest, OpenedChestsReportComeBack) {
  stats->set_OpenedChestsCount(4);
  EXPECT_TRUE(achievements->QueueAhievements().empty());
  stats->set_OpenedChestsCount(5);
  // The border is 5: four chests queue nothing, and the fifth queues one report that carries the
  // count itself.
  ASSERT_EQ(achievements->QueueAhievements().size(), 1u);
  EXPECT_EQ(achievements->QueueAhievements().front().type, MicroachievementType::ComeBack);
  EXPECT_EQ(achievements->QueueAhievements().front().currentValue, 5);
}

}  // namespace
