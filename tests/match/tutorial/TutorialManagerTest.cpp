// The tutorial manager's rules in a versus-computer match on a fresh profile: the tutorial weapon
// and the turn gate of the duel tutorial, the finished flags stored once and kept, a tutorial left
// before its goal starting again, the unlocked list, and the coins reminder's rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TutorialWorld.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "match/LevelVSComputer.h"
#include "profile/ProfileData.h"

namespace {

using tutorial_test::TutorialWorld;

class TutorialManagerTest : public TutorialWorld {
 protected:
  void SetUp() override {
    withOverlay = false;  // the rules alone: no animation holds the game
    TutorialWorld::SetUp();
  }
  // A throw at the second fighter that hits it (the match tests' aim for the spear).
  WeaponGeneral* ShootAtSecond() {
    const float aim = AngleToHit(first->WeaponAnchorTransform()->position(), 1400,
                                 WeaponGeneral::GRAVITY_ACCELERATION, 440, 120);
    return Shoot(aim, 1400);
  }
  // Steps until the next turn's shooter has drawn; false when none comes.
  bool NextTurnDrawn(int turnsBefore) {
    return SecondsUntil([&] { return duel->turns > turnsBefore && duel->drawnTurn == duel->turns; }, 20) >= 0;
  }
  engine::LogCapture quiet;  // the overlay's absence is logged
};

TEST_F(TutorialManagerTest, TheDuelTutorialKeepsThePlayerThrowingItsWeaponUntilAHitThenOnceMore) {
  tutorials->tutorialWeaponDuel = WeaponType::Hatchet;  // no weapon of the player's own
  ASSERT_TRUE(StartMatch(7));
  EXPECT_TRUE(tutorials->IsVSCompTutorialInProgress());
  EXPECT_TRUE(tutorials->IsAimingTutorialNeed());

  // A miss: the player throws again, the tutorial weapon again.
  WeaponGeneral* weapon = ShootAway();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Type(), WeaponType::Hatchet);
  tutorials->tutorialWeaponDuel = WeaponType::Spear;  // from the next turn, the weapon that hits
  ASSERT_TRUE(NextTurnDrawn(duel->turns));
  EXPECT_EQ(duel->ActiveCharacter(), first);
  EXPECT_TRUE(changes.empty());

  // The hit ends the tutorial for good.
  const float health = second->Health();
  weapon = ShootAtSecond();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Type(), WeaponType::Spear);
  ASSERT_GE(SecondsUntil([&] { return second->Health() < health; }, 3), 0);
  EXPECT_FALSE(tutorials->IsVSCompTutorialInProgress());
  EXPECT_TRUE(TutorialManager::IsVSCompTutorialFinished());
  EXPECT_TRUE(CustomPlayerPrefs::GetBool("is_vs_comp_tutorial_finished"));

  // One more throw of the player's own weapons, then the computer's turn.
  ASSERT_TRUE(NextTurnDrawn(duel->turns));
  EXPECT_EQ(duel->ActiveCharacter(), first);
  EXPECT_EQ(tutorials->TurnsForShootingAfterTutorial(), 0);
  weapon = ShootAway();
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->Type() == WeaponType::Spear || weapon->Type() == WeaponType::RoadSign);
  ASSERT_GT(SecondsUntilTurnPasses(first, 20), 0);
  EXPECT_EQ(duel->ActiveCharacter(), second);
  EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(TutorialManagerTest, AFinishedDuelTutorialStartsNoTutorialAndGivesNoExtraThrow) {
  TutorialManager::set_IsVSCompTutorialFinished(true);
  ASSERT_TRUE(StartMatch(7));
  EXPECT_FALSE(tutorials->IsVSCompTutorialInProgress());
  EXPECT_FALSE(tutorials->IsAimingTutorialNeed());
  EXPECT_EQ(tutorials->TurnsForShootingAfterTutorial(), 0);
  WeaponGeneral* weapon = ShootAway();
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(weapon->Type() == WeaponType::Spear || weapon->Type() == WeaponType::RoadSign);
  ASSERT_GT(SecondsUntilTurnPasses(first, 20), 0);
  EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(TutorialManagerTest, ATutorialLeftBeforeItsGoalStartsAgainInTheNextMatch) {
  ASSERT_TRUE(StartMatch(3));
  ASSERT_TRUE(tutorials->IsVSCompTutorialInProgress());
  game->StopGame(false);
  EXPECT_FALSE(tutorials->IsVSCompTutorialInProgress());
  EXPECT_FALSE(TutorialManager::IsVSCompTutorialFinished());

  ASSERT_TRUE(StartMatch(4));
  EXPECT_TRUE(tutorials->IsVSCompTutorialInProgress());
  EXPECT_TRUE(tutorials->IsAimingTutorialNeed());
  EXPECT_EQ(tutorials->TurnsForShootingAfterTutorial(), 1);
}

// Each mode tutorial's flag: stored when its goal is reached, kept for good, never started again.
TEST_F(TutorialManagerTest, TheFinishedFlagsAreStoredOnceAndKept) {
  using Set = std::function<void(TutorialManager&, bool)>;
  using Get = std::function<bool(const TutorialManager&)>;
  struct Mode {
    const char* key;
    Set set;
    Get inProgress;
    std::function<bool()> finished;
  };
  const Mode modes[] = {
      {"is_vs_comp_tutorial_finished", [](TutorialManager& t, bool v) { t.set_IsVSCompTutorialInProgress(v); },
       [](const TutorialManager& t) { return t.IsVSCompTutorialInProgress(); },
       [] { return TutorialManager::IsVSCompTutorialFinished(); }},
      {"is_apple_game_tutorial_finished", [](TutorialManager& t, bool v) { t.set_IsAppleGameTutorialInProgress(v); },
       [](const TutorialManager& t) { return t.IsAppleGameTutorialInProgress(); },
       [] { return TutorialManager::IsAppleGameTutorialFinished(); }},
      {"is_birds_game_tutorial_finished", [](TutorialManager& t, bool v) { t.set_IsBirdsGameTutorialInProgress(v); },
       [](const TutorialManager& t) { return t.IsBirdsGameTutorialInProgress(); },
       [] { return TutorialManager::IsBirdsGameTutorialFinished(); }},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.key);
    TutorialManager& t = *tutorials;
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(m.key));
    m.set(t, false);  // no change: nothing stored
    EXPECT_FALSE(CustomPlayerPrefs::HasKey(m.key));
    m.set(t, true);
    EXPECT_TRUE(m.inProgress(t));
    EXPECT_TRUE(t.IsAimingTutorialNeed());
    EXPECT_FALSE(m.finished());
    m.set(t, false);  // the goal
    EXPECT_FALSE(m.inProgress(t));
    EXPECT_TRUE(m.finished());
    EXPECT_TRUE(CustomPlayerPrefs::GetBool(m.key));
    m.set(t, true);  // ignored for good
    EXPECT_FALSE(m.inProgress(t));
  }
  // A new manager (the next launch) reads them back.
  engine::Object::DestroyImmediate(tutorials->gameObject());
  tutorials = MakeManager();
  ASSERT_NE(tutorials, nullptr);
  for (const Mode& m : modes) {
    EXPECT_TRUE(m.finished()) << m.key;
    m.set(*tutorials, true);
    EXPECT_FALSE(m.inProgress(*tutorials)) << m.key;
  }
}

