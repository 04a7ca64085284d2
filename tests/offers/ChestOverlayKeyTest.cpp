// The chest-tap overlay's chest, paid: taps at the drawn chest fill the bar, the video of the
// result chest's kind plays, and watching it gives one key and counts one video; a skipped video
// gives nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "offers/RouletteManager.h"
#include "profile/StatisticsManager.h"
#include "services/AdSettings.h"
#include "services/CheckTouch.h"
#include "services/ChestOverlayFixture.h"

namespace {

class ChestOverlayKeyTest : public ChestOverlayWorld {
 protected:
  void SetUp() override {
    ChestOverlayWorld::SetUp();
    stats = engine::GameObject::Create("Statistics")->AddComponent<StatisticsManager>();
    engine::GameObject::Create("RouletteManager")->AddComponent<RouletteManager>();
  }
  void QuickTaps(int taps) {
    for (int tap = 0; tap < taps; ++tap) TapChest();
  }

  StatisticsManager* stats = nullptr;
};

TEST_F(ChestOverlayKeyTest, AWatchedVideoGivesOneKeyAndCountsOneVideo) {
  RouletteManager::set_KeysCount(1);
  const int videosBefore = stats->VideosWatched();
  CheckTouch::Show(true, nullptr);
  engine.Step(kFrame);
  QuickTaps(12);  // the bar fills and latches; the later taps change nothing
  EXPECT_EQ(RouletteManager::KeysCount(), 1);  // not before the video is watched
  engine.StepFrames(90, kFrame);
  EXPECT_EQ(RouletteManager::KeysCount(), 2);
  EXPECT_EQ(stats->VideosWatched(), videosBefore + 1);
  engine.StepFrames(120, kFrame);
  EXPECT_EQ(RouletteManager::KeysCount(), 2);
}

TEST_F(ChestOverlayKeyTest, NoVideoNoKey) {
  struct Case {
    const char* name;
    bool useAd, videoAvailable;
  };
  for (const Case& c : {Case{"shown without its ad", false, true}, Case{"no video to show", true, false}}) {
    SCOPED_TRACE(c.name);
    RouletteManager::set_KeysCount(0);
    AdSettings::Instance()->desktopVideoAvailable = c.videoAvailable;
    CheckTouch::Show(c.useAd, nullptr);
    engine.Step(kFrame);
    QuickTaps(12);
    engine.StepFrames(120, kFrame);
    EXPECT_FALSE(CheckTouch::Instance()->gameObject()->activeSelf());
    EXPECT_EQ(RouletteManager::KeysCount(), 0);
  }
}

}  // namespace
