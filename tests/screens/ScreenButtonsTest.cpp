// The screens' buttons pressed as a player presses them: a mouse click or a finger tap injected at
// the place the GUI camera draws the button, under the GUI root the game builds. A press away
// from every button presses none; the device back key takes the game manager's one route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "engine/resources/Resources.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/GUIRoot.h"
#include "offers/ProposalManager.h"
#include "profile/ProfileFixture.h"
#include "screens/AchievementsScreen.h"
#include "screens/GameScreen.h"
#include "support/DrawnPress.h"

namespace {

using engine::Input;
using engine::Vector2;

using testing_support::Hand;

// Every test runs once with the mouse and once with a finger. The HUD and the achievements screen
// come from their registered templates, while the menu is a bare screen that carries only its
// type. No pause screen is registered at first, because one test is about its absence.
class ScreenButtonsTest : public ProfileTest, public testing::WithParamInterface<Hand> {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    engine.AddSystem<engine::InputSystem>(false);
    ASSERT_TRUE(
        localisation.LoadKeysFile((engine::Resources::ResourcesPath() / "localisation" / "en.csv").string()));
    engine::Screen::SetSize(1280, 720);
    engine::GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
    engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    gui = GUIRoot::Build();
    // Under the GUI root, as in the game, so that the camera which draws the buttons also decides
    // where a press lands.
    screens->transform()->SetParent(gui.root->transform(), false);
    screens->transform()->set_localPosition({0, 0, 0});
    screens->screensTemplates.push_back(
        {GUIScreenType::Main, engine::MakeTemplate("Main", [](engine::GameObject& go) {
           go.AddComponent<GUIScreen>()->type = GUIScreenType::Main;
         })});
    screens->screensTemplates.push_back({GUIScreenType::Game, engine::Templates::Find("GameScreen")});
    screens->screensTemplates.push_back(
        {GUIScreenType::Achievements, engine::Templates::Find("AchievementsScreen")});
    // The event is static and the handler uses this fixture, so the subscription is kept in a
    // member and not dropped at the end of SetUp.
    clicks = engine::vorlUIItem::OnStaticClick.Add([this](engine::UISoundType) { ++clickCount; });
  }

  // Called before ShowHud by the tests that pause. It stays out of SetUp so that the others can
  // run without a pause screen.
  void AddPauseScreen() {
    screens->screensTemplates.push_back(
        {GUIScreenType::Pause, engine::MakeTemplate("Pause", [](engine::GameObject& go) {
           go.AddComponent<GUIScreen>()->type = GUIScreenType::Pause;
         })});
  }

  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }

  // Where the GUI camera draws the one button of the list that shows in this orientation.
  Vector2 DrawnAt(const std::vector<engine::Ref<engine::vorlUIItem>>& buttons) const {
    return testing_support::DrawnAtShown(*gui.camera, buttons);
  }

  // The hand comes from the test parameter, so one test body covers both the click and the tap.
  // The callback lets the helper step frames between its input events.
  void Press(Vector2 at) {
    testing_support::PressAt(at, [this](int n) { Frames(n); }, {.hand = GetParam(), .finger = 2});
  }

  // Brings up the HUD of a duel and stores it in hud, which the tests need for its buttons. The 40
  // frames let the screen arrive before it is searched for.
  void ShowHud() {
    gameManager->set_CurrentGameType(GameType::VSComputer);
    screens->ShowScreen(GUIScreenType::Game);
    Frames(40);
    hud = GameScreen::Find();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(screens->ActiveScreen(), GUIScreenType::Game);
  }

  // Where nothing but the game field lies: below the middle of the view.
  static Vector2 AwayFromEveryButton() {
    // For the 1280 by 720 view this is the point (640, 216).
    return {static_cast<float>(engine::Screen::width()) * 0.5f,
            static_cast<float>(engine::Screen::height()) * 0.3f};
  }

  LocalisationManager localisation;
  GUIRoot::Parts gui;
  GameScreen* hud = nullptr;
  engine::Subscription clicks;
  // Counts the clicks of every UI item, not those of one button. A zero therefore shows that a
  // press hit nothing at all, and a one that it hit a single item once.
  int clickCount = 0;
};

