// The game's scenes: the splash, registered first, loads the main scene behind it and hands over
// (the objects that survive scene loads stay, the splash's go), and the main scene comes up with
// its shell — the GUI root and its camera, the screen and popup managers, the orientation — and
// the duel playing on the HUD as before the menus exist.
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
#include "engine/render/vorl/vorlCamera.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/gui/ScreenDimentions.h"
#include "match/GameManager.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "support/TestWorld.h"

namespace {

class MainSceneTest : public testing_support::WorldTest {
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
};

TEST_F(MainSceneTest, TheSplashHandsOverToTheMainSceneKeepingOnlyTheSurvivors) {
  DuelDirector* director = nullptr;
  int mainBuilds = 0;
  RegisterGameScenes([&] {
    ++mainBuilds;
    director = BuildDuelScene({.seed = 3, .autoPlayFirst = true, .matches = 1, .hud = true});
  });
  engine::GameObject* survivor = engine::GameObject::Create("Survivor");
  engine::GameObject::DontDestroyOnLoad(survivor);
  const engine::Ref<engine::GameObject> kept(survivor);
  engine::GameObject* leftOver = engine::GameObject::Create("Left over");
  const engine::Ref<engine::GameObject> dropped(leftOver);

  engine::SceneManager::LoadScene(kSplashSceneName);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, kSplashSceneName);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0) << "registered first";
  EXPECT_FALSE(dropped) << "a scene change destroys what does not survive it";
  ASSERT_TRUE(kept);
  const engine::Ref<engine::GameObject> splash(engine::GameObject::Find("Splash"));
  ASSERT_TRUE(splash);
  EXPECT_EQ(mainBuilds, 0);
  EXPECT_EQ(GameManager::InstanceIfExist(), nullptr);

  for (int i = 0; i < 20 && engine::SceneManager::GetActiveScene().name != kMainSceneName; ++i) Frames(1);
  ASSERT_EQ(engine::SceneManager::GetActiveScene().name, kMainSceneName);
  EXPECT_EQ(mainBuilds, 1);
  EXPECT_FALSE(splash) << "the splash goes with its scene";
  EXPECT_TRUE(kept) << "what survives scene loads stays";

  // The shell: the GUI camera at its path, held to the virtual size; the managers.
  engine::GameObject* camera = engine::GameObject::Find(ScreenDimentions::kUICameraPath);
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->GetComponent<engine::vorlCamera>(), nullptr);
  EXPECT_EQ(ScreenDimentions::Height(), ScreenDimentions::kLandscapeHeight);
  ASSERT_NE(GUIOrientationManger::InstanceIfExist(), nullptr);
  EXPECT_EQ(GUIOrientationManger::InstanceIfExist()->CurrentRotationType(),
            GUILayouterRotationType::Landscape);
  GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  ASSERT_NE(screens, nullptr);
  EXPECT_NE(screens->ScreenWithType(GUIScreenType::Game), nullptr);
  EXPECT_NE(screens->ScreenWithType(GUIScreenType::Achievements), nullptr);
  EXPECT_NE(screens->ScreenWithType(GUIScreenType::Pause), nullptr);
  EXPECT_NE(GUIPopupManager::InstanceIfExist(), nullptr);
  GameManager* game = GameManager::InstanceIfExist();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->IsTapToStartScreenExist) << "the scene start ran";

  // The duel plays on the HUD, as before the menus.
  ASSERT_NE(director, nullptr);
  LevelsManager* levels = LevelsManager::InstanceIfExist();
  ASSERT_NE(levels, nullptr);
  for (int i = 0; i < 300 && !levels->CurrentLevel(); ++i) Frames(1);
  ASSERT_NE(levels->CurrentLevel(), nullptr) << "the match started";
  EXPECT_TRUE(game->IsGameRunning());
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Game);
  EXPECT_NE(levels->CurrentLevel()->CharacterFirst(), nullptr);
  EXPECT_NE(levels->CurrentLevel()->CharacterSecond(), nullptr);
}

}  // namespace
