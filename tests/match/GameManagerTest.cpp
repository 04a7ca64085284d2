/*
 * Drives the game manager through pausing, the back key, the scene start, saving and the end of a
 * match, and records what it raises or calls. The handlers append to local lists, so the tests
 * check how often and in which order things happen as well as the final state. Managers for
 * screens, popups and levels are created as plain objects before the step that needs them. Frames
 * are stepped by hand, so what depends on frames, such as the back key, takes effect only after a
 * step.
 */
#include "match/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Screen.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"
#include "support/TestWorld.h"

namespace {

class GameManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    pauses = GameManager::OnGamePause.Add([this](bool p) { raised.push_back(p); });
  }
  GameManager* manager = nullptr;
  std::vector<bool> raised;
  // Declared after raised, so it is destroyed before the vector its handler writes to.
  engine::Subscription pauses;
};

TEST_F(GameManagerTest, PausingSetsTheTimeScaleAndRaisesTheEventOnChangesOnly) {
  EXPECT_FALSE(manager->IsGamePaused());
  manager->set_IsGamePaused(true);
  EXPECT_TRUE(manager->IsGamePaused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  manager->set_IsGamePaused(true);
  // The second pause is the same state again and adds no entry.
  EXPECT_EQ(raised, std::vector<bool>{true});

  engine::Time::set_timeScale(0.5f);  // someone else's slow motion
  manager->set_IsGamePaused(false);
  // Resuming sets the scale to 1 and doesn't bring back the 0.5 that was there, so a slow motion
  // set during a pause is lost.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  manager->set_IsGamePaused(false);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameManagerTest, DefaultsAndSingletonAccess) {
  EXPECT_EQ(GameManager::Instance(), manager);
  EXPECT_FALSE(manager->IsGameRunning());
  engine::LogCapture quiet;
  ::LevelsManager* levels = manager->levelsManager();
  ASSERT_NE(levels, nullptr);
  // Neither this test nor the fixture's SetUp makes a LevelsManager, yet the accessor gives one.
  // It has no current level until a match is started.
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
}

// Records the back key reaching a screen or a popup.
class BackKeyScreen : public GUIScreen {
 public:
  void BackButtonPressed() override { asked->push_back("screen"); }
  std::vector<std::string>* asked = nullptr;
};
class BackKeyPopup : public GUIPopup {
 public:
  void BackButtonPressed() override { asked->push_back("popup"); }
  std::vector<std::string>* asked = nullptr;
};

TEST_F(GameManagerTest, TheBackKeyGoesToTheFirstPieceThatTakesIt) {
  struct Case {
    bool tapToStart, newsBoard, popup;
    const char* taker;
  };
  // Each row switches off the taker of the row before, so the rows together fix the whole order:
  // overlay, news board, popup, screen.
  const Case cases[] = {
      {true, true, true, "tap"},  // the overlay takes it even with a popup open
      {false, true, true, "news"},
      {false, false, true, "popup"},
      {false, false, false, "screen"},
  };
  engine.AddSystem<engine::InputSystem>(false);
  std::vector<std::string> asked;
  auto* screens = engine::GameObject::Create("GUIScreenManager")->AddComponent<GUIScreenManager>();
  screens->screensTemplates.push_back(
      {GUIScreenType::Main, engine::MakeTemplate("Main", [&](engine::GameObject& go) {
         auto* screen = go.AddComponent<BackKeyScreen>();
         screen->type = GUIScreenType::Main;
         screen->asked = &asked;
       })});
  screens->ShowScreen(GUIScreenType::Main);
  auto* popups = engine::GameObject::Create("GUIPopupManager")->AddComponent<GUIPopupManager>();
  // Gives the screen a second to finish opening before the first key press.
  engine.StepFrames(60);
  auto& d = GameManager::frameDuties;
  for (const Case& c : cases) {
    // Records the question even when it declines, so asked holds everyone who was tried, with the
    // taker last.
    d.tapToStartBackKey = [&, c] {
      asked.push_back("tap");
      return c.tapToStart;
    };
    d.newsBoardBackKey = [&, c] {
      asked.push_back("news");
      return c.newsBoard;
    };
    // The popup opened for the first case stays open through the third. It is closed only when a
    // case wants none.
    if (c.popup && !popups->ActivePopup()) {
      auto* popup = engine::GameObject::Create("popup")->AddComponent<BackKeyPopup>();
      popup->typePopup = PopupType::Rate;
      popup->asked = &asked;
      popups->ShowPopup(PopupType::Rate, false, popup);
    } else if (!c.popup && popups->ActivePopup()) {
      popups->ClearAll();
    }
    asked.clear();
    engine.Step(1.0f / 60);
    // A frame without the key asks nobody, so what is recorded next comes from the press alone.
    EXPECT_TRUE(asked.empty());
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    engine.Step(1.0f / 60);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), c.taker);
    asked.clear();
    engine.Step(1.0f / 60);  // held, not pressed again
    EXPECT_TRUE(asked.empty());
    // Without the release the next case would see a key still held, which does not count as a
    // press.
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
  }
  // Handled while paused too.
  manager->set_IsGamePaused(true);
  asked.clear();
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  engine.Step(1.0f / 60);
  EXPECT_FALSE(asked.empty());
}

