// What the offers take from the main scene's start: the forced-timer flag, and the modes open
// from the first launch, which the game manager reads and writes on the statistics.
#include <gtest/gtest.h>

#include "OffersFixture.h"

namespace {

TEST_F(OffersTest, TheSceneStartSetsTheForcedTimerFlag) {
  GameManager* game = GameManager::InstanceIfExist();
  ASSERT_NE(game, nullptr);
  engine.StepFrames(1, 0.02f);
  EXPECT_FALSE(proposals->IsNeedShowForcedTimerPopup);
  game->SceneStart();
  EXPECT_TRUE(proposals->IsNeedShowForcedTimerPopup);
}

TEST_F(OffersTest, TheModesOpenFromTheFirstLaunchAreTheStatisticsOnes) {
  GameManager* game = GameManager::InstanceIfExist();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->DefaultUnlockedGameType(), static_cast<int>(GameType::VSComputer));
  EXPECT_FALSE(stats->IsUnlockedMode(GameType::VSHuman));
  game->set_DefaultUnlockedGameType(static_cast<int>(GameType::VSComputer) | static_cast<int>(GameType::VSHuman));
  EXPECT_EQ(stats->unlockSettings.defaultUnlockedGameType, 3);
  EXPECT_TRUE(stats->IsUnlockedMode(GameType::VSHuman)) << "a fresh profile opens with both";
}

}  // namespace
