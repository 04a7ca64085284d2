// The HUD on the screen stack of the main scene, with the profile behind it: the achievement toast
// pays each award once, the bird-hunt countdown and its warning, the apple misses, the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ProfileFixture.h"
#include "profile/StatisticsManager.h"
#include "screens/GameScreen.h"
#include "screens/GameScreenWeapons.h"

namespace {

using T = MicroachievementType;

// The fixture shows the real GameScreen template on the screen stack and moves time in fixed steps
// of 1/50 s. The tests act through `hud`, `achievements` or `gameManager`, run some frames, then
// compare coins, queue and controls.
class HudTest : public ProfileTest {
 protected:
  // The templates go onto the stack's list and the game type is set before ShowScreen, which needs
  // both. A null HUD is a fatal failure here, so googletest skips the test body that would
  // dereference it.
  void SetUp() override {
    ProfileTest::SetUp();
    engine::Screen::SetSize(1104, 736);
    screens->screensTemplates.push_back({GUIScreenType::Game, engine::Templates::Find("GameScreen")});
    // A bare GUIScreen with its type set is enough: the pause test asks just which screen is
    // active.
    screens->screensTemplates.push_back(
        {GUIScreenType::Pause, engine::MakeTemplate("Pause", [](engine::GameObject& go) {
           go.AddComponent<GUIScreen>()->type = GUIScreenType::Pause;
         })});
    gameManager->set_CurrentGameType(GameType::VSComputer);
    screens->ShowScreen(GUIScreenType::Game);
    Frames(5);
    hud = GameScreen::Find();
    ASSERT_NE(hud, nullptr);
  }

  // The HUD shown again for another mode (its mode's elements only).
  void ShowFor(GameType mode) {
    // The mode is set first because showing the HUD is what picks the mode's elements.
    gameManager->set_CurrentGameType(mode);
    hud->ShowImmediately();
    Frames(1);
  }

  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }
  // The added half rounds to the nearest frame: 0.1 s gives 5.5, cut to 5 frames. Without it, a
  // product a hair under a whole number would lose a frame.
  void Seconds(float s) { Frames(static_cast<int>(s * 50 + 0.5f)); }

  // The achievement each frame's toast shows, each one listed once, for `seconds`.
  std::vector<T> ToastsFor(float seconds) {
    // The toast is read before each step, so one already up on entry is listed. Only neighbouring
    // repeats merge: A, B, A gives three entries, but A, nothing, A gives one, which is why the
    // tests check the coins as well.
    std::vector<T> shown;
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
      const T now = hud->ShownAchievement().type;
      if (now != T::None && (shown.empty() || shown.back() != now)) shown.push_back(now);
      Frames(1);
    }
    return shown;
  }

  GameScreen* hud = nullptr;
};

TEST_F(HudTest, AToastPaysItsAchievementOnce) {
  ASSERT_EQ(stats->Coins(), 0);
  achievements->CheckLevelAchievementReaching(T::Headshot, 0);  // award 10, credited 20
  ASSERT_EQ(achievements->QueueAhievements().size(), 1u);
  // No frame has run since the achievement was reached, so the toast and its label must be
  // readable at once.
  EXPECT_EQ(hud->ShownAchievement().type, T::Headshot);
  EXPECT_EQ(hud->countLabelAchiviement->text(), "+20");
  EXPECT_TRUE(hud->countCellAchievement->gameObject()->activeSelf());
  Frames(1);
  // One frame later each name has been counted once; a 2 would mean that the toast had started
  // twice.
  EXPECT_EQ(Count("achievement"), 1);
  EXPECT_EQ(Count("headshot"), 1);
  EXPECT_EQ(Count("achievement_bull_head"), 1);
  // The list is not needed here. The call runs 300 frames, by whose end the award is credited, the
  // queue entry gone and the toast hidden.
  ToastsFor(6);
  EXPECT_EQ(stats->Coins(), 20);
  EXPECT_TRUE(achievements->QueueAhievements().empty());
  EXPECT_TRUE(hud->controlAchievement->IsHidden());
}