TEST_F(TutorialManagerTest, TheTutorialWeaponIsTheRunningModeTutorialsOnly) {
  tutorials->tutorialWeaponDuel = WeaponType::Hatchet;
  tutorials->tutorialWeaponApple = WeaponType::Spear;
  tutorials->tutorialWeaponBirds = WeaponType::RoadSign;
  struct Case {
    GameType mode;
    WeaponType before, during;
  };
  const Case cases[] = {{GameType::VSComputer, WeaponType::None, WeaponType::Hatchet},
                        {GameType::AppleShoot, WeaponType::None, WeaponType::Spear},
                        {GameType::BirdsHunt, WeaponType::None, WeaponType::RoadSign},
                        {GameType::VSHuman, WeaponType::None, WeaponType::None},
                        {GameType::Tournament, WeaponType::None, WeaponType::None}};
  for (const Case& c : cases) EXPECT_EQ(tutorials->TutorialWeaponFor(c.mode), c.before) << LevelsData::GameTypeName(c.mode);
  tutorials->set_IsVSCompTutorialInProgress(true);
  tutorials->set_IsAppleGameTutorialInProgress(true);
  tutorials->set_IsBirdsGameTutorialInProgress(true);
  for (const Case& c : cases) EXPECT_EQ(tutorials->TutorialWeaponFor(c.mode), c.during) << LevelsData::GameTypeName(c.mode);
}

TEST_F(TutorialManagerTest, TheTurnGateHoldsOnlyInTheDuelAgainstTheComputer) {
  ASSERT_TRUE(StartMatch(5));
  ASSERT_TRUE(tutorials->IsVSCompTutorialInProgress());
  struct Case {
    GameType mode;
    bool gate;
  };
  const Case cases[] = {{GameType::VSComputer, false}, {GameType::Tournament, true}, {GameType::VSHuman, true},
                        {GameType::AppleShoot, true},  {GameType::BirdsHunt, true}, {GameType::Multiplayer, true}};
  for (const Case& c : cases) {
    duel->gameType = c.mode;
    EXPECT_EQ(tutorials->IsSwitchCharacterEnable(), c.gate) << LevelsData::GameTypeName(c.mode);
  }
  duel->gameType = GameType::VSComputer;
  tutorials->set_IsVSCompTutorialInProgress(false);
  EXPECT_FALSE(tutorials->IsSwitchCharacterEnable()) << "the one more throw";
  EXPECT_TRUE(tutorials->IsSwitchCharacterEnable());
  EXPECT_TRUE(tutorials->IsSwitchCharacterEnable());
}

