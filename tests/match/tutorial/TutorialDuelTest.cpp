// The first launch's tutorial duel, played from the tap that starts it: the aiming tutorial
// animation over the paused duel, closed by a tap on its drawn close button; the player's throws of
// the tutorial weapon until one hits, the congratulations, one more throw, then the computer's
// turn. A later launch shows no duel tutorial again, while the played matches still count toward
// the tutorial matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TutorialWorld.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIRoot.h"
#include "support/DrawnPress.h"

namespace {

using tutorial_test::TutorialWorld;

class TutorialDuelTest : public TutorialWorld {
 protected:
  void SetUp() override {
    TutorialWorld::SetUp();
    engine.AddSystem<engine::InputSystem>(false);
    engine::Screen::SetSize(1280, 720);
    // The HUD under the GUI root, where the GUI camera draws it and takes its touches.
    gui = GUIRoot::Build();
    hud->transform()->SetParent(gui.root->transform(), false);
    hud->transform()->set_localPosition({0, 0, 0});
    tutorials->tutorialWeaponDuel = WeaponType::Spear;  // the match world's fighters throw it well
    for (engine::Event<>* e : {&Tutorial::OnTutorialWillAppear, &Tutorial::OnTutorialClose})
      news += e->Add([this, e] { events.push_back(e == &Tutorial::OnTutorialWillAppear ? "appear" : "closed"); });
  }

  engine::Vector2 DrawnAt(const engine::Component& c) const { return testing_support::DrawnAt(*gui.camera, c); }
  void Tap(engine::Vector2 at) {
    testing_support::PressAt(at, [this](int n) { Steps(n); },
                             {.hand = testing_support::Hand::Finger, .finger = 4, .after = 2});
  }
  WeaponGeneral* ShootAtSecond() {
    const float aim = AngleToHit(first->WeaponAnchorTransform()->position(), 1400,
                                 WeaponGeneral::GRAVITY_ACCELERATION, 440, 120);
    return Shoot(aim, 1400);
  }
  // Steps until the condition holds, on real time (the game may be paused); false when it does
  // not within the seconds given.
  bool RealSecondsUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / fighter_test::kStep); ++i) {
      if (done()) return true;
      Steps(1);
    }
    return done();
  }

  GUIRoot::Parts gui;
  std::vector<std::string> events;
  engine::Subscriptions news;
};

TEST_F(TutorialDuelTest, TheFirstLaunchPlaysTheTutorialDuelToItsCongratulationsAndALaterOneDoesNot) {
  // The tap on the tap-to-start overlay of a fresh profile: the tutorial duel against the computer.
  ASSERT_FALSE(tutorials->IsTutorialMatchesEnded());
  game->OnLoaderRemoved();
  EXPECT_EQ(game->CurrentGameType(), GameType::VSComputer);
  ASSERT_TRUE(StartMatch(21));  // as the versus screen starts it
  EXPECT_TRUE(tutorials->IsVSCompTutorialInProgress());

  // The player draws: the aiming tutorial comes over the paused duel.
  ASSERT_TRUE(RealSecondsUntil([&] { return !events.empty(); }, 10));
  Tutorial* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(game->IsGamePaused());
  EXPECT_EQ(overlay->CurrentAnimationName(), Tutorial::ANIMATION_SHOOT_WITHOUT_CARDS);
  const float pausedAt = engine::Time::time();
  ASSERT_TRUE(RealSecondsUntil(
      [&] { return overlay->CurrentAnimationName() == Tutorial::ANIMATION_VERSUS_GAME; }, 3));
  EXPECT_FLOAT_EQ(engine::Time::time(), pausedAt) << "the duel stands still under it";
  ASSERT_TRUE(RealSecondsUntil([&] { return overlay->tutorialCloseColliders.front()->enabled(); }, 3));
  Tap(DrawnAt(*overlay->tutorialCloseButtons.front().get()));
  ASSERT_TRUE(RealSecondsUntil([&] { return events.size() == 2; }, 1));
  EXPECT_FALSE(game->IsGamePaused());

  // Aim and throw: a miss keeps the turn, the tutorial weapon again.
  WeaponGeneral* weapon = ShootAway();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Type(), WeaponType::Spear);
  const int turns = duel->turns;
  ASSERT_GE(SecondsUntil([&] { return duel->turns > turns && duel->drawnTurn == duel->turns; }, 20), 0);
  EXPECT_EQ(duel->ActiveCharacter(), first);

  // The hit: the tutorial is done and the banner congratulates.
  const float health = second->Health();
  const int hitTurn = duel->turns;
  weapon = ShootAtSecond();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Type(), WeaponType::Spear);
  ASSERT_GE(SecondsUntil([&] { return second->Health() < health; }, 3), 0);
  EXPECT_TRUE(TutorialManager::IsVSCompTutorialFinished());
  ASSERT_TRUE(RealSecondsUntil([&] { return overlay->IsCongratulationsOnScreen(); }, 1));
  ASSERT_TRUE(RealSecondsUntil([&] { return !overlay->IsCongratulationsOnScreen(); }, 4));

  // One more throw of the player's, then the computer's turn.
  ASSERT_GE(SecondsUntil([&] { return duel->turns > hitTurn && duel->drawnTurn == duel->turns; }, 20), 0);
  EXPECT_EQ(duel->ActiveCharacter(), first);
  ASSERT_NE(ShootAway(), nullptr);
  ASSERT_GT(SecondsUntilTurnPasses(first, 20), 0);
  EXPECT_EQ(duel->ActiveCharacter(), second);
  EXPECT_EQ(changes, std::vector<int>{2});
  game->StopGame(false);
  EXPECT_EQ(events.size(), 2u) << "one tutorial animation in the whole duel";

  // A later launch: the stored flag holds, no duel tutorial and no aiming animation.
  engine::Object::DestroyImmediate(tutorials->gameObject());
  tutorials = MakeManager();
  ASSERT_NE(tutorials, nullptr);
  changes.clear();
  ASSERT_TRUE(StartMatch(22));
  EXPECT_FALSE(tutorials->IsVSCompTutorialInProgress());
  ASSERT_NE(ShootAway(), nullptr);
  ASSERT_GT(SecondsUntilTurnPasses(first, 20), 0);
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FALSE(game->IsGamePaused());
}

