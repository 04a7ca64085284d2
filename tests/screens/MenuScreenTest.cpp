// The main menu's lifecycle, its mode buttons and their locks, the phase machine with its fade and
// the back key, and each mode's way into the match, pressed where the menu draws its buttons.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/render/vorlTextMesh.h"
#include "profile/MicroachievementsManager.h"
#include "screens/MenuFixture.h"

namespace {

using Phase = MenuScreen::MenuPhase;

// Reads the first layout's label only. The bounds-checked at() throws on an empty list, so a menu
// without labels fails the test instead of reading past the end.
std::string Text(const MenuScreen::LabelList& labels) { return labels.at(0)->text(); }

// One visible item is enough for true, so a list with a button per layout counts as shown when
// either layout shows its own. Null entries are skipped and an empty list gives false. Activity is
// read through the hierarchy, so a button that is itself on but sits under a switched-off root
// counts as hidden.
bool Shows(const MenuScreen::ItemList& items) {
  for (const auto& item : items)
    if (item && item->gameObject()->activeInHierarchy()) return true;
  return false;
}

class MenuScreenTest : public MenuTest {
 protected:
  // The key is down for one frame and up for the next, which makes each call a separate press. Two
  // frames have passed when it returns, so an immediate phase change can be checked straight away,
  // while a fade started by the key is still running.
  void BackKey() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    Frames(1);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    Frames(1);
  }
  // Tests that expect to end on the versus screen need this before the play button is pressed.
  // With no such screen registered, play leads straight to the match.
  void AddVersus() { AddStandIn(GUIScreenType::Versus); }
};

TEST_F(MenuScreenTest, ANewMenuStartsOnTheModesWithTheComputerAndCountsItsShowing) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode);
  EXPECT_EQ(menu->CurrentSelectedMode(), GameType::VSComputer);
  EXPECT_EQ(gameManager->CurrentGameType(), GameType::VSComputer);
  EXPECT_EQ(stats->MenuScreensCount, 1);
  EXPECT_TRUE(Shows(menu->computerButtons));
  EXPECT_FALSE(menu->characterSelectionRoots.at(0)->activeSelf());

  // Back from the settings: the same menu, its phase kept, no showing counted.
  PressAndSettle(menu->computerButtons);
  // The phase has to leave Mode before the trip to the settings: a newly built menu also starts on
  // Mode, so only a different phase can show that the old one was kept.
  ASSERT_EQ(menu->CurrentPhase(), Phase::First);
  Press(menu->settingsButtons);
  Frames(40);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Settings);
  screens->ShowPreviousScreen();
  Frames(40);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);
  // Comparing the pointer shows that this is the same menu object and not a second one in the same
  // phase.
  EXPECT_EQ(screens->ScreenAs<MenuScreen>(GUIScreenType::Main), menu);
  EXPECT_EQ(menu->CurrentPhase(), Phase::First);
  EXPECT_EQ(stats->MenuScreensCount, 1);

  Press(menu->achievementButtons);
  Frames(40);
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Achievements);
}

