// Computer-vs-computer duels of the game's own scene and content, played headless on the manual
// clock: a match is a function of its seed, and a short seeded batch plays as recorded.
//
// Re-recording the batch after an intended change of play:
//   THROWDOWN_RECORD_GOLDEN=1 build/test/tests/test_app --gtest_filter='*Golden*'
// rewrites tests/app/golden/duels.txt; then check that the Release build passes with it too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DuelScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferencesStore.h"
#include "profile/StatisticsManager.h"
#include "support/TestWorld.h"

namespace {

constexpr std::uint32_t kSeed = 20;
constexpr float kStep = 0.02f;
const char* const kGoldenFile = THROWDOWN_SOURCE_DIR "/tests/app/golden/duels.txt";

// Duels in a world of their own (a fresh profile each time), one physics step a frame, each
// stopped after `seconds` of game time unless it ended before.
std::vector<DuelMatchResult> PlayDuels(std::uint32_t seed, int matches, float seconds, int wins = 0) {
  testing_support::TestWorld world;
  // The profile's wins choose the terrain: more wins, higher hills between the fighters.
  if (wins > 0) engine::PlayerPrefs::SetInt(StatisticsManager::kWinsCountKey, wins);
  engine::AudioDevice::OpenSilent();
  world.engine().AddSystem<engine::PhysicsWorld>();
  world.engine().AddSystem<engine::AudioSystem>();
  engine::Time::set_fixedDeltaTime(kStep);
  DuelDirector* director =
      BuildDuelScene({.seed = seed, .autoPlayFirst = true, .matches = matches, .hud = false});
  director->gameTimeLimit = seconds;
  const int maxSteps = static_cast<int>(seconds / kStep + 100) * matches;
  for (int i = 0; i < maxSteps && !director->Done(); ++i) world.engine().Step(kStep);
  return director->Results();
}

// Generous: the default fighters' duels take two to four minutes of game time.
constexpr float kWholeMatch = 900;

TEST(DuelTest, DuelsPlayToAWinnerAndTheSameSeedPlaysTheSameMatch) {
  const std::vector<DuelMatchResult> once = PlayDuels(kSeed, 2, kWholeMatch);
  ASSERT_EQ(once.size(), 2u);
  for (const DuelMatchResult& r : once) {
    EXPECT_TRUE(r.finished) << r.Line();
    EXPECT_NE(r.winner, -1) << r.Line();
    EXPECT_GE(r.turns, 2) << r.Line();  // the computer's turn and the auto-player's
    EXPECT_EQ(r.watchdogTurns, 0) << r.Line();
    EXPECT_NE(r.first, r.second) << r.Line();
  }
  const std::vector<DuelMatchResult> again = PlayDuels(kSeed, 1, kWholeMatch);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].winner, once[0].winner);
  EXPECT_EQ(again[0].turns, once[0].turns);
  EXPECT_EQ(again[0].poseHash, once[0].poseHash);
  EXPECT_EQ(again[0].Line(), once[0].Line());
  // The next seed is another match.
  EXPECT_NE(once[1].poseHash, once[0].poseHash);
}

TEST(DuelTest, DuelsOnTheHighestTerrainPlayToAWinner) {
  // A profile past the last floor setting's wins: the highest hills. These seeds once put the first
  // fighter inside a hill, off the end of a terrain strip too short for its standing place.
  for (const std::uint32_t seed : {2u, 11u}) {
    const std::vector<DuelMatchResult> played = PlayDuels(seed, 1, kWholeMatch, 30);
    ASSERT_EQ(played.size(), 1u);
    const DuelMatchResult& r = played[0];
    EXPECT_TRUE(r.finished) << r.Line();
    EXPECT_NE(r.winner, -1) << r.Line();
    EXPECT_EQ(r.watchdogTurns, 0) << r.Line();
  }
}

TEST(DuelTest, AGoldenBatchPlaysAsRecorded) {
  std::ostringstream played;
  for (const DuelMatchResult& r : PlayDuels(kSeed, 3, 30)) played << r.Line() << '\n';
  if (std::getenv("THROWDOWN_RECORD_GOLDEN")) {
    std::ofstream(kGoldenFile) << played.str();
    GTEST_SKIP() << "recorded " << kGoldenFile;
  }
  std::ifstream in(kGoldenFile);
  ASSERT_TRUE(in) << kGoldenFile;
  std::ostringstream recorded;
  recorded << in.rdbuf();
  EXPECT_EQ(played.str(), recorded.str()) << "the play changed; re-record it as this file's head says";
}

}  // namespace
