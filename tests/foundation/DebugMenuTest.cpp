/*
 * Draws a small debug menu into a fake GUI that records buttons and can report one as pressed.
 * Each test sets the static developer switch, calls OnGUI once per simulated pass, and then looks
 * at the recorded buttons, the visible flag or the stored preferences.
 */
#include "foundation/DebugMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesStore.h"
#include "match/GameSettings.h"

namespace {

// Records the buttons of one pass and presses the one labelled `press`.
class RecordingGUI : public IImmediateGUI {
 public:
  struct Drawn {
    engine::Rect rect;
    std::string label;
  };
  // Returning true is how an immediate-mode button reports a click. With an empty press no
  // labelled button matches, so the pass only records.
  bool Button(const engine::Rect& rect, std::string_view label) override {
    drawn.push_back({rect, std::string(label)});
    return label == press;
  }
  std::vector<Drawn> drawn;
  std::string press;
};

class DebugMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts with a newly made preferences store, so keys set by one do not reach the
    // next.
    engine::PlayerPrefs::Use(engine::PreferencesStore());
    menu = engine::GameObject::Create("DebugMenu")->AddComponent<DebugMenu>();
  }
  // The switch is static and outlives the fixture, so it is put back for the tests that follow.
  void TearDown() override { GameSettings::NeedShowDebug = false; }
  engine::Engine engine;
  DebugMenu* menu = nullptr;
};

TEST_F(DebugMenuTest, DrawsNothingWhileTheDeveloperSwitchIsOff) {
  GameSettings::NeedShowDebug = false;
  RecordingGUI gui;
  // The press is armed although no button should appear, so a menu that ignored the switch would
  // become visible.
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
  // An open menu has three buttons. The two panel buttons share the column at x = 160 and stand 80
  // units apart.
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
  // The menu is removed during a frame, not inside the button press, so the Ref is checked only
  // after a step.
  engine.Step(1.0f / 60);
  EXPECT_FALSE(ref);
}

}  // namespace
