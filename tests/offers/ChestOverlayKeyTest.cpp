// The chest-tap overlay's chest, paid: taps at the drawn chest fill the bar, the video of the
// result chest's kind plays, and watching it gives one key and counts one video; a skipped video
// gives nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "offers/RouletteManager.h"
#include "profile/StatisticsManager.h"
#include "services/AdSettings.h"
#include "services/AndroidTool.h"
#include "services/CheckTouch.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kW = 800, kH = 480;

class ChestOverlayKeyTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::PlatformSystem>();
    engine.AddSystem<engine::InputSystem>(false);
    view = testing_support::MakePixelView(engine, kW, kH);
    engine.AddSystem<engine::ImmediateGui>();
    engine::Screen::SetSize(kW, kH);
    AdSettings::Instance()->desktopVideoAvailable = true;
    AdSettings::Instance()->desktopVideoSeconds = 0.5f;
    (void)AndroidTool::single();
    stats = engine::GameObject::Create("Statistics")->AddComponent<StatisticsManager>();
    engine::GameObject::Create("RouletteManager")->AddComponent<RouletteManager>();
  }
  // Quick taps at the chest where it is drawn (screen positions count from the bottom-left).
  void TapChest(int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      const engine::Rect r = CheckTouch::Instance()->ChestRect();
      const engine::Vector2 at{r.x + r.width / 2, kH - (r.y + r.height / 2)};
      engine::Input::InjectTouchDown(0, at);
      engine.Step(kFrame);
      engine::Input::InjectTouchUp(0, at);
      engine.Step(kFrame);
    }
  }

  testing_support::PixelView view;
  StatisticsManager* stats = nullptr;
};

TEST_F(ChestOverlayKeyTest, AWatchedVideoGivesOneKeyAndCountsOneVideo) {
  RouletteManager::set_KeysCount(1);
  const int videosBefore = stats->VideosWatched();
  CheckTouch::Show(true, nullptr);
  engine.Step(kFrame);
  TapChest(12);  // the bar fills and latches; the later taps change nothing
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
    TapChest(12);
    engine.StepFrames(120, kFrame);
    EXPECT_FALSE(CheckTouch::Instance()->gameObject()->activeSelf());
    EXPECT_EQ(RouletteManager::KeysCount(), 0);
  }
}

}  // namespace