TEST_F(MenuScreenTest, LockedModesShowTheirProgressAndOnlyShakeWhenPressed) {
  // The progress texts below follow from this call. Four of the locks stand at 4 while the
  // tournament's stands at 5, so it does not count the same thing as the others.
  Played(10, 4, 2, 3);
  ASSERT_NE(Open(), nullptr);
  const StatisticsManager::UnlockSettings& b = stats->unlockSettings;
  // The lists are held by reference to the menu's own members, so a case is good only while that
  // menu lives. The progress text is owned, because it is put together from the unlock border, and
  // a changed border therefore needs no change here.
  struct Case {
    const char* mode;
    const MenuScreen::ItemList& buttons;
    const MenuScreen::ItemList& locked;
    const MenuScreen::LabelList& label;
    std::string progress;
  };
  for (const Case& c :
       {Case{"vs human", menu->humanButtons, menu->vsHumanLockedButton, menu->vsHumanLockedCountLabel,
             "4 / " + std::to_string(b.vsHumanUnlockBorder)},
        Case{"birds", menu->birdsHuntButtons, menu->birdsHuntLockedButton, menu->birdsHuntLockedCountLabel,
             "4 / " + std::to_string(b.birdsHuntUnlockBorder)},
        Case{"apples", menu->appleShootButtons, menu->appleShootLockedButton,
             menu->appleShootLockedCountLabel, "4 / " + std::to_string(b.appleShootUnlockBorder)},
        Case{"tournament", menu->tournamentButtons, menu->tournamentLockedButton,
             menu->tournamentLockedCountLabel, "5 / " + std::to_string(b.tournamentUnlockBorder)},
        Case{"online", menu->multiplayerButtons, menu->multiplayerLockedButton,
             menu->multiplayerLockedCountLabel, "4 / " + std::to_string(b.multiplayerUnlockBorder)}}) {
    EXPECT_FALSE(Shows(c.buttons)) << c.mode;
    ASSERT_TRUE(Shows(c.locked)) << c.mode;
    // Every label in the list is compared, unlike in Text(), because a layout that is not showing
    // must carry the right count as well.
    for (const auto& label : c.label)
      EXPECT_EQ(label->text(), c.progress) << c.mode << ": every layout's label";
  }

  // A press on the locked twin shakes it and leaves the menu on the modes.
  engine::Transform* twin = menu->vsHumanLockedButton.at(0)->transform();
  // The position is taken before the press, as the shake moves this very transform. The later
  // comparison is for equality, so the shake has to end exactly where it began and may not leave a
  // small drift behind.
  const engine::Vector3 home = twin->localPosition();
  Press(menu->vsHumanLockedButton);
  Frames(3);
  // Only x is compared, three frames into the shake, while the twin is still off its place. The
  // full second that follows lets the movement finish.
  EXPECT_NE(twin->localPosition().x, home.x) << "shaking";
  Seconds(1);
  EXPECT_EQ(twin->localPosition(), home) << "back in place";
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode);
  EXPECT_EQ(menu->CurrentSelectedMode(), GameType::VSComputer);
}

TEST_F(MenuScreenTest, UnlockedModesShowTheirButtonAndNoLock) {
  // Multiplayer is left out of the unlocked modes on purpose, since the last two checks need its
  // lock still up.
  for (GameType mode : {GameType::VSHuman, GameType::BirdsHunt, GameType::AppleShoot, GameType::Tournament})
    stats->UnlockMode(mode);
  ASSERT_NE(Open(), nullptr);
  // The loop runs over the lists' addresses, because an initializer list of the lists themselves
  // would copy each one.
  for (const auto* list :
       {&menu->humanButtons, &menu->birdsHuntButtons, &menu->appleShootButtons, &menu->tournamentButtons})
    EXPECT_TRUE(Shows(*list));
  for (const auto* list : {&menu->vsHumanLockedButton, &menu->birdsHuntLockedButton,
                           &menu->appleShootLockedButton, &menu->tournamentLockedButton})
    EXPECT_FALSE(Shows(*list));
  EXPECT_FALSE(Shows(menu->multiplayerButtons)) << "online is reached only through an invitation";
  EXPECT_TRUE(Shows(menu->multiplayerLockedButton));
}

