// The weapon's road from the hand to its end: flight against the ballistic formula, hits routed to
// the fighter with body-part damage, sticking in and bouncing, the miss rule, and the one turn
// action a flying weapon holds, closed once on every way it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WeaponWorld.h"

namespace fighter_test {
namespace {

class Weapon : public WeaponWorld {};

struct FlightCase {
  WeaponType type;
  int gravityRatio;
  float angle;
  float speed;
};

class WeaponFlight : public WeaponWorld, public ::testing::WithParamInterface<FlightCase> {};

// The own integration is semi-implicit Euler: after n steps of dt the height is
// y0 + vy n dt - g dt^2 n (n + 1) / 2, within g dt t / 2 of the closed-form parabola.
TEST_P(WeaponFlight, OwnIntegrationFollowsTheShotsAngleAndSpeed) {
  const FlightCase c = GetParam();
  WeaponGeneral* weapon = Arm(c.type);
  ASSERT_NE(weapon, nullptr);
  ASSERT_FALSE(weapon->IsPhysical());
  weapon->gravityRatio = c.gravityRatio;
  Launch(*weapon, c.angle, c.speed);
  const engine::Vector3 start = weapon->PreviousPosition();
  const float g = weapon->Gravity();
  EXPECT_FLOAT_EQ(g, c.gravityRatio * 981.0f / 100.0f);
  const float vx = std::cos(c.angle * engine::Mathf::Deg2Rad) * c.speed;
  const float vy = std::sin(c.angle * engine::Mathf::Deg2Rad) * c.speed;
  EXPECT_NEAR(weapon->Velocity().x, vx, 1e-3f);
  EXPECT_NEAR(weapon->Velocity().y, vy, 1e-3f);

  constexpr int n = 15;
  Steps(n);
  ASSERT_TRUE(weapon->IsFlying());
  const float t = n * kStep;
  const engine::Vector3 p = weapon->transform()->position();
  EXPECT_NEAR(p.x, start.x + vx * t, 0.05f);
  EXPECT_NEAR(p.y, start.y + vy * t - g * kStep * kStep * n * (n + 1) / 2.0f, 0.05f);
  EXPECT_NEAR(p.y, start.y + vy * t - 0.5f * g * t * t, g * kStep * t / 2 + 0.05f);
  EXPECT_NEAR(weapon->Velocity().y, vy - g * t, 0.05f);
  EXPECT_FLOAT_EQ(p.z, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponFlight,
                         ::testing::Values(FlightCase{WeaponType::Spear, 100, 45, 1000},
                                           FlightCase{WeaponType::Spear, 50, 30, 1200},
                                           FlightCase{WeaponType::OlympicSpear, 0, 10, 900},
                                           FlightCase{WeaponType::Arrow, 100, 70, 800}));

TEST_F(Weapon, APhysicalWeaponFliesUnderThePhysicsGravity) {
  WeaponGeneral* weapon = Arm(WeaponType::Stick);
  ASSERT_TRUE(weapon->IsPhysical());
  Launch(*weapon, 60, 900);
  const engine::Vector3 start = weapon->transform()->position();
  const float g = -engine::Physics::gravity().y;
  ASSERT_NEAR(g, 981, 1);
  constexpr int n = 15;
  Steps(n);
  const float t = n * kStep;
  const engine::Vector3 p = weapon->transform()->position();
  const float vx = std::cos(60 * engine::Mathf::Deg2Rad) * 900;
  const float vy = std::sin(60 * engine::Mathf::Deg2Rad) * 900;
  EXPECT_NEAR(p.x, start.x + vx * t, 2);
  EXPECT_NEAR(p.y, start.y + vy * t - 0.5f * g * t * t, g * kStep * t + 2);
  // The weapon knows its flight velocity as the body had it before the last physics step.
  EXPECT_NEAR(weapon->Velocity().y, weapon->CachedRigidbody()->velocity().y + g * kStep, 0.05f);
  EXPECT_NE(weapon->CachedRigidbody()->angularVelocity().z, 0);
}

TEST_F(Weapon, AThrowToTheLeftMirrorsTheAngle) {
  level->activeCharacter = second;
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  Launch(*weapon, 30, 1000, second);
  EXPECT_FLOAT_EQ(weapon->EmissionAngle(), 150);
  EXPECT_NEAR(weapon->Velocity().x, std::cos(150 * engine::Mathf::Deg2Rad) * 1000, 1e-3f);
  EXPECT_NEAR(weapon->Velocity().y, std::sin(150 * engine::Mathf::Deg2Rad) * 1000, 1e-3f);
}

TEST_F(Weapon, InTheHandItTouchesNothingAndHoldsNoTurnAction) {
  WeaponGeneral* weapon = Arm(WeaponType::Hatchet);
  EXPECT_EQ(level->CurrentWeapon(), weapon);
  EXPECT_EQ(weapon->transform()->parent(), first->handAnchorTransform.get());
  EXPECT_FALSE(weapon->IsActive());
  EXPECT_FALSE(weapon->IsFlying());
  for (const auto& c : weapon->Colliders()) EXPECT_FALSE(c.get()->enabled());
  Steps(20);
  EXPECT_EQ(level->TurnActiveActions(), 0);
  EXPECT_NEAR(weapon->transform()->position().y, kAnchorHeight + 2, 1e-3f);
}

// A flat spear at the target's body: routed to the fighter, damage by speed and body part, and
// it sticks in; its turn action closes with that.
TEST_F(Weapon, AHitRoutesToTheFighterDamagesItAndSticksIn) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  LaunchAtTargetBody(*weapon, 1400);
  EXPECT_TRUE(weapon->IsActive());
  EXPECT_EQ(level->TurnActiveActions(), 1);
  EXPECT_TRUE(level->IsWeaponReleased());
  EXPECT_EQ(weapon->transform()->parent(), level->weaponsTransform.get());

  const float before = second->Health();
  ASSERT_GE(SecondsUntil([&] { return !weapon->IsFlying(); }, 2), 0);
  const float dealt = before - second->Health();
  const float base = 1.2f * std::min(weapon->Velocity().magnitude() / 1600, 1.0f);
  const bool onePart = std::abs(dealt - base) < 1e-3f || std::abs(dealt - base * 1.75f) < 1e-3f ||
                       std::abs(dealt - base * 0.75f) < 1e-3f;
  EXPECT_TRUE(onePart) << "dealt " << dealt << " of " << base;
  EXPECT_GT(dealt, 0);
  // Stuck in one of the target's parts, contacts and colliders off, the action closed once.
  const bool stuck = !second->DrivenIntoWeapons().empty() || !second->DrivenIntoLegsWeapons().empty();
  EXPECT_TRUE(stuck);
  EXPECT_NE(weapon->transform()->GetComponentInParent<Character>(), nullptr);
  EXPECT_FALSE(weapon->IsCollideEnabled());
  EXPECT_FALSE(weapon->IsActive());
  // What stays open is the target's fall, until it stands up.
  EXPECT_EQ(level->TurnActiveActions(), second->HoldsStandUpAction() ? 1 : 0);
  EXPECT_EQ(level->MissesCount, 0);
  ASSERT_GE(SecondsUntil([&] { return level->TurnActiveActions() == 0; }, 15), 0);
  Steps(10);
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

// Damage is capped at the maximum speed; the record keeps the uncapped ratio.
TEST_F(Weapon, DamageGrowsWithSpeedUpToTheMaximum) {
  struct Row {
    float speed;
    float share;
  };
  for (const Row row : {Row{800, 0.5f}, Row{1600, 1}, Row{3200, 1}}) {
    WeaponGeneral* weapon = Arm(WeaponType::Stick);
    weapon->set_Velocity({row.speed, 0, 0});
    CollisionInfo hit = HitOnTargetBody(*weapon);
    const float before = second->Health();
    EXPECT_EQ(weapon->Collided(hit), second);
    EXPECT_NEAR(before - second->Health(), 0.7f * row.share, 1e-4f) << row.speed;
    EXPECT_FLOAT_EQ(hit.speedRatio, row.speed / 1600);
  }
}

// A fighter hit shakes the battlefield camera with the reaction's own duration and amplitude and
// leaves the view where the shake ends; a weapon that pierces, or a collider without a shake, does
// not shake it.
TEST_F(Weapon, AFighterHitShakesTheCameraWithTheReactionsValues) {
  struct Row {
    WeaponType type;
    float speed;
    float duration;
    bool shakes;
  };
  const Row rows[] = {
      {WeaponType::Stick, 1600, 0.5f, true},       // bounces off
      {WeaponType::RoadSign, 1600, 0.25f, true},   // bounces off, physical
      {WeaponType::AxeGuitar, 1600, 0.75f, true},  // knocks the fighter away
      {WeaponType::Spear, 100, 0.4f, true},        // too slow to pierce: bounces off
      {WeaponType::Spear, 1600, 0.5f, false},      // pierces
      {WeaponType::Stick, 1600, 0, false},         // a collider without a shake
  };
  for (const Row& row : rows) {
    camera->shakes.clear();
    WeaponGeneral* weapon = Arm(row.type);
    ASSERT_NE(weapon, nullptr);
    auto* reaction = weapon->GetComponentInChildren<WeaponCollider>();
    ASSERT_NE(reaction, nullptr);
    reaction->shakeDuration = row.duration;
    reaction->shakeAmplitude = 7;
    weapon->set_Velocity({row.speed, 0, 0});
    CollisionInfo hit = HitOnTargetBody(*weapon);
    EXPECT_EQ(weapon->Collided(hit), second);
    if (!row.shakes) {
      EXPECT_TRUE(camera->shakes.empty()) << static_cast<int>(row.type) << " at " << row.speed;
      continue;
    }
    ASSERT_EQ(camera->shakes.size(), 1u) << static_cast<int>(row.type) << " at " << row.speed;
    EXPECT_FLOAT_EQ(camera->shakes[0].duration, row.duration);
    EXPECT_FLOAT_EQ(camera->shakes[0].amplitude, 7);
    EXPECT_FALSE(camera->shakes[0].restore);
  }
}

// In flight: the ground never shakes the camera; a knock-away into the fighter shakes it with the
// game's own values, half a second at amplitude 5, and keeps the view.
TEST_F(Weapon, AFlightOntoTheGroundKeepsTheCameraStill) {
  WeaponGeneral* miss = Arm(WeaponType::Stick);
  Launch(*miss, 20, 500);
  ASSERT_GE(SecondsUntil([&] { return !miss->IsActive(); }, 12), 0);
  ASSERT_GE(level->MissesCount, 1);
  EXPECT_TRUE(camera->shakes.empty());
}

TEST_F(Weapon, AKnockAwayFlightIntoTheFighterShakesTheCameraWithTheGamesValues) {
  WeaponGeneral* weapon = Arm(WeaponType::AxeGuitar);
  LaunchAtTargetBody(*weapon, 1400);
  const float before = second->Health();
  ASSERT_GE(SecondsUntil([&] { return second->Health() < before; }, 2), 0);
  ASSERT_FALSE(camera->shakes.empty());
  for (const RecordingCamera::Shake& shake : camera->shakes) {
    EXPECT_FLOAT_EQ(shake.duration, 0.5f);
    EXPECT_FLOAT_EQ(shake.amplitude, 5);
    EXPECT_FALSE(shake.restore);
  }
}

TEST_F(Weapon, AFighterInTheFinishHimStateTakesTheHitWithoutDamage) {
  second->set_IsFinishHim(true);
  WeaponGeneral* weapon = Arm(WeaponType::Stick);
  weapon->set_Velocity({1600, 0, 0});
  CollisionInfo hit = HitOnTargetBody(*weapon);
  const float before = second->Health();
  EXPECT_EQ(weapon->Collided(hit), second);
  EXPECT_FLOAT_EQ(second->Health(), before);
}

// A bouncing weapon reverses its flight off the fighter, still flies, and ends at rest on the
// ground: its turn action closes only then.
TEST_F(Weapon, ABouncingWeaponReboundsAndEndsAtRest) {
  WeaponGeneral* weapon = Arm(WeaponType::RoadSign);
  ASSERT_TRUE(weapon->IsPhysical());
  LaunchAtTargetBody(*weapon, 1400);
  const float before = second->Health();
  ASSERT_GE(SecondsUntil([&] { return !weapon->IsCollideEnabled(); }, 2), 0);
  EXPECT_LT(second->Health(), before);
  EXPECT_LT(weapon->Velocity().x, 0);
  EXPECT_LE(weapon->CachedRigidbody()->velocity().x, 0);
  EXPECT_TRUE(weapon->IsActive());
  EXPECT_EQ(level->TurnActiveActions(), 1 + (second->HoldsStandUpAction() ? 1 : 0));
  ASSERT_GE(SecondsUntil([&] { return !weapon->IsActive(); }, 12), 0);
  EXPECT_LT(weapon->CachedRigidbody()->velocity().sqrMagnitude(), 20);
  EXPECT_EQ(level->TurnActiveActions(), second->HoldsStandUpAction() ? 1 : 0);
}

// A weapon that lands on the ground is a miss (not the second fighter) and, at rest, ends.
TEST_F(Weapon, AWeaponRestingOnTheGroundIsAMiss) {
  WeaponGeneral* weapon = Arm(WeaponType::Stick);
  Launch(*weapon, 20, 500);
  ASSERT_GE(SecondsUntil([&] { return !weapon->IsActive(); }, 12), 0);
  EXPECT_GE(level->MissesCount, 1);
  EXPECT_FLOAT_EQ(second->Health(), second->InitialHealth());
  EXPECT_EQ(level->TurnActiveActions(), 0);
  EXPECT_LT(weapon->transform()->position().x, second->transform()->position().x - 100);
}

// Out of the level: disabled, counted as a miss, queued and destroyed at the next update.
TEST_F(Weapon, AWeaponLeavingTheLevelBoundsIsAMissAndGoes) {
  struct Row {
    float angle;
    float speed;
  };
  for (const Row row : {Row{85, 2500}, Row{175, 1500}}) {
    level->MissesCount = 0;
    // Each throw starts a turn: the shooter's own parts are off again.
    first->SetCollidersEnabled(false, false);
    WeaponGeneral* weapon = Arm(WeaponType::Spear);
    engine::Ref<WeaponGeneral> ref(weapon);
    Launch(*weapon, row.angle, row.speed);
    EXPECT_EQ(level->TurnActiveActions(), 1);
    engine::Vector3 last;
    ASSERT_GE(SecondsUntil(
                  [&] {
                    if (!ref.get()) return true;
                    last = ref.get()->transform()->position();
                    return !ref.get()->IsActive();
                  },
                  5),
              0)
        << row.angle;
    // Gone in the step it left: the last position seen lies within one step of the edge.
    const engine::Rect bounds = level->Bounds();
    EXPECT_TRUE(last.y > bounds.yMax() - row.speed * kStep || last.x < bounds.xMin() + row.speed * kStep)
        << last.x << " " << last.y;
    EXPECT_EQ(level->MissesCount, 1);
    EXPECT_EQ(level->TurnActiveActions(), 0);
    Steps(2);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(level->TurnActiveActions(), 0);
    EXPECT_FLOAT_EQ(first->Health(), first->InitialHealth());
  }
}

TEST_F(Weapon, ADestroyedWeaponClosesItsTurnActionOnce) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  Launch(*weapon, 80, 600);
  EXPECT_EQ(level->TurnActiveActions(), 1);
  engine::Object::Destroy(weapon->gameObject());
  Steps(1);
  EXPECT_EQ(level->TurnActiveActions(), 0);
  Steps(30);
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

// Thrown into the ground, a piercing weapon sticks there: a miss, its action closed at once.
class WeaponIntoGround : public WeaponWorld, public ::testing::WithParamInterface<WeaponType> {};

TEST_P(WeaponIntoGround, APiercingWeaponSticksInTheGround) {
  WeaponGeneral* weapon = Arm(GetParam());
  Launch(*weapon, -50, 900);
  ASSERT_GE(SecondsUntil([&] { return !weapon->IsActive(); }, 3), 0);
  EXPECT_NE(weapon->transform()->GetComponentInParent<ArenaGround>(), nullptr);
  EXPECT_TRUE(weapon->CachedRigidbody()->isKinematic());
  EXPECT_EQ(level->MissesCount, 1);
  EXPECT_EQ(level->TurnActiveActions(), 0);
  const engine::Vector3 stuck = weapon->transform()->position();
  Steps(20);
  EXPECT_NEAR((weapon->transform()->position() - stuck).magnitude(), 0, 1e-3f);
  EXPECT_LT(stuck.y, 60);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WeaponIntoGround,
                         ::testing::Values(WeaponType::Spear, WeaponType::Hatchet, WeaponType::Arrow));

// A finite lifetime keeps the action of a weapon that stuck in until the lifetime ends.
TEST_F(Weapon, AWeaponWithALifetimeHoldsItsActionUntilTheLifetimeEnds) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  weapon->lifeTime = 1.5f;
  engine::Ref<WeaponGeneral> ref(weapon);
  Steps(10);  // the lifetime counts from the weapon's creation, the time in the hand included
  Launch(*weapon, -50, 900);
  const float landed = SecondsUntil([&] { return !weapon->IsFlying(); }, 1);
  ASSERT_GE(landed, 0);
  EXPECT_NE(weapon->transform()->GetComponentInParent<ArenaGround>(), nullptr);
  EXPECT_TRUE(weapon->IsActive());
  EXPECT_EQ(level->TurnActiveActions(), 1);
  const float ended = SecondsUntil([&] { return ref.get() == nullptr || !ref.get()->IsActive(); }, 3);
  EXPECT_NEAR(10 * kStep + landed + ended, 1.5f, 1.5f * kStep);
  EXPECT_EQ(level->TurnActiveActions(), 0);
  Steps(2);
  EXPECT_EQ(ref.get(), nullptr);
}

// The fighter keeps one stuck weapon: a second one makes it drop the first, which falls away
// through everything and goes.
TEST_F(Weapon, AFighterDropsItsOldestStuckWeapon) {
  WeaponGeneral* older = Arm(WeaponType::Spear);
  engine::Ref<WeaponGeneral> olderRef(older);
  older->set_Velocity({1200, 0, 0});
  older->DriveInto(second, HitOnTargetBody(*older), 10);
  ASSERT_EQ(second->DrivenIntoWeapons().size(), 1u);
  WeaponGeneral* newer = Arm(WeaponType::Spear);
  newer->set_Velocity({1200, 0, 0});
  newer->DriveInto(second, HitOnTargetBody(*newer), 10);
  ASSERT_EQ(second->DrivenIntoWeapons().size(), 1u);
  EXPECT_EQ(second->DrivenIntoWeapons().front().get(), newer);
  ASSERT_NE(olderRef.get(), nullptr);
  EXPECT_EQ(older->transform()->parent(), level->transform());
  EXPECT_EQ(older->gameObject()->layer(), engine::LayerMask::NameToLayer("IgnoreCollisions"));
  EXPECT_FALSE(older->CachedRigidbody()->isKinematic());
  const float speed = older->CachedRigidbody()->velocity().magnitude();
  EXPECT_GE(speed, 100 - 1e-3f);
  EXPECT_LE(speed, 200 + 1e-3f);
  Steps(1);
  EXPECT_EQ(olderRef.get(), nullptr);
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

TEST_F(Weapon, TheMatchKeepsAtMostItsCacheOfWeapons) {
  level->weaponsCacheSize = 3;
  std::vector<engine::Ref<WeaponGeneral>> made;
  for (int i = 0; i < 5; ++i) made.emplace_back(Arm(WeaponType::Stick));
  Steps(1);
  EXPECT_EQ(level->Weapons().size(), 3u);
  EXPECT_EQ(made[0].get(), nullptr);
  EXPECT_EQ(made[1].get(), nullptr);
  EXPECT_NE(made[4].get(), nullptr);
  EXPECT_EQ(level->CurrentWeapon(), made[4].get());
}

struct MissCase {
  GameType game;
  bool firstsTurn;
  int target;  // 0 none, 1 ground, 2 the second fighter, 3 the first fighter
  bool missed;
};

class WeaponMissRule : public WeaponWorld, public ::testing::WithParamInterface<MissCase> {};

TEST_P(WeaponMissRule, CountsOnlyThePlayersShotsThatMissTheOpponent) {
  const MissCase c = GetParam();
  level->gameType = c.game;
  if (!c.firstsTurn) level->activeCharacter = second;
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  ArenaGround* ground = engine.FindObjectOfType<ArenaGround>();
  ASSERT_NE(ground, nullptr);
  ICollidable* targets[] = {nullptr, ground, second, first};
  EXPECT_EQ(weapon->IsShotMissedForCollidedObject(targets[c.target]), c.missed);
}

INSTANTIATE_TEST_SUITE_P(Modes, WeaponMissRule,
                         ::testing::Values(MissCase{GameType::VSComputer, true, 0, true},
                                           MissCase{GameType::VSComputer, true, 1, true},
                                           MissCase{GameType::VSComputer, true, 2, false},
                                           MissCase{GameType::Tournament, true, 3, true},
                                           MissCase{GameType::VSComputer, false, 0, false},
                                           MissCase{GameType::VSHuman, true, 0, false}));

// The other side's messages: a bad index or a value that is not finite is dropped.
TEST_F(Weapon, OnlineReplayDropsBadPeerValues) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const WeaponParams good{{100, 200, 0}, {0, 0, 30}};
  const float before = second->Health();
  EXPECT_FALSE(weapon->ForceWeaponCollide(good, 5, 0, false, second));
  EXPECT_FALSE(weapon->ForceWeaponCollide(good, -1, 0, false, second));
  EXPECT_FALSE(weapon->ForceWeaponCollide(good, 0, 999, false, second));
  EXPECT_FALSE(weapon->ForceWeaponCollide(good, 0, 0, false, nullptr));
  EXPECT_FALSE(weapon->ForceWeaponCollide({{nan, 0, 0}, {}}, 0, 0, false, second));
  EXPECT_FALSE(weapon->ForceWeaponParams({{0, 0, 0}, {0, std::numeric_limits<float>::infinity(), 0}}));
  EXPECT_FALSE(weapon->ForceMaxSpeed(nan));
  EXPECT_FALSE(weapon->ForceMaxSpeed(-5));
  EXPECT_FLOAT_EQ(weapon->MaxSpeed(), 1600);
  EXPECT_FLOAT_EQ(second->Health(), before);

  EXPECT_TRUE(weapon->ForceWeaponParams(good));
  EXPECT_NEAR(weapon->transform()->position().y, 200, 1e-3f);
  EXPECT_TRUE(weapon->ForceMaxSpeed(800));
  weapon->set_Velocity({800, 0, 0});
  EXPECT_TRUE(weapon->ForceWeaponCollide(good, 0, 0, true, second));
  EXPECT_LT(second->Health(), before);
}

}  // namespace
}  // namespace fighter_test
