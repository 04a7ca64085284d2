// The throwing fighter's turn: drawing the weapon, the aim pose from the angle, and the throw
// whose animation events show the weapon and then launch it.
#include <gtest/gtest.h>

#include "WeaponWorld.h"

namespace fighter_test {
namespace {

class Throw : public MatchWeaponWorld {};

TEST_F(Throw, TheThrowsEventsShowThenLaunchTheWeapon) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  first->set_IsActive(true);
  first->SetCurrentAngleAndVelocity(ShootingInfo(40, 900, ShootType::None, false), 1, false);
  EXPECT_FLOAT_EQ(weapon->EmissionAngle(), 40);
  Steps(3);
  EXPECT_FALSE(weapon->IsWeaponVisible());
  EXPECT_FALSE(weapon->IsFlying());

  level->ReleaseWeapon();
  EXPECT_EQ(Track(*first, 0), "grenade_shot");
  // "Weapon_Visible" at 0.1 s into the throw, "Shot_End" at 0.3 s.
  const float visible = SecondsUntil([&] { return weapon->IsWeaponVisible(); }, 1);
  EXPECT_NEAR(visible, 0.1f, 1.5f * kStep);
  EXPECT_FALSE(weapon->IsFlying());
  EXPECT_EQ(level->TurnActiveActions(), 0);
  const float launched = SecondsUntil([&] { return weapon->IsFlying(); }, 1);
  EXPECT_NEAR(visible + launched, 0.3f, 1.5f * kStep);
  EXPECT_EQ(first->ShotsCount(), 1);
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(level->isActiveForcedSwitchPlayerTimer);
  EXPECT_TRUE(level->IsWeaponReleased());
  EXPECT_EQ(level->TurnActiveActions(), 1);
  EXPECT_GT(weapon->Velocity().x, 0);
  // The idle animation follows the throw.
  StepSeconds(0.5f);
  EXPECT_NE(Track(*first, 0), "grenade_shot");
}

// Two turns of a duel through the throw animation: each fighter hits the other, and the turn
// passes once the weapon and the fall it caused have ended.
TEST_F(Throw, EachFighterThrowsInTurnAndHitsTheOther) {
  const engine::Vector3 from = first->WeaponAnchorTransform()->position();
  const engine::Vector3 target = TargetBody();
  const float angle = AngleToHit(from, 1400, WeaponGeneral::GRAVITY_ACCELERATION, target.x - 60, target.y);
  struct Turn {
    Character* shooter;
    Character* target;
    float aim;  // the aim as the player drags it: mirrored for the fighter on the right
  };
  for (const Turn turn : {Turn{first, second, angle}, Turn{second, first, 180 - angle}}) {
    ASSERT_EQ(level->ActiveCharacter(), turn.shooter);
    WeaponGeneral* weapon = Arm(WeaponType::Spear);
    turn.shooter->set_IsActive(true);
    turn.shooter->SetCurrentAngleAndVelocity(ShootingInfo(turn.aim, 1400, ShootType::None, false), 1, false);
    EXPECT_NEAR(weapon->EmissionAngle(), turn.shooter == first ? angle : 180 - angle, 1e-3f);
    level->ReleaseWeapon();
    const float before = turn.target->Health();
    const float own = turn.shooter->Health();
    ASSERT_GE(SecondsUntil([&] { return turn.target->Health() < before; }, 2), 0);
    EXPECT_EQ(turn.shooter->ShotsCount(), 1);
    EXPECT_FLOAT_EQ(turn.shooter->Health(), own);  // never hit by its own weapon
    ASSERT_GE(SecondsUntil([&] { return level->ActiveCharacter() != turn.shooter; }, 15), 0);
    EXPECT_EQ(level->TurnActiveActions(), 0);
  }
}

TEST_F(Throw, TheGreetingEndsByDrawingTheWeapon) {
  Arm(WeaponType::Hatchet);
  first->set_IsActive(true);
  EXPECT_EQ(Track(*first, 0), "spawn");
  EXPECT_FALSE(level->IsDraggingEnabled());
  const float drawn = SecondsUntil([&] { return Track(*first, 0) == "grenade_draw"; }, 2);
  EXPECT_NEAR(drawn, 1, 1.5f * kStep);
  EXPECT_TRUE(level->IsDraggingEnabled());
}

TEST_F(Throw, ABeatenFightersTurnLeavesNothingToDrag) {
  // The fighter drew last turn; beaten since, its next turn is its finish-him and it never draws.
  Arm(WeaponType::Hatchet);
  first->BeginCharge(false);
  ASSERT_TRUE(level->IsDraggingEnabled());
  first->set_Health(0);
  level->NextTurn(false);
  Steps(100);
  EXPECT_FALSE(level->IsDraggingEnabled());
}

TEST_F(Throw, ABowWeaponUsesTheBowAnimations) {
  Arm(WeaponType::Arrow);
  first->BeginCharge(false);
  EXPECT_EQ(Track(*first, 0), "bow_draw");
  EXPECT_TRUE(level->IsDraggingEnabled());
  first->PlayReleaseAnimation();
  EXPECT_EQ(Track(*first, 0), "bow_shot");
}

TEST_F(Throw, WithoutALaunchKindThereIsNoDrawOrThrow) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  weapon->launchType = WeaponLaunchType::None;
  first->BeginCharge(false);
  first->PlayReleaseAnimation();
  EXPECT_EQ(Track(*first, 0), "idle");
  StepSeconds(1);
  EXPECT_FALSE(weapon->IsFlying());
}