TEST_F(TutorialManagerTest, TheUnlockedListStartsHoldingNoneAndGrowsOnce) {
  EXPECT_EQ(tutorials->UnlockedActivations(), std::vector<TutorialType>{TutorialType::None});
  EXPECT_EQ(CustomPlayerPrefs::GetString("unlocked_activations"), "[0]");
  tutorials->AddWeaponActivation(TutorialType::Cat);
  tutorials->AddWeaponActivation(TutorialType::Cat);
  tutorials->AddWeaponActivation(TutorialType::Aiming);
  const std::vector<TutorialType> expected{TutorialType::None, TutorialType::Cat, TutorialType::Aiming};
  EXPECT_EQ(tutorials->UnlockedActivations(), expected);
  engine::Object::DestroyImmediate(tutorials->gameObject());
  tutorials = MakeManager();
  ASSERT_NE(tutorials, nullptr);
  EXPECT_EQ(tutorials->UnlockedActivations(), expected);
}

// The buy-on-coins pointer's reminder: due at the first reminder count and every repeat after it,
// never before it (a count of 0 with the defaults included).
TEST(TutorialReminder, TheReminderIsDueAtTheFirstCountAndEveryRepeatAfterIt) {
  struct Case {
    int n, first, repeat;
    bool due;
  };
  const Case cases[] = {
      {0, 1, 1, false}, {1, 1, 1, true},  {2, 1, 1, true},  {5, 1, 1, true},   // the defaults
      {0, 3, 2, false}, {1, 3, 2, false}, {2, 3, 2, false}, {3, 3, 2, true},  {4, 3, 2, false},
      {5, 3, 2, true},  {7, 3, 2, true},  {8, 3, 2, false},                   // every second after 3
      {-1, 3, 2, false},                                                      // below: never
      {3, 3, 0, true},  {4, 3, 0, false}, {0, 3, 0, false}, {6, 3, 0, false},  // no repeats
      {0, 0, 1, true},  {0, 0, 0, true},  {1, 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TutorialManager::IsReminderDue(c.n, c.first, c.repeat), c.due)
        << "n " << c.n << " first " << c.first << " repeat " << c.repeat;
}

TEST_F(TutorialManagerTest, TheMatchEndKeepsTheReminderCount) {
  TutorialManager::set_MatchesForCoinsReminder(4);
  ASSERT_TRUE(StartMatch(9));
  duel->isCoinsEnoughForPurchase = false;
  duel->RecordMatchResult(second);
  EXPECT_EQ(TutorialManager::MatchesForCoinsReminder(), 0) << "not enough coins: it starts again";
}

}  // namespace

namespace {

// A beginner's first matches against the computer: its fighter starts with its health times the
// coefficient while the played matches are below the count.
TEST_F(TutorialManagerTest, BeginnersMeetAWeakenedComputerFighter) {
  auto vsComputer = engine::MakeTemplate("VSComputer", [](engine::GameObject& root) {
    auto* level = root.AddComponent<LevelVSComputer>();
    level->gameType = GameType::VSComputer;
    level->isSecondArcherEnabled = true;
    level->floorSettings = {FloorSettings{}};
    level->weaponsTransform = engine::GameObject::Create("Weapons", root.transform())->transform();
    level->charactersTransfrom = engine::GameObject::Create("Characters", root.transform())->transform();
  });
  // The registry is built once per length: a second entry makes it take the new list.
  levels->GetLevelsData()->levelsTemplates = {{GameType::VSComputer, vsComputer}, {GameType::VSHuman, vsComputer}};
  levels->GetLevelsData()->Init();
  const auto computerHealth = [&](int matches, int weakenedMatches, float coeff) {
    stats->set_MathesCount(matches);
    tutorials->matchesWithLowHealthEnemies = weakenedMatches;
    tutorials->lowHealthEnemiesCoeff = coeff;
    game->currentGameType = GameType::VSComputer;
    EXPECT_TRUE(game->StartGame());
    const Level* match = levels->CurrentLevel();
    const Character* computer = match ? match->CharacterSecond() : nullptr;
    const float health = computer ? computer->InitialHealth() : -1;
    EXPECT_FLOAT_EQ(computer ? computer->Health() : -2, health);
    game->StopGame(false);
    return health;
  };
  const float full = computerHealth(0, 0, 0.5f);
  ASSERT_GT(full, 0);
  struct Case {
    int matches, weakenedMatches;
    float coeff, share;
  };
  const Case cases[] = {{0, 2, 0.5f, 0.5f}, {1, 2, 0.5f, 0.5f}, {2, 2, 0.5f, 1}, {5, 2, 0.5f, 1}, {0, 3, 0.8f, 0.8f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(computerHealth(c.matches, c.weakenedMatches, c.coeff), full * c.share)
        << c.matches << " of " << c.weakenedMatches;
}

}  // namespace
