// The chest-tap overlay as the player meets it: taps at the drawn chest fill the bar, it latches
// once, asks for a video of the result chest's kind under a request of its own and pays exactly
// that chest; the Android side's timers and messages bring it up for every player alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/MessageRouter.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "services/AdSettings.h"
#include "services/AdTestSupport.h"
#include "services/AndroidTool.h"
#include "services/CheckTouch.h"
#include "services/ChestOverlayFixture.h"
#include "services/RegionalComponents.h"
#include "support/DrawnPress.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

class ChestOverlayTest : public ChestOverlayWorld {
 protected:
  void SetUp() override {
    ChestOverlayWorld::SetUp();
    ads_test::Host().Clear();
    paid = CheckTouch::OnChestPaid.Add([this] { ++chestsPaid; });
  }
  bool Shown() const { return CheckTouch::Instance() && CheckTouch::Instance()->gameObject()->activeSelf(); }
  int VideoRequests() const { return ads_test::CountOf(ads_test::HostCalls(), "GameVideo1:4"); }
  void Send(const std::string& method, const std::string& text) {
    engine::MessageRouter::Main().Send(std::string(AndroidTool::objName), method, text);
    engine.Step(kFrame);
  }

  int chestsPaid = 0;
  engine::Subscription paid;
};

TEST_F(ChestOverlayTest, QuickTapsFillTheBarAndPayTheChestItShowsOnce) {
  int closed = 0;
  CheckTouch::Show(true, [&] { ++closed; });
  engine.Step(kFrame);
  // Six taps at least; the bar loses a little in the frames between them.
  for (int tap = 0; tap < 6; ++tap) TapChest();
  EXPECT_FALSE(CheckTouch::Instance()->isGet);
  EXPECT_EQ(VideoRequests(), 0);
  TapChest();
  EXPECT_TRUE(CheckTouch::Instance()->isGet);
  EXPECT_EQ(VideoRequests(), 1);
  for (int tap = 0; tap < 4; ++tap) TapChest();  // latched: no second video, no second close
  EXPECT_EQ(VideoRequests(), 1);

  engine.StepFrames(70, kFrame);  // the video plays, the overlay closes a second after the bar filled
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(chestsPaid, 1);
  engine.StepFrames(120, kFrame);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(chestsPaid, 1);
}

TEST_F(ChestOverlayTest, TapsSpreadOutNeverGetThere) {
  CheckTouch::Show(true, nullptr);
  engine.Step(kFrame);
  for (int tap = 0; tap < 12; ++tap) {
    TapChest();
    engine.StepFrames(22, kFrame);  // 0.4 s between taps: the bar loses what a tap gives
  }
  EXPECT_FALSE(CheckTouch::Instance()->isGet);
  EXPECT_LT(CheckTouch::Instance()->slider, 0.2f);
  EXPECT_TRUE(Shown());
}

TEST_F(ChestOverlayTest, WithoutItsAdItLatchesOnceAndRequestsNoVideo) {
  Send("AdChestCallBack", "0");
  ASSERT_TRUE(Shown());
  EXPECT_FALSE(CheckTouch::Instance()->useAd);
  int closed = 0;
  CheckTouch::Show(true, [&] { ++closed; });  // already showing: nothing changes
  EXPECT_FALSE(CheckTouch::Instance()->useAd);
  for (int tap = 0; tap < 9; ++tap) TapChest();
  engine.StepFrames(90, kFrame);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(VideoRequests(), 0);
  EXPECT_EQ(chestsPaid, 0);

  CheckTouch::Show(false, [&] { ++closed; });  // shown again: a fresh bar
  EXPECT_EQ(CheckTouch::Instance()->slider, 0.0f);
  for (int tap = 0; tap < 9; ++tap) TapChest();
  engine.StepFrames(90, kFrame);
  EXPECT_EQ(closed, 1);
}

TEST_F(ChestOverlayTest, TheResultScreensVideoAndTheOverlaysArePaidApart) {
  AdSettings::Instance()->desktopVideoSeconds = 0.2f;
  int resultKeys = 0;
  AdRequest result = AndroidTool::CallAdEvent(AndroidToolEnum::ResultChest, [&](bool w) { resultKeys += w; });
  CheckTouch::Show(true, nullptr);
  for (int tap = 0; tap < 3; ++tap) TapChest();  // the result screen's video covers the chest
  EXPECT_EQ(CheckTouch::Instance()->slider, 0.0f);
  engine.StepFrames(12, kFrame);
  EXPECT_EQ(resultKeys, 1);
  for (int tap = 0; tap < 7; ++tap) TapChest();
  engine.StepFrames(60, kFrame);
  EXPECT_EQ(resultKeys, 1);
  EXPECT_EQ(chestsPaid, 1);
}

TEST_F(ChestOverlayTest, ItAppearsForEveryPlayerWhereverTheyAre) {
  AndroidTool* tool = AndroidTool::single();
  tool->ShieldAddress = true;
  engine::GameObject::Create("Scene")->AddComponent<GameStart>();
  engine.Step(kFrame);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(CheckTouch::Instance()->useAd);
}

TEST_F(ChestOverlayTest, TheAndroidSidesTimersBringTheOverlayAndTheNativeAd) {
  AndroidTool* tool = AndroidTool::single();
  Send("AdZiTanChestCallBack", "1");
  Send("AdZiTanYuanShengCallBack", "1");
  engine.StepFrames(29 * 60, kFrame);
  EXPECT_EQ(ads_test::CountOf(ads_test::HostCalls(), "ChaPing"), 0);
  engine.StepFrames(2 * 60, kFrame);
  EXPECT_EQ(ads_test::CountOf(ads_test::HostCalls(), "ChaPing"), 1);
  EXPECT_EQ(ads_test::CountOf(ads_test::HostCalls(), "ShowBanner"), 1);
  EXPECT_FALSE(Shown());
  tool->ShieldAddress = true;  // shields the banner, never the overlay
  engine.StepFrames(30 * 60, kFrame);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(ads_test::CountOf(ads_test::HostCalls(), "ChaPing"), 2);
  EXPECT_EQ(ads_test::CountOf(ads_test::HostCalls(), "ShowBanner"), 1);
  Send("AdZiTanChestCallBack", "0");
  EXPECT_FALSE(tool->useZiTanChest);
}

TEST_F(ChestOverlayTest, Snapshot) {
  CheckTouch::Show(true, nullptr);
  engine.StepFrames(20, kFrame);
  TapChest();
  TapChest();
  TapChest();
  const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
  const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / "chest_tap_overlay.png";
  EXPECT_TRUE(view.render->SaveFramePNG(file));
  std::printf("Snapshot: %s\n", file.string().c_str());
  const engine::Rect bar = CheckTouch::Instance()->BarRect();
  const engine::Color32 filled =
      view.Pixel(static_cast<int>(bar.x + 6), static_cast<int>(kH - bar.y - bar.height / 2));
  EXPECT_GT(filled.g, 150);  // the bar shows the taps
}

}  // namespace