TEST_F(MenuScreenTest, ModeToFirstFadesBehindTheTouchBlockerAndFirstToSecondDoesNot) {
  stats->UnlockMode(GameType::VSHuman);
  ASSERT_NE(Open(), nullptr);
  // A plain Press is used here and not PressAndSettle, as the checks that follow look at the menu
  // in the middle of its fade.
  Press(menu->humanButtons);
  EXPECT_TRUE(menu->IsFading());
  EXPECT_TRUE(menu->touchBlocker->activeSelf());
  // The phase moves at the press, but the character roots appear only later in the fade. Code that
  // reads the phase during a fade must not take it that the matching content is already up.
  EXPECT_EQ(menu->CurrentPhase(), Phase::First);
  EXPECT_FALSE(menu->characterSelectionRoots.at(0)->activeSelf()) << "the content changes under the shade";
  Seconds(0.6f);
  EXPECT_FALSE(menu->IsFading());
  EXPECT_FALSE(menu->touchBlocker->activeSelf());
  EXPECT_TRUE(menu->characterSelectionRoots.at(0)->activeSelf());
  EXPECT_EQ(Text(menu->choosePlayerLabels), "Choose your fighter");

  Press(menu->playButtons);
  // The step to the second player comes chooseDelay seconds after the press, and the extra 0.1 s
  // carries the test past it. Checked any earlier, the phase could still be First.
  Seconds(menu->chooseDelay + 0.1f);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Second);
  EXPECT_FALSE(menu->IsFading()) << "the second player's choice comes at once";
  EXPECT_EQ(Text(menu->choosePlayerLabels), "Choose your opponent");
}

TEST_F(MenuScreenTest, TheBackKeyInEachPhase) {
  stats->UnlockMode(GameType::VSHuman);
  stats->UnlockMode(GameType::Tournament);
  ASSERT_NE(Open(), nullptr);
  BackKey();
  // The wait is as long as the one that ends a fade elsewhere in this test, so a late reaction to
  // the key would show up too.
  Seconds(0.6f);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode) << "nothing from the modes";
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Main);

  PressAndSettle(menu->tournamentButtons);
  ASSERT_EQ(menu->CurrentPhase(), Phase::Tournament);
  BackKey();
  // The fade is still on after BackKey's two frames, which tells this step apart from Second to
  // First, where the same check finds none.
  EXPECT_TRUE(menu->IsFading());
  Seconds(0.6f);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode);

  PressAndSettle(menu->humanButtons);
  ASSERT_EQ(menu->CurrentPhase(), Phase::First);
  Press(menu->playButtons);
  Seconds(menu->chooseDelay + 0.1f);
  ASSERT_EQ(menu->CurrentPhase(), Phase::Second);
  BackKey();
  EXPECT_EQ(menu->CurrentPhase(), Phase::First);
  EXPECT_FALSE(menu->IsFading()) << "Second to First is immediate";
  // From Second the way back takes two presses: the first returns to First at once, the next goes
  // to Mode through the fade.
  BackKey();
  EXPECT_TRUE(menu->IsFading());
  Seconds(0.6f);
  EXPECT_EQ(menu->CurrentPhase(), Phase::Mode);
}