TEST_F(TutorialDuelTest, TheTutorialMatchesAreCountedByThePlayedMatches) {
  struct Case {
    int matches;
    bool ended;
  };
  const Case cases[] = {{0, false}, {1, false}, {2, true}, {5, true}};
  for (const Case& c : cases) {
    stats->set_MathesCount(c.matches);
    EXPECT_EQ(tutorials->IsTutorialMatchesEnded(), c.ended) << c.matches;
  }
  tutorials->freeChestsCount = 3;
  stats->set_OpenedChestsCount(2);
  EXPECT_FALSE(tutorials->IsFreeChestsEnded());
  stats->set_OpenedChestsCount(3);
  EXPECT_TRUE(tutorials->IsFreeChestsEnded());
}

}  // namespace

namespace {

// The hint bubble after the player has not touched the screen for a while on their own turn; a
// weapon without a tap activation (the aiming kind) never gets one.
TEST_F(TutorialDuelTest, TheInactivityHintShowsForAWeaponWithATapActivationOnly) {
  TutorialManager::set_IsVSCompTutorialFinished(true);
  tutorials->AddWeaponActivation(TutorialType::Aiming);
  tutorials->AddWeaponActivation(TutorialType::Cat);
  ASSERT_TRUE(StartMatch(31));
  ASSERT_GE(SecondsUntil([&] { return duel->turns > 0 && duel->drawnTurn == duel->turns; }, 10), 0);
  Tutorial* overlay = tutorials->CachedTutorial();
  ASSERT_NE(overlay, nullptr);
  StepSeconds(tutorials->hintDelayByInactivity + 1);
  EXPECT_FALSE(overlay->IsHintAnimationPlaying()) << "the aiming kind has nothing to tap";

  duel->CurrentWeapon()->tutorialType = TutorialType::Cat;
  StepSeconds(tutorials->hintDelayByInactivity - 1);
  EXPECT_FALSE(overlay->IsHintAnimationPlaying());
  StepSeconds(1.5f);
  EXPECT_TRUE(overlay->IsHintAnimationPlaying());
  EXPECT_EQ(overlay->HintType(), TutorialType::Cat);
  EXPECT_TRUE(events.empty()) << "a hint is no tutorial animation";
  // The throw takes the bubble away.
  ASSERT_NE(ShootAway(), nullptr);
  ASSERT_TRUE(RealSecondsUntil([&] { return !overlay->IsHintAnimationPlaying(); }, 1));
}

}  // namespace
