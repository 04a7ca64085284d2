// A versus-computer match played through its turns: whose turn it is, the weapon of each turn,
// the end of every turn whatever its weapon does, the pause, the replay from a seed, and the end
// of the match with what it records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "MatchWorld.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "combat/weapon/LevelEmittedObject.h"
#include "combat/TurnAction.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"

namespace match_test {
namespace {

class Match : public MatchWorld {};

bool Holds(const std::vector<WeaponType>& list, WeaponType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

TEST_F(Match, TheTurnAlternatesAndEachTurnsWeaponIsTheShootersOwn) {
  ASSERT_TRUE(StartMatch(7));
  EXPECT_EQ(duel->CurrentWeapon(), nullptr);       // the first turn comes 2 s after the set-up
  EXPECT_EQ(camera->LevelSettings().minX, -3000);  // the mode's camera settings, copied at set-up
  for (int turn = 0; turn < 4; ++turn) {
    Character* shooter = turn % 2 == 0 ? first : second;
    WeaponGeneral* weapon = ShootAway();
    ASSERT_NE(weapon, nullptr) << turn;
    EXPECT_EQ(duel->ActiveCharacter(), shooter) << turn;
    EXPECT_TRUE(Holds(shooter->AvailableWeapons(), weapon->Type())) << turn;
    ASSERT_GT(SecondsUntilTurnPasses(shooter, 15), 0) << turn;
  }
  EXPECT_EQ(changes, (std::vector<int>{2, 1, 2, 1}));
}

TEST_F(Match, AForcedWeaponIsThrownInsteadOfTheDraw) {
  ASSERT_TRUE(StartMatch(7));
  duel->forcedWeapon = WeaponType::Hatchet;
  WeaponGeneral* weapon = ShootAway();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Type(), WeaponType::Hatchet);
  EXPECT_FALSE(Holds(first->AvailableWeapons(), WeaponType::Hatchet));
}

// How a thrown weapon's turn goes; each ends the turn exactly once.
enum class Flight { Hits, Lands, LeavesTheLevel, NeverRests, NeverBecomesActive };

struct FlightCase {
  Flight flight;
  float minSeconds, maxSeconds;  // from the release to the turn passing
};

class TurnEnd : public MatchWorld, public testing::WithParamInterface<FlightCase> {};

TEST_P(TurnEnd, ATurnEndsExactlyOnceWhateverItsWeaponDoes) {
  const FlightCase c = GetParam();
  ASSERT_TRUE(StartMatch(11));
  duel->forcedWeapon = WeaponType::Spear;
  engine::LogCapture log;
  TurnAction stuck;
  const float aim = AngleToHit(first->WeaponAnchorTransform()->position(), 1400,
                               WeaponGeneral::GRAVITY_ACCELERATION, 440, 120);
  switch (c.flight) {
    case Flight::Hits: {
      ASSERT_NE(Shoot(aim, 1400), nullptr);
      const float health = second->Health();
      ASSERT_GE(SecondsUntil([&] { return second->Health() < health; }, 3), 0);
      // The weapon came near the target, which may show its fright once; the shooter's takes
      // more than 5 s of its own weapons near it.
      EXPECT_TRUE(duel->isOthersNearWeaponsChecked);
      EXPECT_FALSE(duel->isYoursNearWeaponsChecked);
      break;
    }
    case Flight::Lands:
      ASSERT_NE(ShootAway(), nullptr);
      break;
    case Flight::LeavesTheLevel: {
      WeaponGeneral* weapon = Shoot(100, 2500);
      ASSERT_NE(weapon, nullptr);
      // Once it is past the fighters the camera leaves it for the one who is not shooting.
      const float left = duel->WeaponTargetUnfollowBounds().min;
      ASSERT_GE(SecondsUntil([&] { return weapon->transform()->position().x < left; }, 3), 0);
      Steps(1);
      EXPECT_EQ(camera->Target(), second->transform());
      break;
    }
    case Flight::NeverRests:
      ASSERT_NE(ShootAway(), nullptr);
      stuck.Open(duel);  // an action that never closes
      break;
    case Flight::NeverBecomesActive:
      ASSERT_GE(SecondsUntil([&] { return duel->drawnTurn == 1; }, 10), 0);
      duel->WeaponAlreadyReleased();  // reported as fired, though nothing flies or counts
      break;
  }
  const float passed = SecondsUntilTurnPasses(first, 40);
  EXPECT_GE(passed, c.minSeconds);
  EXPECT_LE(passed, c.maxSeconds);
  EXPECT_EQ(duel->ActiveCharacter(), second);
  if (c.flight == Flight::Hits) {
    EXPECT_LT(second->Health(), second->InitialHealth());
  }
  if (c.flight == Flight::LeavesTheLevel) {
    EXPECT_EQ(duel->MissesCount, 1);
  }
  StepSeconds(3);  // the second fighter's turn: nobody shoots
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_EQ(duel->ActiveCharacter(), second);
  EXPECT_EQ(log.Contains(engine::LogLevel::Error, "did not end"), c.flight == Flight::NeverBecomesActive);
}

INSTANTIATE_TEST_SUITE_P(Match, TurnEnd,
                         testing::Values(FlightCase{Flight::Hits, 0.5f, 14},
                                         FlightCase{Flight::Lands, 0.5f, 5},
                                         FlightCase{Flight::LeavesTheLevel, 0.5f, 5},
                                         FlightCase{Flight::NeverRests, 15.5f, 16.1f},
                                         FlightCase{Flight::NeverBecomesActive, 30, 30.8f}));

// An emitted object that dies away one step after it is asked to go.
class Puddle : public LevelEmittedObject {
 public:
  engine::Ref<Level> level;
  int updates = 0;
  void UpdateEmittedObject(float /*deltaTime*/) override {
    ++updates;
    if (isRemoving)
      if (Level* l = level.get()) l->RemoveEmittedObject(this);
  }
};

TEST_F(Match, TheEmittedObjectsKeepAtMostTheirCache) {
  ASSERT_TRUE(StartMatch(3));
  std::vector<Puddle*> puddles;
  for (int i = 0; i < 13; ++i) {
    auto* object = engine::GameObject::Create("Puddle");
    object->AddComponent<engine::BoxCollider>();
    auto* puddle = object->AddComponent<Puddle>();
    puddle->level = duel;
    duel->AddEmittedObject(puddle);
    puddles.push_back(puddle);
    EXPECT_EQ(puddle->transform()->parent(), duel->weaponsTransform.get());
    // The 11th asks the oldest to go, and each later one the next oldest.
    for (int j = 0; j <= i; ++j) EXPECT_EQ(puddles[j]->IsRemoving(), j < i - 9) << i << " " << j;
  }
  EXPECT_EQ(duel->EmittedObjects().size(), 13u);  // those asked die away first
  Steps(2);
  ASSERT_EQ(duel->EmittedObjects().size(), 10u);
  for (int i = 3; i < 13; ++i) EXPECT_EQ(duel->EmittedObjects()[i - 3].get(), puddles[i]);
  EXPECT_GT(puddles[12]->updates, 0);

  duel->ForceEmittedObjectsCollidersDisable();
  for (int i = 3; i < 13; ++i) EXPECT_FALSE(puddles[i]->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(Match, BlastsAndDamageOverTimeReachTheFightersInRange) {
  ASSERT_TRUE(StartMatch(5));
  PeriodicalDamageInfo burn;
  burn.type = PeriodicalDamageType::Acid;
  burn.damage = 0.1f;
  burn.frequency = 1;
  burn.duration = 5;
  burn.radius = 100;
  burn.position = first->HeadCollider()->bounds().center;
  auto burning = [](Character* fighter) { return fighter->DamageHandler()->IsPeriodicalDamageActive(); };

  duel->ApplyPeriodicalDamage(burn);  // before the release: nobody
  EXPECT_FALSE(burning(first));
  duel->isWeaponReleased = true;
  duel->ApplyPeriodicalDamage(burn);
  EXPECT_TRUE(burning(first));
  EXPECT_FALSE(burning(second));  // 1000 units away

  // A fighter reached only through parts on the ragdoll layer is not burnt.
  const int parts = engine::LayerMask::NameToLayer(CharacterBase::kCharacterPartsLayer);
  for (engine::Collider* collider : second->gameObject()->GetComponentsInChildren<engine::Collider>(true))
    collider->gameObject()->set_layer(parts);
  burn.position = second->HeadCollider()->bounds().center;
  duel->ApplyPeriodicalDamage(burn);
  EXPECT_FALSE(burning(second));

  ExplosionInfo blast;
  blast.position = second->BodyTransform()->position();
  blast.radius = 300;
  blast.force = 3'000'000;
  blast.damage = 1;
  duel->Explode(blast);
  EXPECT_NE(second->RootRigidBody(), nullptr);
  EXPECT_EQ(first->RootRigidBody(), nullptr);
  EXPECT_LT(second->Health(), second->InitialHealth());
}

TEST_F(Match, ThePausedGameStepsNeitherTheMatchNorItsClocks) {
  ASSERT_TRUE(StartMatch(9));
  Steps(10);
  const int steps = duel->steps;
  EXPECT_GE(steps, 9);
  game->set_IsGamePaused(true);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  StepSeconds(5);
  EXPECT_EQ(duel->steps, steps);
  EXPECT_EQ(duel->CurrentWeapon(), nullptr);  // the first turn waits too
  game->set_IsGamePaused(false);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_GT(SecondsUntil([&] { return duel->CurrentWeapon() != nullptr; }, 2.5f), 1.5f);
  EXPECT_GT(duel->steps, steps);
}

struct TurnRecord {
  int shooter;
  WeaponType weapon;
  int landedX;  // where the weapon came to rest, to 10 units
  bool operator==(const TurnRecord&) const = default;
};

TEST_F(Match, TheSameSeedGivesTheSameFirstFiveTurns) {
  auto play = [&](std::uint32_t seed) {
    std::vector<TurnRecord> turns;
    EXPECT_TRUE(StartMatch(seed));
    for (int turn = 0; turn < 5 && duel; ++turn) {
      Character* shooter = duel->ActiveCharacter();
      WeaponGeneral* weapon = ShootAway();
      if (!weapon) break;
      const WeaponType type = weapon->Type();
      engine::Ref<WeaponGeneral> kept(weapon);
      SecondsUntilTurnPasses(shooter, 15);
      const float x = kept.get() ? kept->transform()->position().x : 0;
      turns.push_back({shooter == first ? 1 : 2, type, static_cast<int>(std::lround(x / 10))});
    }
    game->StopGame(true);
    Steps(1);
    return turns;
  };
  const std::vector<TurnRecord> once = play(21);
  ASSERT_EQ(once.size(), 5u);
  EXPECT_EQ(play(21), once);
  std::vector<WeaponType> a, b;
  for (const TurnRecord& t : once) a.push_back(t.weapon);
  for (const TurnRecord& t : play(22)) b.push_back(t.weapon);
  EXPECT_NE(a, b);  // another seed, other draws
}

// --- the end of the match ---

struct EndCase {
  const char* name;
  bool playerWins;
  float playerHealth;  // of the player's initial 3
  int misses;
  std::set<MicroachievementType> reached;
};

class EndOfMatch : public MatchWorld, public testing::WithParamInterface<EndCase> {};

TEST_P(EndOfMatch, TheDeathEndsTheMatchAndRecordsItsOutcome) {
  const EndCase c = GetParam();
  ASSERT_TRUE(StartMatch(13));
  std::vector<GameManager::MatchEndReport> reports;
  engine::Subscription reported =
      GameManager::OnMatchEnd.Add([&](const GameManager::MatchEndReport& r) { reports.push_back(r); });
  int stops = 0;
  engine::Subscription stopped = GameManager::OnGameStop.Add([&] { ++stops; });
  first->health = c.playerHealth;
  duel->MissesCount = c.misses;
  Character* loser = c.playerWins ? second : first;
  Character* winner = c.playerWins ? first : second;
  duel->OnCharacterDead(loser);
  duel->OnCharacterDead(winner);  // a later report changes nothing
  EXPECT_TRUE(duel->IsLevelFinished());

  StepSeconds(1.4f);
  EXPECT_NE(Track(*winner, 0), "win");
  StepSeconds(0.2f);
  EXPECT_EQ(Track(*winner, 0), "win");
  StepSeconds(3.3f);
  EXPECT_TRUE(losers.empty());
  StepSeconds(0.2f);
  ASSERT_EQ(losers, std::vector<Character*>{loser});

  EXPECT_EQ(stats->WinsCount(), c.playerWins ? 1 : 0);
  EXPECT_EQ(stats->LosesCount(), c.playerWins ? 0 : 1);
  EXPECT_EQ(stats->MathesCount(), 1);
  std::set<MicroachievementType> reached;
  for (const MicroachievementInfo& a : game->microachievementsManager()->ReachedLevelAchievements())
    reached.insert(a.type);
  for (MicroachievementType type :
       {MicroachievementType::Win, MicroachievementType::FirstWin, MicroachievementType::ShotSpee,
        MicroachievementType::Competitor, MicroachievementType::TryHard})
    EXPECT_EQ(reached.contains(type), c.reached.contains(type)) << c.name << " " << static_cast<int>(type);

  // The result goes to the game manager, which stops the match.
  Steps(1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, c.playerWins ? "WON" : "LOST");
}

TEST_F(Match, LeavingAfterADeathStillRecordsTheDecidedMatch) {
  ASSERT_TRUE(StartMatch(13));
  duel->OnCharacterDead(second);
  StepSeconds(2);
  game->StopGame(true);  // from the pause screen, before the match's end
  StepSeconds(4);
  EXPECT_TRUE(losers.empty());  // no result screen
  EXPECT_EQ(stats->WinsCount(), 1);
  EXPECT_EQ(stats->MathesCount(), 1);
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
}

using MT = MicroachievementType;
INSTANTIATE_TEST_SUITE_P(
    Match, EndOfMatch,
    testing::Values(EndCase{"clean win", true, 3, 0, {MT::Win, MT::FirstWin, MT::ShotSpee, MT::Competitor}},
                    EndCase{"close win", true, 0.5f, 2, {MT::Win, MT::FirstWin, MT::Competitor, MT::TryHard}},
                    EndCase{"loss", false, 3, 0, {MT::ShotSpee, MT::Competitor}}),
    [](const testing::TestParamInfo<EndCase>& info) {
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
}  // namespace match_test