TEST_F(GameManagerTest, TheSceneStartAllowsEveryRotationAndShowsTheMenuOnce) {
  // Starts from locked settings, so the checks below can't pass on values that were already there.
  engine::Screen::autorotateToPortrait = false;
  engine::Screen::autorotateToLandscapeLeft = false;
  engine::Screen::set_orientation(engine::ScreenOrientation::LandscapeLeft);
  auto* screens = engine::GameObject::Create("GUIScreenManager")->AddComponent<GUIScreenManager>();
  int menus = 0;
  screens->screensTemplates.push_back({GUIScreenType::Main, engine::MakeTemplate("Main", [&](engine::GameObject& go) {
                                         // Counts how often the template is built, which shows
                                         // that the second SceneStart made no second menu.
                                         ++menus;
                                         go.AddComponent<GUIScreen>()->type = GUIScreenType::Main;
                                       })});
  auto* stats = engine::GameObject::Create("Statistics", manager->transform())->AddComponent<StatisticsManager>();
  // Read beforehand so that the test checks the increase and not a fixed total.
  const int sessions = stats->TotalSeesionCount();
  int started = 0;
  engine::Subscription sceneStarted = GameManager::OnSceneStarted.Add([&] {
    ++started;
    // Listeners run while the flag is still false. Code that needs the tap-to-start flag can't
    // read it from inside this event.
    EXPECT_FALSE(manager->IsTapToStartScreenExist) << "raised before the menu step";
  });

  manager->SceneStart();
  manager->SceneStart();  // once per scene
  engine.StepFrames(30);
  EXPECT_TRUE(engine::Screen::autorotateToPortrait);
  EXPECT_TRUE(engine::Screen::autorotateToPortraitUpsideDown);
  EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft);
  EXPECT_TRUE(engine::Screen::autorotateToLandscapeRight);
  EXPECT_EQ(engine::Screen::requestedOrientation(), engine::ScreenOrientation::AutoRotation);
  EXPECT_EQ(stats->TotalSeesionCount(), sessions + 1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_TRUE(manager->IsTapToStartScreenExist);

  // The overlay tapped away: no tutorial to play yet, so only the flag clears.
  manager->OnLoaderRemoved();
  engine.StepFrames(30);
  EXPECT_FALSE(manager->IsTapToStartScreenExist);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
}