// Each mode from its button: the game type and both fighters set, then the versus screen.
TEST_F(MenuScreenTest, EachModeButtonStartsItsModeWithItsFighters) {
  AddVersus();
  // Every character owned: wherever the second player's drag ends, the character may be chosen.
  for (ShopItemCharacter* c : shop->AvailableCharacters())
    CustomPlayerPrefs::SetBool(c->ProductID(), true, false);
  for (GameType mode : {GameType::VSHuman, GameType::BirdsHunt, GameType::AppleShoot, GameType::Tournament})
    stats->UnlockMode(mode);
  struct Case {
    GameType mode;
    const char* name;
  };
  for (const Case& c : {Case{GameType::VSComputer, "vs computer"}, Case{GameType::VSHuman, "vs human"},
                        Case{GameType::Tournament, "tournament"}, Case{GameType::BirdsHunt, "bird hunt"},
                        Case{GameType::AppleShoot, "apple shoot"}}) {
    SCOPED_TRACE(c.name);
    // Both picks are cleared at the start of a round, so the ids compared at its end come from
    // this round's choices and not from the round before.
    spawner->set_FirstSelectedCharacterID("");
    spawner->set_SecondSelectedCharacterID("");
    screens->ShowScreen(GUIScreenType::Main);
    Frames(40);
    // This test never calls Open(), so the fixture's menu pointer is taken from the screen stack
    // in every round.
    menu = screens->ScreenAs<MenuScreen>(GUIScreenType::Main);
    ASSERT_NE(menu, nullptr);
    // Back from the versus screen the menu keeps its phase: back to the modes.
    for (int i = 0; i < 2 && menu->CurrentPhase() != Phase::Mode; ++i) PressAndSettle(menu->backButtons);
    // Two presses cover the longest way shown here, Second to First to Mode, which the round after
    // the duel between two humans may need. The limit also keeps a back button that does nothing
    // from looping forever; this check then ends the test.
    ASSERT_EQ(menu->CurrentPhase(), Phase::Mode);
    switch (c.mode) {
      case GameType::VSComputer:
        PressAndSettle(menu->computerButtons);
        break;
      case GameType::VSHuman:
        PressAndSettle(menu->humanButtons);
        break;
      case GameType::BirdsHunt:
        PressAndSettle(menu->birdsHuntButtons);
        break;
      case GameType::AppleShoot:
        PressAndSettle(menu->appleShootButtons);
        break;
      default:
        // The tournament has one step more than the other modes: its button opens the
        // difficulties, and only a difficulty leads on to the character choice.
        PressAndSettle(menu->tournamentButtons);
        ASSERT_EQ(menu->CurrentPhase(), Phase::Tournament);
        PressAndSettle(menu->tournamentEasyButton);
        break;
    }
    ASSERT_EQ(menu->CurrentPhase(), Phase::First);
    // The pick is noted before play is pressed, because the carousel may afterwards belong to the
    // second player's choice or be covered by the versus screen.
    const std::string first = menu->SelectedCharacter()->ShopItemID();
    Press(menu->playButtons);
    Seconds(menu->chooseDelay + 0.1f);
    // Only a duel between two humans passes through Second. The other modes get their second
    // fighter without another choice, so a single press on play has to be enough for them.
    if (c.mode == GameType::VSHuman) {
      ASSERT_EQ(menu->CurrentPhase(), Phase::Second);
      // The second player takes the next character.
      const engine::Vector2 at = DrawnAt(Carousel()->transform());
      // The drag goes left by 1.6 cells, so with cells 100 apart it covers 160. That is well over
      // one cell, and the carousel cannot settle back on the character it started from.
      Drag(at, at - engine::Vector2{Carousel()->CellsOffset * 1.6f, 0});
      Seconds(1.5f);
      // Without a different character here, the later check that the two ids differ would fail for
      // a reason that has nothing to do with the mode.
      ASSERT_NE(menu->SelectedCharacter()->ShopItemID(), first);
      Press(menu->playButtons);
      Seconds(menu->chooseDelay + 0.1f);
    }
    Frames(40);
    EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Versus);
    EXPECT_EQ(gameManager->CurrentGameType(), c.mode);
    const std::string firstId = spawner->FirstSelectedCharacterID();
    const std::string secondId = spawner->SecondSelectedCharacterID();
    // The spawner's id is searched for the shop item's id and not compared with it, so it may be a
    // longer id that contains it.
    EXPECT_NE(firstId.find(first), std::string::npos) << firstId;
    ASSERT_FALSE(secondId.empty());
    switch (c.mode) {
      case GameType::BirdsHunt:
      case GameType::AppleShoot:
        EXPECT_EQ(secondId, firstId) << "the player's own pick";
        break;
      case GameType::Tournament:
        ASSERT_NE(tournament->EnemyCharacter(), nullptr);
        EXPECT_EQ(secondId, tournament->EnemyCharacter()->ProductID());
        break;
      // Both duels land here, against the computer and against a human, and in both the opponent
      // must not be the player's own character.
      default:
        EXPECT_NE(secondId, firstId);
        break;
    }
    screens->ShowScreen(GUIScreenType::Settings);  // off the stack's top before the next round
    Frames(40);
  }
}

