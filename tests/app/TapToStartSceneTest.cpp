// A person's game opens behind the tap-to-start overlay: the duel waits, the back key does nothing,
// and a click anywhere on the overlay starts the duel (past the tutorial matches, with no menu to
// show). A game the computer plays for the player has no overlay.
#include <gtest/gtest.h>

#include "app/DuelScene.h"
#include "app/MainScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"
#include "foundation/gui/GUIScreenManager.h"
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "match/tutorial/TutorialManager.h"
#include "screens/TapToStartScreen.h"
#include "support/TestWorld.h"

namespace {

class TapToStartSceneTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine::AudioDevice::OpenSilent();
    engine.AddSystem<engine::InputSystem>(false);
    engine.AddSystem<engine::PhysicsWorld>();
    engine.AddSystem<engine::AudioSystem>();
    engine::Time::set_fixedDeltaTime(0.02f);
    engine::Screen::SetSize(1280, 720);
  }
  void TearDown() override { engine::SceneManager::Reset(); }
  void Frames(int n) { engine.StepFrames(n, 0.02f); }

  void Build(bool person) {
    RegisterGameScenes([person] { BuildDuelScene({.seed = 3, .autoPlayFirst = !person, .matches = 1, .hud = true}); });
    engine::SceneManager::LoadScene(kMainSceneName);
    Frames(5);
  }
  static TapToStartScreen* Overlay() {
    const GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
    return screens ? screens->gameObject()->GetComponentInChildren<TapToStartScreen>(true) : nullptr;
  }
};

TEST_F(TapToStartSceneTest, TheDuelWaitsForTheTapAndTheBackKeyForNothing) {
  Build(true);
  TapToStartScreen* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->gameObject()->activeInHierarchy());
  LevelsManager* levels = LevelsManager::Instance();
  for (int i = 0; i < 3; ++i) {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    Frames(20);
  }
  Frames(100);
  EXPECT_EQ(levels->CurrentLevel(), nullptr) << "no duel behind the overlay";
  EXPECT_TRUE(overlay->gameObject()->activeInHierarchy());

  const engine::Vector2 anywhere{300, 200};
  engine::Input::InjectMouseButton(0, true, anywhere);
  Frames(1);
  engine::Input::InjectMouseButton(0, false, anywhere);
  Frames(1);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  if (TutorialManager::Instance()->IsTutorialMatchesEnded()) {
    // Past the tutorial matches the tap shows the main menu, whose buttons start the matches.
    for (int i = 0; i < 300 && GUIScreenManager::Instance()->ActiveScreen() != GUIScreenType::Main; ++i)
      Frames(1);
    EXPECT_EQ(GUIScreenManager::Instance()->ActiveScreen(), GUIScreenType::Main);
    EXPECT_EQ(levels->CurrentLevel(), nullptr) << "no duel before the menu asks for one";
  } else {
    Frames(10);
    EXPECT_EQ(GUIScreenManager::Instance()->ActiveScreen(), GUIScreenType::Versus) << "the tutorial match";
  }
}

TEST_F(TapToStartSceneTest, AGameTheComputerPlaysHasNoOverlay) {
  Build(false);
  EXPECT_EQ(Overlay(), nullptr);
  LevelsManager* levels = LevelsManager::Instance();
  for (int i = 0; i < 300 && !levels->CurrentLevel(); ++i) Frames(1);
  EXPECT_NE(levels->CurrentLevel(), nullptr);
}

}  // namespace