TEST_F(GameManagerTest, PreferencesAreSavedWhenPausedAndOnQuitButNotOnResume) {
  // Loads a fresh store from the file each time, so it sees only what was really written and not
  // values still in memory. -1 means the key is not on disk.
  auto onDisk = [&] {
    engine::PreferencesStore store(world.storeFile());
    store.Load();
    return store.GetInt("coins", -1);
  };
  engine.Step(1.0f / 60);

  CustomPlayerPrefs::SetInt("coins", 5);
  engine.SetApplicationPaused(true);
  EXPECT_EQ(onDisk(), 5);
  // Changed while paused, so it is newer than the last save. The file still has 5 after the
  // resume, and the quit writes 6.
  CustomPlayerPrefs::SetInt("coins", 6);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(onDisk(), 5);
  engine.Quit();
  EXPECT_EQ(onDisk(), 6);
}

TEST_F(GameManagerTest, ProfileComponentsAreMadeOnceFromTheirTemplates) {
  EXPECT_EQ(manager->statisticsManager(), nullptr);  // no template
  int built = 0;
  manager->statisticsTemplate = engine::MakeTemplate("Statistics", [&built](engine::GameObject& go) {
    ++built;
    go.AddComponent<StatisticsManager>();
  });
  StatisticsManager* stats = manager->statisticsManager();
  ASSERT_NE(stats, nullptr);
  // The new component sits under the manager, where the next call can find it again. Because of
  // that the template is built once.
  EXPECT_EQ(stats->transform()->parent(), manager->transform());
  EXPECT_EQ(manager->statisticsManager(), stats);
  EXPECT_EQ(built, 1);

  // One already among the children is taken as it is.
  engine::LogCapture quiet;
  // No template is set for this one, so the accessor can only have found the child.
  auto* own = engine::GameObject::Create("Achievements", manager->transform())
                  ->AddComponent<MicroachievementsManager>();
  EXPECT_EQ(manager->microachievementsManager(), own);
}

}  // namespace

namespace {

// One row: the match as it is stopped, then the four values expected in the report. characterId is
// what was selected and sentId what is sent.
struct ReportCase {
  GameType type;
  bool fromPauseScreen;
  const char* characterId;
  const char* sentId;
  const char* result;
  const char* reason;
};

class MatchEndReports : public GameManagerTest, public testing::WithParamInterface<ReportCase> {};

TEST_P(MatchEndReports, StoppingTheGameReportsTheMatch) {
  const ReportCase c = GetParam();
  std::vector<GameManager::MatchEndReport> reports;
  engine::Subscription reported =
      GameManager::OnMatchEnd.Add([&](const GameManager::MatchEndReport& r) { reports.push_back(r); });
  int stops = 0;
  engine::Subscription stopped = GameManager::OnGameStop.Add([&] { ++stops; });
  auto* levels = engine::GameObject::Create("LevelsManager")->AddComponent<LevelsManager>();
  // The report's character comes from the spawner's first selection, so it must be set before
  // StopGame.
  levels->GetObjectsSpawner()->set_FirstSelectedCharacterID(c.characterId);
  manager->currentGameType = c.type;
  manager->StopGame(c.fromPauseScreen);
  // Exactly one report is raised for each stop, including a match of two humans, where its text
  // fields are empty.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].gameType, c.type);
  EXPECT_EQ(reports[0].characterId, c.sentId);
  EXPECT_EQ(reports[0].result, c.result);
  EXPECT_EQ(reports[0].reason, c.reason);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(manager->IsGameRunning());
}

// The first two rows show the id with its prefix dropped and an id without a prefix left alone.
// They also show the reason: LEFT_MAIN_MENU when stopped from the pause screen, LOST otherwise.
// The result is LOST in both.
INSTANTIATE_TEST_SUITE_P(
    GameManager, MatchEndReports,
    testing::Values(ReportCase{GameType::VSComputer, true, "com.studio.robin", "robin", "LOST",
                               "LEFT_MAIN_MENU"},
                    ReportCase{GameType::BirdsHunt, false, "robin", "robin", "LOST", "LOST"},
                    ReportCase{GameType::VSHuman, true, "com.studio.robin", "", "", ""}));

}  // namespace