TEST_F(HudTest, TwoAchievementsOfOneShotShowOneAfterTheOtherEachPaidOnce) {
  struct Case {
    float shown, delay;
  };
  // Also when the award waits longer than the toast stays: the next toast waits for it.
  for (const Case c : {Case{2, 0.5f}, Case{0.3f, 1.5f}}) {
    // Both times are set before anything is reached, so both toasts of the round run with them.
    hud->timeAchievementShow = c.shown;
    hud->delayAddEffect = c.delay;
    // Coins carry over between the rounds: the first adds 50, so the second must end at 50 + 50 =
    // 100.
    const int before = stats->Coins();
    achievements->CheckLevelAchievementReaching(T::Headshot, 0);
    achievements->CheckLevelAchievementReaching(T::Fatality, 0);  // award 15, credited 30
    // Comparing the whole list checks the order too, and a toast that came back after the other
    // would make it longer.
    EXPECT_EQ(ToastsFor(12), (std::vector<T>{T::Headshot, T::Fatality})) << c.shown;
    EXPECT_EQ(stats->Coins(), before + 20 + 30) << c.shown;
    EXPECT_TRUE(achievements->QueueAhievements().empty());
    // The next round reaches the same two achievements, so the record of this round's is cleared.
    achievements->ResetReachedLevelAchievements();
  }
}

TEST_F(HudTest, AchievementsReachedAfterTheMatchWaitForTheResultScreen) {
  auto* level = engine::GameObject::Create("Level")->AddComponent<Level>();
  // The finished level is in place before the achievement is reached, so no toast can start ahead
  // of it.
  level->isLevelFinished = true;
  engine::GameObject::Create("LevelsManager")->AddComponent<LevelsManager>()->currentLevel = level;
  achievements->CheckLevelAchievementReaching(T::Win, 0);
  Seconds(6);
  // Six seconds are enough for a toast to be shown, paid and taken off the queue in the first
  // test, so an entry still here was held back and is not just late.
  EXPECT_EQ(achievements->QueueAhievements().size(), 1u);
  EXPECT_EQ(stats->Coins(), 0);
  EXPECT_EQ(hud->ShownAchievement().type, T::None);
}

TEST_F(HudTest, AQueuedAchievementShowsWhenTheHudComesBack) {
  hud->gameObject()->SetActive(false);  // hidden behind the pause screen
  achievements->CheckLevelAchievementReaching(T::Bullseye, 0);
  Seconds(1);
  EXPECT_EQ(hud->ShownAchievement().type, T::None);
  hud->gameObject()->SetActive(true);
  // Read with no frame in between: making the HUD active is enough to bring up the waiting toast.
  EXPECT_EQ(hud->ShownAchievement().type, T::Bullseye);
  Frames(1);
  EXPECT_EQ(Count("bullseye"), 1);
  Seconds(6);
  EXPECT_EQ(stats->Coins(), 20);
}

TEST_F(HudTest, APauseDuringAToastNeitherLosesNorRepeatsItsAward) {
  // Paused while the toast grows (before the award) and while it stays (after it).
  for (const float pausedAfter : {0.1f, 1.5f}) {
    const int before = stats->Coins();
    achievements->CheckLevelAchievementReaching(T::Fatality, 0);
    // 0.1 s is 5 frames and 1.5 s is 75, which puts the pause on either side of the payment.
    Seconds(pausedAfter);
    hud->gameObject()->SetActive(false);
    Seconds(3);
    hud->gameObject()->SetActive(true);
    Seconds(8);
    // A lost award would leave `before`, a repeated one `before` + 60.
    EXPECT_EQ(stats->Coins(), before + 30) << pausedAfter;
    EXPECT_TRUE(achievements->QueueAhievements().empty());
    EXPECT_EQ(hud->ShownAchievement().type, T::None);
    // Fatality is reached again in the second round.
    achievements->ResetReachedLevelAchievements();
  }
}

TEST_F(HudTest, AnAwardOfNothingLeavesTheQueueUnpaid) {
  // This is a copy, so setting its award to 0 leaves the manager's own entry as it was.
  MicroachievementInfo nothing = achievements->InfoByType(T::Win);
  nothing.award = 0;
  // Pushed by hand, it stands ahead of the headshot, so the queue has to get past an award of 0
  // before the 20 coins can be paid.
  achievements->QueueAhievements().push_back(nothing);
  achievements->CheckLevelAchievementReaching(T::Headshot, 0);
  EXPECT_EQ(ToastsFor(10), (std::vector<T>{T::Win, T::Headshot}));
  EXPECT_EQ(stats->Coins(), 20);
  EXPECT_TRUE(achievements->QueueAhievements().empty());
}