// The menu stays on the stack under the versus screen; presses at its buttons' places reach the
// versus screen, never the menu.
TEST_F(MenuScreenTest, UnderTheVersusScreenTheMenuButtonsTakeNoPress) {
  screens->screensTemplates.push_back({GUIScreenType::Versus, engine::Templates::Find("VersusScreen")});
  ASSERT_NE(Open(), nullptr);
  PressAndSettle(menu->computerButtons);
  ASSERT_EQ(menu->CurrentPhase(), Phase::First);
  struct Place {
    const char* name;
    engine::Vector2 at;
  };
  // The places are worked out while the menu is on top in First, where all four buttons are drawn,
  // and kept as plain coordinates. Later presses go to the same points whatever is then above
  // them.
  const std::vector<Place> places = {{"back", DrawnAt(menu->backButtons)},
                                     {"settings", DrawnAt(menu->settingsButtons)},
                                     {"achievements", DrawnAt(menu->achievementButtons)},
                                     {"play", DrawnAt(menu->playButtons)}};
  const engine::vorlUIManager* ui = engine::vorlUIManager::InstanceIfExist();
  ASSERT_NE(ui, nullptr);
  // This pass is the control: each point hits the menu now, so a miss later can only come from the
  // versus screen lying over it.
  for (const Place& p : places) {
    const engine::vorlUIItem* hit = ui->RaycastForUIItem(p.at);
    ASSERT_NE(hit, nullptr) << p.name;
    ASSERT_TRUE(hit->transform()->IsChildOf(menu->transform())) << p.name << ": the menu's own button first";
  }
  Press(menu->playButtons);
  Seconds(menu->chooseDelay + 0.1f);
  Frames(2);
  ASSERT_EQ(screens->ActiveScreen(), GUIScreenType::Versus);
  const GUIScreen* versus = screens->CurrentActiveScreen();
  ASSERT_NE(versus, nullptr);
  ASSERT_EQ(screens->GetScreenByType(GUIScreenType::Main), menu) << "the menu stays below";
  // The menu must still be active, otherwise its buttons would take no press simply because they
  // were gone and the checks below would prove nothing.
  ASSERT_TRUE(menu->gameObject()->activeInHierarchy());

  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    const engine::vorlUIItem* hit = ui->RaycastForUIItem(p.at);
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->transform()->IsChildOf(menu->transform()));
    // Not hitting the menu is only half of it: the versus screen must own the hit, so the press is
    // taken there and does not fall through.
    EXPECT_TRUE(hit->transform()->IsChildOf(versus->transform()));
    Press(p.at);
    Frames(2);
    EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Versus);
    EXPECT_EQ(menu->CurrentPhase(), Phase::First);
    EXPECT_FALSE(menu->IsFading());
  }
}

TEST_F(MenuScreenTest, WithoutAVersusScreenThePlayButtonStartsTheMatch) {
  ASSERT_NE(Open(), nullptr);
  PressAndSettle(menu->computerButtons);
  bool started = false;
  engine::LogCapture log;
  Press(menu->playButtons);
  // The match is given up to 150 frames, and the loop stops at the first one that shows either the
  // game screen or a running game. Frames are stepped singly so that a short-lived state is not
  // passed over.
  for (int i = 0; i < 150 && !started; ++i) {
    Frames(1);
    started = screens->ActiveScreen() == GUIScreenType::Game || gameManager->IsGameRunning();
  }
  EXPECT_TRUE(started) << "the HUD came up for the match";
  EXPECT_EQ(gameManager->CurrentGameType(), GameType::VSComputer);
}

// Where a 1280 x 720 window draws the way into a duel against the computer, from its top-left
// corner: scripts/window-input-check.sh clicks there.
TEST_F(MenuScreenTest, TheWindowCheckFindsTheComputerAndPlayButtonsWhereItClicks) {
  // The size is set before the menu opens, so the menu is laid out for this window from the start.
  engine::Screen::SetSize(1280, 720);
  Frames(2);
  ASSERT_NE(Open(), nullptr);
  // The window counts y from the top and the GUI from the bottom, so the click heights are turned
  // over: 303 becomes 417 and 645 becomes 75. These numbers and the script's clicks have to change
  // together.
  const engine::Vector2 computer{310, 720 - 303}, play{1025, 720 - 645};
  // A shift of up to 20 either way is accepted, so this button may be drawn anywhere from 290 to
  // 330 across.
  EXPECT_NEAR(DrawnAt(menu->computerButtons).x, computer.x, 20);
  EXPECT_NEAR(DrawnAt(menu->computerButtons).y, computer.y, 20);
  PressAndSettle(menu->computerButtons);
  ASSERT_EQ(menu->CurrentPhase(), Phase::First);
  EXPECT_NEAR(DrawnAt(menu->playButtons).x, play.x, 20);
  EXPECT_NEAR(DrawnAt(menu->playButtons).y, play.y, 20);
}

}  // namespace