// The press on the empty field comes first. If it were taken for a button, the game would already
// be paused before the real press and the checks in between would fail.
TEST_P(ScreenButtonsTest, TheHudsPauseButtonPausesWhereItIsDrawnAndNowhereElse) {
  AddPauseScreen();
  ShowHud();
  Press(AwayFromEveryButton());
  Frames(5);
  EXPECT_EQ(clickCount, 0);
  EXPECT_FALSE(gameManager->IsGamePaused());
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Game);

  Press(DrawnAt(hud->pauseButtons));
  Frames(5);
  EXPECT_EQ(clickCount, 1);
  EXPECT_TRUE(gameManager->IsGamePaused());
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Pause);
}

TEST_P(ScreenButtonsTest, TheAchievementsBackButtonGoesBackWhereItIsDrawnAndNowhereElse) {
  screens->ShowScreen(GUIScreenType::Main);
  Frames(40);
  // Shown on top of the menu, so that going back has a screen to return to.
  screens->ShowScreen(GUIScreenType::Achievements);
  Frames(40);
  auto* screen = screens->ScreenAs<AchievementsScreen>(GUIScreenType::Achievements);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screens->ActiveScreen(), GUIScreenType::Achievements);

  Press(AwayFromEveryButton());
  // As long as the wait after the real press below, so a way back started by mistake would have
  // been completed by now.
  Frames(40);
  EXPECT_EQ(clickCount, 0);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Achievements);

  Press(DrawnAt(screen->backButtons));
  Frames(40);
  EXPECT_EQ(clickCount, 1);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
}

TEST_P(ScreenButtonsTest, WithoutAPauseScreenThePauseButtonAndEveryEscapeLeaveTheDuelAsItIs) {
  ShowHud();
  engine::LogCapture log(false);
  Press(DrawnAt(hud->pauseButtons));
  // Four separate key presses: each is held for one frame and released for three. Without the
  // release the key would simply stay down and count as a single press.
  for (int i = 0; i < 4; ++i) {
    Input::InjectKey(engine::KeyCode::Escape, true);
    Frames(1);
    Input::InjectKey(engine::KeyCode::Escape, false);
    Frames(3);
  }
  Frames(40);
  EXPECT_EQ(clickCount, 1);
  EXPECT_FALSE(gameManager->IsGamePaused());
  // A pause that was begun and then given up could leave time standing still even though the game
  // does not count as paused.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Game);
  EXPECT_TRUE(hud->gameObject()->activeInHierarchy());
  // The button and the four key presses make five attempts to pause, yet the message may appear
  // only once.
  int absences = 0;
  for (const engine::LogEntry& e : log.entries())
    absences += e.text.find("no pause screen") != std::string::npos ? 1 : 0;
  EXPECT_EQ(absences, 1) << "logged once";
  // The HUD still takes presses: the pause button answers again.
  Press(DrawnAt(hud->pauseButtons));
  // Two clicks for two button presses; the Escape key adds none, since it does not go through a
  // button.
  EXPECT_EQ(clickCount, 2);
}

TEST_P(ScreenButtonsTest, TheBackKeyPausesThroughTheHudEvenWhilePausedItIsHandled) {
  AddPauseScreen();
  ShowHud();
  // Held for one frame and then released, so the game sees a full press of the key.
  Input::InjectKey(engine::KeyCode::Escape, true);
  Frames(1);
  Input::InjectKey(engine::KeyCode::Escape, false);
  Frames(10);
  EXPECT_TRUE(gameManager->IsGamePaused());
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Pause);
  // Paused, the key still goes to the top screen (the stand-in pause screen does nothing with it).
  const int before = static_cast<int>(screens->Stack().size());
  Input::InjectKey(engine::KeyCode::Escape, true);
  Frames(1);
  Input::InjectKey(engine::KeyCode::Escape, false);
  Frames(10);
  // An equal size means that the key neither closed the pause screen nor put a second one on top.
  EXPECT_EQ(static_cast<int>(screens->Stack().size()), before);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Pause);
}

INSTANTIATE_TEST_SUITE_P(Hands, ScreenButtonsTest, testing::Values(Hand::Mouse, Hand::Finger),
                         [](const testing::TestParamInfo<Hand>& info) {
                           // Gives the runs readable names in place of numbers, ending in Mouse or
                           // Finger.
                           return std::string(info.param == Hand::Mouse ? "Mouse" : "Finger");
                         });

}  // namespace
