/*
 * Drives immediate-mode controls with injected touches and whole engine frames on a 200x100
 * software view, then checks click counters, the hot control and rendered pixels. SetUp subscribes
 * Draw to the GUI pass, so the same controls are declared in each pass and their results land in
 * the fixture's fields. A test injects input, steps the engine and only then reads those fields,
 * as nothing reacts to a touch between frames.
 */
#include "engine/render/ImmediateGui.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr float kH = 100;  // frame height: GUI y (down) = kH - screen y (up)

class GuiFixture : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<InputSystem>(false);
    render = &engine.AddSystem<RenderSystem>(RenderBackend::CreateSoftware(200, 100));
    ASSERT_TRUE(render->backend().ok());
    gui = &engine.AddSystem<ImmediateGui>();
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->backgroundColor = Color::black();
    sub = gui->OnGUI.Add([this](ImmediateGui& g) { Draw(g); });
    engine.Step(1 / 60.0f);  // the first pass lays the controls out
  }
  void Draw(ImmediateGui& g) {
    if (g.Button(Rect(10, 10, 80, 30), "Show")) ++clicks;
    // The toggle keeps no value of its own here: it is given the current one and returns the next,
    // so the result must be stored back.
    toggled = g.Toggle(Rect(110, 10, 80, 30), toggled, "Sound");
    // Rows are 20 high with gaps of 5, so the second starts at 50 + 20 + 5 = 75. The rectangle's
    // height of 0 does not limit them.
    g.BeginVertical(Rect(10, 50, 80, 0), 20, 5);
    if (g.Button("one")) ++rowClicks[0];
    if (g.Button("two")) ++rowClicks[1];
    g.EndVertical();
  }
  // A press and a release at GUI points (top-left origin), a frame each.
  void Tap(Vector2 down, Vector2 up) {
    Input::InjectTouchDown(0, {down.x, kH - down.y});
    engine.Step(1 / 60.0f);
    // The move has its own frame between press and release, so the finger is already at its last
    // place when it lifts.
    Input::InjectTouchMove(0, {up.x, kH - up.y});
    engine.Step(1 / 60.0f);
    Input::InjectTouchUp(0, {up.x, kH - up.y});
    engine.Step(1 / 60.0f);
  }
  Color32 Pixel(float guiX, float guiY) {
    Texture frame(1, 1);
    EXPECT_TRUE(render->ReadFrame(frame));
    // Rows run from 0 to 99 in both directions, so GUI row 0 is texture row 99; without the -1 it
    // would ask for row 100.
    return frame.GetPixel32(static_cast<int>(guiX), static_cast<int>(kH - 1 - guiY));
  }
  RenderSystem* render = nullptr;
  ImmediateGui* gui = nullptr;
  Subscription sub;
  int clicks = 0;
  int rowClicks[2] = {0, 0};
  bool toggled = false;
};

TEST_F(GuiFixture, ButtonClicksOnlyWhenPressAndReleaseLandOnIt) {
  struct Case {
    const char* what;
    Vector2 down, up;
    int clicks;
  };
  // The button covers x 10 to 90 and y 10 to 40, so (50, 25) is on it, while (150, 90) and (5, 95)
  // miss every control.
  const Case cases[] = {
      {"tap", {50, 25}, {52, 27}, 1},
      {"slid off", {50, 25}, {150, 90}, 0},
      {"slid on", {150, 90}, {50, 25}, 0},
      {"elsewhere", {5, 95}, {5, 95}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_EQ(ImmediateGui::hotControl(), 0) << c.what;
  }
}

TEST_F(GuiFixture, PressMakesTheControlHotUntilReleaseAndShowsIt) {
  const Color32 idle = Pixel(12, 12);
  EXPECT_NE(idle, Color32(0, 0, 0, 255)) << "the button's box is drawn";
  Input::InjectTouchDown(0, {50, kH - 25});
  engine.Step(1 / 60.0f);
  EXPECT_NE(ImmediateGui::hotControl(), 0);
  EXPECT_NE(Pixel(12, 12), idle) << "pressed look";
  EXPECT_EQ(clicks, 0);
  Input::InjectTouchUp(0, {50, kH - 25});
  engine.Step(1 / 60.0f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ImmediateGui::hotControl(), 0);
  EXPECT_EQ(Pixel(12, 12), idle);
}

TEST_F(GuiFixture, LabelsAreDrawnInTheFont) {
  // Some text pixels are near white inside the button, none outside any control.
  int bright = 0;
  // Each Pixel call reads the whole frame back, so this loop does it 80 * 30 = 2400 times.
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 90; ++x) bright += Pixel(x, y).r > 200;
  EXPECT_GT(bright, 20);
  EXPECT_EQ(Pixel(100, 95), Color32(0, 0, 0, 255));
  const Vector2 size = gui->CalcSize("Show\nHide");
  EXPECT_FLOAT_EQ(size.y, 2 * gui->CalcSize("Show").y);
  EXPECT_GT(size.x, 0);
}

TEST_F(GuiFixture, ToggleAndLayoutRows) {
  Tap({150, 25}, {150, 25});
  EXPECT_TRUE(toggled);
  Tap({150, 25}, {150, 25});
  EXPECT_FALSE(toggled);
  Tap({50, 60}, {50, 60});  // row one: 50..70
  Tap({50, 80}, {50, 80});  // row two: 75..95
  EXPECT_EQ(rowClicks[0], 1);
  EXPECT_EQ(rowClicks[1], 1);
}

TEST_F(GuiFixture, ToolkitInputIgnoresTouchesWhileAControlIsHot) {
  // A UI item under the GUI button, seen by a one-unit-per-pixel camera.
  auto* camGo = GameObject::Create("GUICamera");
  auto* cam = camGo->AddComponent<Camera>();
  // Half the view's height is 50 units, and the camera sits at (100, 50), so world positions equal
  // screen pixels.
  cam->orthographicSize = 50;
  cam->depth = 1;
  cam->clearFlags = CameraClearFlags::Nothing;
  camGo->transform()->set_position({100, 50, -10});
  vorlUIManager* manager = vorlUIManager::Instance();
  manager->RegisterCamera(cam);
  auto* item = GameObject::Create("item")->AddComponent<vorlUIItem>();
  item->hasHitArea = true;
  // The item fills the whole view, so any tap that the GUI does not claim reaches it.
  item->hitSize = {200, 100, 0};
  item->transform()->set_position({100, 50, 0});
  int itemClicks = 0;
  Subscription s = item->OnClick.Add([&] { ++itemClicks; });
  engine.Step(1 / 60.0f);

  Tap({50, 25}, {50, 25});  // on the GUI button
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(itemClicks, 0) << "the GUI had the touch from its first frame";
  Tap({150, 90}, {150, 90});  // off every GUI control
  EXPECT_EQ(itemClicks, 1);
}

}  // namespace
}  // namespace engine
