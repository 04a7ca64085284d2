#include "foundation/debug/DebugMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/RenderSystem.h"
#include "match/GameSettings.h"
#include "support/TestWorld.h"

namespace {

// Records the buttons of one pass and presses the one labelled `press`.
class RecordingGUI : public IImmediateGUI {
 public:
  struct Drawn {
    engine::Rect rect;
    std::string label;
  };
  bool Button(const engine::Rect& rect, std::string_view label) override {
    drawn.push_back({rect, std::string(label)});
    return label == press;
  }
  std::vector<Drawn> drawn;
  std::string press;
};

class DebugMenuTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { menu = engine::GameObject::Create("DebugMenu")->AddComponent<DebugMenu>(); }
  DebugMenu* menu = nullptr;
};

TEST_F(DebugMenuTest, DrawsNothingWhileTheDeveloperSwitchIsOff) {
  GameSettings::NeedShowDebug = false;
  RecordingGUI gui;
  gui.press = "Show";
  menu->OnGUI(gui);
  EXPECT_TRUE(gui.drawn.empty());
  EXPECT_FALSE(menu->isVisible);
}

TEST_F(DebugMenuTest, ShowHideAndThePanelButtons) {
  GameSettings::NeedShowDebug = true;
  RecordingGUI gui;
  menu->OnGUI(gui);
  ASSERT_EQ(gui.drawn.size(), 1u);
  EXPECT_EQ(gui.drawn[0].label, "Show");
  EXPECT_EQ(gui.drawn[0].rect, engine::Rect(0, 0, 80, 80));

  gui.drawn.clear();
  gui.press = "Show";
  menu->OnGUI(gui);
  EXPECT_TRUE(menu->isVisible);

  gui.drawn.clear();
  gui.press.clear();
  menu->OnGUI(gui);
  ASSERT_EQ(gui.drawn.size(), 3u);
  EXPECT_EQ(gui.drawn[0].label, "Hide");
  EXPECT_EQ(gui.drawn[1].label, "RESET\nPREFS");
  EXPECT_EQ(gui.drawn[1].rect, engine::Rect(160, 80, 80, 80));
  EXPECT_EQ(gui.drawn[2].label, "destroy\n debug");
  EXPECT_EQ(gui.drawn[2].rect, engine::Rect(160, 160, 80, 80));
}

TEST_F(DebugMenuTest, ResetPrefsWipesTheStoreAndDestroyRemovesTheMenu) {
  GameSettings::NeedShowDebug = true;
  menu->isVisible = true;
  engine::PlayerPrefs::SetInt("coins", 10);
  RecordingGUI gui;
  gui.press = "RESET\nPREFS";
  menu->OnGUI(gui);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("coins"));

  engine::Ref<DebugMenu> ref(menu);
  gui.press = "destroy\n debug";
  menu->OnGUI(gui);
  engine.Step(1.0f / 60);
  EXPECT_FALSE(ref);
}


// The menu draws in the engine's own immediate GUI pass and answers real taps.
TEST(DebugMenuInEngineGuiTest, TapOnShowOpensThePanel) {
  testing_support::TestWorld world;
  engine::Engine& engine = world.engine();
  engine.AddSystem<engine::InputSystem>(false);
  engine.AddSystem<engine::RenderSystem>(engine::RenderBackend::CreateSoftware(400, 300));
  engine.AddSystem<engine::ImmediateGui>();
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameSettings::NeedShowDebug = true;
  auto* menu = engine::GameObject::Create("DebugMenu")->AddComponent<DebugMenu>();
  engine.Step(1 / 60.0f);  // first pass lays the button out

  // The "Show" button is the top-left 80x80 square; screen y grows upwards.
  const engine::Vector2 tap{40, 300 - 40};
  engine::Input::InjectTouchDown(0, tap);
  engine.Step(1 / 60.0f);
  engine::Input::InjectTouchUp(0, tap);
  engine.Step(1 / 60.0f);
  EXPECT_TRUE(menu->isVisible);

  menu->set_enabled(false);  // a disabled menu leaves the pass
  engine::Input::InjectTouchDown(0, tap);
  engine.Step(1 / 60.0f);
  engine::Input::InjectTouchUp(0, tap);
  engine.Step(1 / 60.0f);
  EXPECT_TRUE(menu->isVisible);
}

}  // namespace
