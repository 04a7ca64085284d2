// The SDK test panels, created by the test (nothing in the game does): masked keys, the banner
// row's one label at a time, their buttons pressed where they are drawn; and the image tester.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "services/AdNetworks.h"
#include "services/SdkTestPanels.h"
#include "support/DrawnPress.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// The drawn frame and the Screen both take this size, so a pixel position means the same in each.
constexpr int kW = 600, kH = 1000;

class SdkPanelsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::InputSystem>(false);
    view = testing_support::MakePixelView(engine, kW, kH);
    engine.AddSystem<engine::ImmediateGui>();
    engine::Screen::SetSize(kW, kH);
  }
  // Presses the middle of a panel row by finger. Rows are measured from the top and touches from
  // the bottom, so y is flipped: a row centred 610 pixels down is touched at 1000 - 610 = 390. One
  // frame is stepped with the finger down and two after it lifts, so labels read afterwards come
  // from a redrawn panel.
  void Click(float rowY) {
    const engine::Rect r = PanelRow(rowY);
    const engine::Vector2 at{r.x + r.width / 2, kH - (r.y + r.height / 2)};
    // Drawn again after the click: two frames after the release.
    testing_support::PressAt(at, [this](int n) { engine.StepFrames(n, kFrame); },
                             {.hand = testing_support::Hand::Finger, .after = 2});
  }
  testing_support::PixelView view;
};

// A long key keeps its last four characters behind one star for each hidden one: the 27-character
// app key gives 23 stars and 2544, the 38-character unit 34 stars and 8111.
TEST_F(SdkPanelsTest, KeysAreShownMasked) {
  // The settings are shared instances. The next test expects empty keys, so these values must not
  // outlast the world.
  ZuAdmobSettings::Instance()->appKey = "ca-app-pub-3940256099942544";
  ZuAdmobSettings::Instance()->unitID = "ca-app-pub-3940256099942544/6300978111";
  ZuSupersonicSettings::Instance()->appKey = "85460dcd";
  ZuTapjoySettings::Instance()->appKey = "u6LgGmk_IK-DQnVsxO9F8YYUiyRCCYVLsVm5hjZmwugjol";
  auto* go = engine::GameObject::Create("Panels");
  std::vector<SdkTestPanel*> panels{go->AddComponent<TestAdmob>(), go->AddComponent<TestSupersonic>(),
                                    go->AddComponent<TestTapjoy>()};
  engine.Step(kFrame);
  EXPECT_EQ(panels[0]->labels()[0], "KEY = " + std::string(23, '*') + "2544");
  EXPECT_EQ(panels[0]->labels()[1], "UNIT = " + std::string(34, '*') + "8111");
  EXPECT_EQ(panels[1]->labels()[0], "KEY = ********");  // too short to show any of it
  // Each key is looked for in the labels of all three panels, not only its own. No key may be
  // empty here, as an empty string is found at position 0 of any label.
  for (const std::string& key :
       {ZuAdmobSettings::AppKey(), ZuSupersonicSettings::AppKey(), ZuTapjoySettings::AppKey()})
    for (SdkTestPanel* panel : panels)
      for (const std::string& label : panel->labels()) EXPECT_EQ(label.find(key), std::string::npos) << label;
  EXPECT_EQ(MaskedKey(""), "");
}

// With no keys set, the first two rows are bare prefixes. The banner row is the last label, so
// back() reads it after each click.
TEST_F(SdkPanelsTest, TheBannerRowShowsOneLabelAtATime) {
  auto* admob = engine::GameObject::Create("Admob")->AddComponent<TestAdmob>();
  engine.Step(kFrame);
  const std::vector<std::string> rows = {"KEY = ", "UNIT = ", "Initialize ", "Banner Load == TRUE",
                                         "Show Banner"};
  EXPECT_EQ(admob->labels(), rows);
  // This row toggles: the first click sets bannerButtonShow and turns the label to Hide Banner,
  // the second undoes both.
  Click(0.61f);
  EXPECT_TRUE(admob->bannerButtonShow);
  EXPECT_EQ(admob->labels().back(), "Hide Banner");
  Click(0.61f);
  EXPECT_FALSE(admob->bannerButtonShow);
  EXPECT_EQ(admob->labels().back(), "Show Banner");
  Click(0.45f);  // another row leaves it
  EXPECT_EQ(admob->labels().back(), "Show Banner");
}

TEST_F(SdkPanelsTest, TheHubPanelsVideoButtonIsAnswered) {
  auto* hub = engine::GameObject::Create("Hub")->AddComponent<TestSupersonic>();
  engine.Step(kFrame);
  EXPECT_EQ(hub->labels()[2], "Interstitial Avalaible == FALSE");
  EXPECT_EQ(hub->labels()[4], "Video Avalaible == FALSE");
  EXPECT_EQ(hub->labels()[6], "Version == ");
  Click(0.45f);
  // Exactly one answer, although Click steps three frames: a press must not count again on a later
  // frame.
  EXPECT_EQ(hub->videosAnswered, 1);
}

struct ImageCase {
  const char* name;
  int bytes;  // -1: a real PNG
  const char* logged;
};

class ImageTester : public testing_support::WorldTest, public testing::WithParamInterface<ImageCase> {};

TEST_P(ImageTester, TellsWhatTheBytesAre) {
  auto* tester = engine::GameObject::Create("Images")->AddComponent<ImageLoaderTester>();
  if (GetParam().bytes < 0) {
    // The sides differ, so the width check of 3 would catch swapped dimensions.
    auto png = engine::Texture::Create(3, 5);
    tester->asset = *png->EncodePNG();
  } else {
    tester->asset.assign(static_cast<size_t>(GetParam().bytes), 0x42);
  }
  engine::LogCapture log(true);
  engine.Step(kFrame);
  EXPECT_TRUE(log.Contains(GetParam().logged));
  EXPECT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(tester->texture != nullptr, GetParam().bytes < 0);
  if (tester->texture) {
    EXPECT_EQ(tester->texture->width(), 3);
  }
}

// Three and four bytes sit on either side of a limit: up to three the data counts as too small,
// while four get the message about the format.
INSTANTIATE_TEST_SUITE_P(Assets, ImageTester,
                         testing::Values(ImageCase{"Empty", 0, "数据为空或太小"},
                                         ImageCase{"ThreeBytes", 3, "数据为空或太小"},
                                         ImageCase{"FourBytesNoImage", 4, "无法被识别为图片格式"},
                                         ImageCase{"Png", -1, "成功将 byte[] 解码为图片！"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(SdkPanelsTest, TheServicesPanelShowsItsBoxesAndCounts) {
  auto* services = engine::GameObject::Create("Services")->AddComponent<TestVyServices>();
  engine.Step(kFrame);
  const std::vector<std::string> boxes = {"CompanyInfo", "MoreGames", "Newsfeed", "0 unread / 0 total",
                                          "RateIt"};
  EXPECT_EQ(services->labels(), boxes);
  // Its buttons answer at their fixed places, with or without the services behind them.
  const engine::Vector2 rateIt{10 + TestVyServices::kWidth / 2, kH - (200 + TestVyServices::kHeight / 2)};
  // Touched step by step and not through Click, because hotControl has to be read while the finger
  // is down: non-zero then, and 0 once the release has been stepped.
  engine::Input::InjectTouchDown(0, rateIt);
  engine.Step(kFrame);
  EXPECT_NE(engine::ImmediateGui::hotControl(), 0);
  engine::Input::InjectTouchUp(0, rateIt);
  engine.Step(kFrame);
  EXPECT_EQ(engine::ImmediateGui::hotControl(), 0);
}

}  // namespace