namespace {

// Three achievements reached while the menu shows: one toast after the other, each award paid once.
TEST_F(MenuScreenTest, TheToastShowsEachReachedAchievementInTurnAndPaysItOnce) {
  ASSERT_NE(Open(), nullptr);
  const int before = stats->Coins();
  achievements->CheckLevelAchievementReaching(MicroachievementType::Headshot, 0);
  achievements->CheckLevelAchievementReaching(MicroachievementType::Bullseye, 0);
  achievements->CheckLevelAchievementReaching(MicroachievementType::Fatality, 0);
  // This is a reference to the live queue, so the sizes read later show what the menu has taken
  // out since. The total and the first award are copied as numbers beforehand, because neither can
  // be read back once entries are gone.
  std::deque<MicroachievementInfo>& queue = achievements->QueueAhievements();
  ASSERT_EQ(queue.size(), 3u);
  const int total = achievements->CoinsFromAchievementsQueue();
  ASSERT_GT(total, 0);
  const int first = queue.front().CreditedAward();
  Frames(2);
  EXPECT_TRUE(menu->IsAchievementShowing());
  EXPECT_EQ(menu->textsAchievement.at(0)->text(), "Headshot");
  // The wait ends just after the first award is added and before the second is, which is why
  // exactly one payment and two remaining entries are expected.
  Seconds(menu->timeAchievementShowing + menu->delayAddEffect + 0.1f);
  EXPECT_EQ(stats->Coins(), before + first) << "the first award, once";
  EXPECT_EQ(queue.size(), 2u);
  // Three full turns of showing, appearing and hiding, plus a second, are more than the two
  // remaining toasts need. With 2, 0.5 and 0.5 s that would be 10 s. A second payment for any
  // toast would push the coins above the total.
  Seconds(3 * (menu->timeAchievementShowing + menu->timeAchievementShow + menu->timeAchievementHidding) + 1);
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(stats->Coins(), before + total) << "every award once";
  EXPECT_FALSE(menu->IsAchievementShowing());
  EXPECT_EQ(menu->coinsLabels.at(0)->text(), std::to_string(before + total));
}

}  // namespace

namespace {

TEST_F(MenuScreenTest, AModeJustUnlockedGlowsASecondLaterUntilTheMenuHides) {
  stats->UnlockMode(GameType::VSHuman);
  // The flag is raised before the menu opens. Unlocking the mode makes its button visible, and
  // this flag asks for the glow on it.
  screens->IsNeedPlayUnlockVSHumanModeEffect = true;
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(menu->currentEffects.empty()) << "not before its second";
  Seconds(menu->unlockEffectDelay + 0.1f);
  ASSERT_EQ(menu->currentEffects.size(), 2u) << "one per layout's button";
  // The effect is a child of the button, so it moves and hides with it.
  EXPECT_EQ(menu->currentEffects.at(0)->transform()->parent(), menu->humanButtons.at(0)->transform());
  PressAndSettle(menu->humanButtons);
  EXPECT_FALSE(screens->IsNeedPlayUnlockVSHumanModeEffect) << "chosen: no more celebration";
  menu->Hide();
  Frames(2);
  // Hiding must empty the list as well, or the menu would keep entries for effects that belong to
  // an earlier showing.
  EXPECT_TRUE(menu->currentEffects.empty());
}

}  // namespace