struct AimCase {
  float angle;
  bool flipped;
  float pose;
};

class ThrowAim : public MatchWeaponWorld, public ::testing::WithParamInterface<AimCase> {};

// The pose angle maps onto the "aim" animation: -57 degrees at its start, +89 at its end.
TEST_P(ThrowAim, TheAimPoseFollowsTheAngle) {
  const AimCase c = GetParam();
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  first->SetCurrentAngleAndVelocity(ShootingInfo(c.angle, 700, ShootType::None, false), 1, false);
  EXPECT_EQ(first->IsFlipped(), c.flipped);
  auto entry = first->SkeletonAnimation()->state()->GetCurrent(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->animationName(), "aim");
  const float t = (c.pose + 57) / 146;
  EXPECT_NEAR(entry->EndTime(), t, 1e-5f);
  EXPECT_NEAR(entry->Time(), t, 1e-5f);
  EXPECT_FLOAT_EQ(weapon->StartVelocity(), 700);
}

INSTANTIATE_TEST_SUITE_P(Angles, ThrowAim,
                         ::testing::Values(AimCase{30, false, 30}, AimCase{-57, false, -57},
                                           AimCase{89, false, 89}, AimCase{100, true, 80},
                                           AimCase{150, true, 30}));

TEST_F(Throw, AnAnimatedAimPlaysFromItsStartUpToThePose) {
  Arm(WeaponType::Spear);
  first->SetCurrentAngleAndVelocity(ShootingInfo(20, 700, ShootType::None, false), 1, true);
  auto entry = first->SkeletonAnimation()->state()->GetCurrent(1);
  ASSERT_NE(entry, nullptr);
  EXPECT_FLOAT_EQ(entry->Time(), 0.2f);
  EXPECT_FLOAT_EQ(entry->LastTime(), 0.2f);
  EXPECT_NEAR(entry->EndTime(), 77.0f / 146, 1e-5f);
}

TEST_F(Throw, TheInactivityReactionHidesTheWeaponUntilTheNextThrow) {
  WeaponGeneral* weapon = Arm(WeaponType::Spear);
  weapon->set_IsWeaponVisible(true);
  first->StartInactivityAnimation();
  EXPECT_FALSE(weapon->IsWeaponVisible());
  level->ReleaseWeapon();
  EXPECT_GE(SecondsUntil([&] { return weapon->IsWeaponVisible(); }, 1), 0);
}

TEST_F(Throw, TheReleasePointFollowsTheBodyBuild) {
  EXPECT_EQ(first->weaponReleasePosition, engine::Vector3(37, 155, 0));
  EXPECT_EQ(first->ShootBounds().x, first->transform()->position().x - 300);
  EXPECT_EQ(first->ShootBounds().width, 600);
}

}  // namespace
}  // namespace fighter_test