TEST_F(HudTest, TheBirdTimerReadsMinutesAndSecondsAndWarnsInTheLastSeconds) {
  ShowFor(GameType::BirdsHunt);
  GUIControl* warning = hud->timerWarningControl.get();
  GUIControl* added = hud->timerAddControl.get();
  struct Case {
    float seconds;
    const char* label;
    bool warns, adds;
  };
  // The order of the cases matters, as each changes the time left by the one before. The label
  // drops the fraction: 75.9 is 75 whole seconds, 01:15, and a negative time reads 00:00. Going
  // from 4.9 to 4.1 stays within second 4, so the warning does not flash again; a rise to 75.9
  // flashes the added time instead.
  for (const Case& c : {Case{6.0f, "00:06", false, true}, Case{5.2f, "00:05", true, false},
                        Case{4.9f, "00:04", true, false}, Case{4.1f, "00:04", false, false},
                        Case{75.9f, "01:15", false, true}, Case{-3, "00:00", true, false}}) {
    hud->OnTimerChanged(c.seconds);
    Frames(1);
    EXPECT_EQ(hud->timerLabel->text(), c.label) << c.seconds;
    EXPECT_EQ(!warning->IsHidden(), c.warns) << c.seconds;
    EXPECT_EQ(!added->IsHidden(), c.adds) << c.seconds;
    // Without this wait the warning of 4.9 could still be showing when 4.1 expects none.
    Seconds(1);  // each flash is over
    EXPECT_TRUE(warning->IsHidden());
    EXPECT_TRUE(added->IsHidden());
  }
}

TEST_F(HudTest, AppleMissesShowTheFirstMarksAndSkipAMarkStillAnimating) {
  ShowFor(GameType::AppleShoot);
  const auto& marks = hud->appleMissesControls;
  ASSERT_EQ(marks.size(), 3u);
  // A count of 2 shows the marks at index 0 and 1.
  hud->UpdateAppleMisses(2);
  Seconds(1);
  EXPECT_TRUE(marks[0]->IsShown());
  EXPECT_TRUE(marks[1]->IsShown());
  EXPECT_TRUE(marks[2]->IsHidden());

  marks[2]->Show();  // still growing when the next count comes
  Frames(2);
  // The skip is tested only if the mark is still moving after these two frames, so this is a
  // precondition.
  ASSERT_TRUE(marks[2]->IsAnimating());
  // A count of 1 leaves mark 0 shown and hides mark 1, which is at rest. Mark 2 is beyond the
  // count too, but is passed over in mid-animation and finishes growing.
  hud->UpdateAppleMisses(1);
  Seconds(1);
  EXPECT_TRUE(marks[0]->IsShown());
  EXPECT_TRUE(marks[1]->IsHidden());
  EXPECT_TRUE(marks[2]->IsShown()) << "skipped while animating";
}

TEST_F(HudTest, PausingHidesTheHudOnTheStackOrCoversItOnline) {
  hud->PauseAction();
  Frames(5);
  EXPECT_TRUE(gameManager->IsGamePaused());
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Pause);
  EXPECT_EQ(GameScreen::Find(), hud) << "kept on the stack";
  EXPECT_FALSE(hud->gameObject()->activeSelf());

  // The flag is cleared here by hand; left set, it would fail the online check below, which
  // expects the pause key not to set it.
  gameManager->set_IsGamePaused(false);
  screens->ShowPreviousScreen();
  Frames(5);
  ASSERT_TRUE(hud->gameObject()->activeSelf());
  gameManager->set_CurrentGameType(GameType::Multiplayer);
  hud->BackButtonPressed();  // the back key is the pause key
  Frames(5);
  EXPECT_FALSE(gameManager->IsGamePaused());
  EXPECT_EQ(screens->ActiveScreen(), GUIScreenType::Pause);
}

TEST_F(HudTest, TheWeaponWidgetShowsTheIconOfTheWeaponInHand) {
  // The template is replaced before the widget is first asked for, since the widget is made once
  // and then kept.
  hud->gameScreenWeaponTemplate = engine::MakeTemplate("Weapons", [](engine::GameObject& go) {
    auto* widget = go.AddComponent<GameScreenWeapons>();
    widget->iconWeapon =
        engine::GameObject::Create("icon", go.transform())->AddComponent<engine::vorlSprite>();
  });
  auto* axe = engine::GameObject::Create("axe icon")->AddComponent<engine::vorlSprite>();
  axe->set_spriteId(7);
  hud->gameWeapons = {{WeaponType::Hatchet, axe}};
  // The HUD already woke in SetUp with its template's list, so Awake is called again to take in
  // this one-entry list.
  hud->Awake();  // the editor list is read when the screen is created
  hud->SetFirstWeapon(WeaponType::Hatchet);
  GameScreenWeapons* widget = hud->GameScreenWeapon();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(hud->GameScreenWeapon(), widget) << "made once";
  EXPECT_EQ(widget->transform()->parent(), hud->transform());
  EXPECT_EQ(widget->iconWeapon->spriteId(), 7);
  // None has no entry in the list, and the icon keeps the last weapon's sprite.
  hud->SetFirstWeapon(WeaponType::None);
  EXPECT_EQ(widget->iconWeapon->spriteId(), 7);
}

}  // namespace
