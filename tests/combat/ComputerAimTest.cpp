// The computer's shot: the hit probability from the easy, revive and table bands, the aim that far
// above or below the opponent's body, the tournament's offset, the guide shots, the launch angle
// over the terrain, and finite shots for targets no speed reaches.
#include <gtest/gtest.h>

#include <cmath>

#include "WeaponWorld.h"

namespace fighter_test {
namespace {

// Fixture for shots by the second fighter at the first. No flight is simulated: the helpers
// compute from the returned angle and speed where the weapon would pass the opponent, and turn
// that back into a probability.
class ComputerAim : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    // The computer is the second fighter, facing left at the first.
    level->activeCharacter = second;
    second->set_IsAI(true);
    second->weaponReleasePosition = {40, 150, 0};
    first->weaponReleasePosition = {40, 150, 0};
    weapon = Arm(WeaponType::Spear);
    ASSERT_NE(weapon, nullptr);
    // Each row holds a shot number and the lowest and highest probability. The band test below
    // shows how rows are picked: shots 1 and 2 use the first, 3 and 4 the second, 6 and later the
    // last, and shot 5, which no row covers, gets 0.
    second->hittingProbabilities = {{2, 0.1f, 0.2f}, {4, 0.3f, 0.5f}, {6, 0.8f, 1.0f}};
  }

  // Where the shot passes the opponent's body: its height above the body there.
  float OffsetAtBody(const ShootingInfo& shot, const Character& shooter, const Character& target) const {
    const engine::Vector3 start = shooter.WeaponReleasePosition();
    const engine::Vector3 body = target.BodyTransform()->position();
    const double a = shot.angle * engine::Mathf::Deg2Rad;
    // Time until the weapon is level with the body in x. For a shot to the left both the distance
    // and the cosine are negative, so the time is still positive.
    const double t = (body.x - start.x) / (std::cos(a) * shot.velocity);
    // The drop uses the gravity of the fixture's weapon, so a shot by the first fighter is
    // measured correctly only while its own weapon has the same gravity.
    const double y = start.y + std::sin(a) * shot.velocity * t - weapon->Gravity() / 2 * t * t;
    return static_cast<float>(y - body.y);
  }
  // The hit probability the shot was aimed for, read back from where it passes.
  float AimedProbability(const ShootingInfo& shot) const {
    // Inverse of the aiming rule: with a HITTING_OFFSET of 800, passing 400 away reads as 1 - 400
    // / 800 = 0.5. The sign is dropped, so over and under give the same value.
    return 1 - std::abs(OffsetAtBody(shot, *second, *first)) / Character::HITTING_OFFSET;
  }
  static ShootType TypeFor(float p, float offset) {
    // From 0.9 up a shot counts as aimed at the target, even though it may pass up to 80 units
    // away.
    if (p >= 0.9f) return ShootType::ShootAtTarget;
    return offset > 0 ? ShootType::Overshoot : ShootType::Undershoot;
  }

  WeaponGeneral* weapon = nullptr;
  ComputerAimContext context;
};

TEST_F(ComputerAim, TheHitTableGivesEachShotNumberItsBand) {
  struct Band {
    float min, max;
  };
  const Band bands[] = {{0.1f, 0.2f}, {0.1f, 0.2f}, {0.3f, 0.5f}, {0.3f, 0.5f},
                        {0, 0},       {0.8f, 1},    {0.8f, 1},    {0.8f, 1}};
  int n = 0;
  for (const Band& band : bands) {
    const ShootingInfo shot = second->GetShootingInfo(false, false, context);
    EXPECT_EQ(second->ShotsCount(), ++n);
    const float p = AimedProbability(shot);
    EXPECT_GE(p, band.min - 1e-3f) << "shot " << n;
    EXPECT_LE(p, band.max + 1e-3f) << "shot " << n;
    EXPECT_EQ(shot.type, TypeFor(p, OffsetAtBody(shot, *second, *first))) << "shot " << n;
    EXPECT_TRUE(shot.autoActivation);
  }
}

TEST_F(ComputerAim, OverASeededSeriesEveryShotLandsInTheBandWhateverTheWeaponsGravity) {
  for (int ratio : {100, 50, 150}) {
    weapon->gravityRatio = ratio;
    second->ResetHittingSettings(10);
    int over = 0, under = 0;
    for (int i = 0; i < 100; ++i) {
      const ShootingInfo shot = second->GetShootingInfo(false, false, context);
      ASSERT_TRUE(std::isfinite(shot.angle) && std::isfinite(shot.velocity));
      const float offset = OffsetAtBody(shot, *second, *first);
      // The last band starts at 0.8, so no shot may miss by more than 0.2 * 800 = 160 units; the
      // extra 0.5 absorbs rounding.
      EXPECT_LE(std::abs(offset), 0.2f * Character::HITTING_OFFSET + 0.5f) << "ratio " << ratio;
      (offset > 0 ? over : under) += 1;
    }
    // Both sides of the body get their share.
    EXPECT_GT(over, 25);
    EXPECT_GT(under, 25);
  }
}

TEST_F(ComputerAim, TheEasyAndReviveBandsComeBeforeTheTableWithoutAutoActivation) {
  context.winsToDisableEasyMatches = 3;
  // Two wins are below the three that end easy matches, so the easy band applies: 0.45 to 0.55,
  // whatever the table says.
  context.winsCount = 2;
  for (int i = 0; i < 20; ++i) {
    const ShootingInfo shot = second->GetShootingInfo(true, false, context);
    const float p = AimedProbability(shot);
    EXPECT_GE(p, 0.45f - 1e-3f);
    EXPECT_LE(p, 0.55f + 1e-3f);
    EXPECT_FALSE(shot.autoActivation);
  }
  // Easy shots leave the counter alone, so the table starts at its first row when its turn comes.
  EXPECT_EQ(second->ShotsCount(), 0);

  context.minProbabilityAfterMoreLife = 0.6f;
  context.maxProbabilityAfterMoreLife = 0.7f;
  // This counter runs down by one per shot; at 0 the third shot falls through to the table.
  second->ShotsCountWithIndividualHittingAfterRevieve = 2;
  for (int i = 0; i < 2; ++i) {
    const ShootingInfo shot = second->GetShootingInfo(false, false, context);
    const float p = AimedProbability(shot);
    EXPECT_GE(p, 0.6f - 1e-3f);
    EXPECT_LE(p, 0.7f + 1e-3f);
    EXPECT_FALSE(shot.autoActivation);
  }
  EXPECT_EQ(second->ShotsCountWithIndividualHittingAfterRevieve, 0);
  EXPECT_EQ(second->ShotsCount(), 0);
  // Then the table: its first shot.
  const ShootingInfo shot = second->GetShootingInfo(false, false, context);
  EXPECT_EQ(second->ShotsCount(), 1);
  EXPECT_LE(AimedProbability(shot), 0.2f + 1e-3f);
  EXPECT_TRUE(shot.autoActivation);
}

TEST_F(ComputerAim, AnOpponentInFinishHimOrAGuideIsAimedAtExactly) {
  context.winsToDisableEasyMatches = 3;
  first->set_IsFinishHim(true);
  // The easy flag is set as well, so the exact aim shows that the finish-him state goes before the
  // easy band.
  ShootingInfo shot = second->GetShootingInfo(true, false, context);
  EXPECT_NEAR(OffsetAtBody(shot, *second, *first), 0, 0.5f);
  EXPECT_EQ(shot.type, ShootType::ShootAtTarget);
  first->set_IsFinishHim(false);
  shot = second->GetShootingInfo(false, true, context);
  EXPECT_NEAR(OffsetAtBody(shot, *second, *first), 0, 0.5f);
}

TEST_F(ComputerAim, AProbabilityAimsThatFarOffTheBody) {
  struct Case {
    float p, distance;
  };
  for (const Case c : {Case{0.5f, 400}, Case{0.9f, 80}, Case{0, 800}, Case{1, 0}}) {
    // The side can differ from shot to shot, which is why the size of the offset is compared and
    // the shot is repeated.
    for (int i = 0; i < 6; ++i) {
      const ShootingInfo shot = second->GetShootingInfo(c.p, true, context);
      const float offset = OffsetAtBody(shot, *second, *first);
      EXPECT_NEAR(std::abs(offset), c.distance, 0.5f) << c.p;
      EXPECT_EQ(shot.type, TypeFor(c.p, offset)) << c.p;
      EXPECT_TRUE(shot.autoActivation);
    }
  }
  // A player's fighter never lets the rules fire.
  second->set_IsAI(false);
  EXPECT_FALSE(second->GetShootingInfo(0.5f, true, context).autoActivation);
}

TEST_F(ComputerAim, TheTournamentOffsetMovesAnExactAimDownForMediumAndUpForHard) {
  struct Case {
    int difficulty;
    float p, chance;
    float offset;  // NaN: not moved
  };
  // A hittingOffset of 0.5 is 0.5 * 800 = 400 units. The second row expects exactly 400 although
  // 0.85 alone would miss by 120, so the tournament offset replaces the ordinary miss and is not
  // added to it. At 0.8, with a chance of 0, or with difficulty 0, the shot keeps its ordinary
  // miss.
  const Case cases[] = {{ComputerAimContext::kMediumTournament, 1, 1, -400},
                        {ComputerAimContext::kHardTournament, 0.85f, 1, 400},
                        {ComputerAimContext::kHardTournament, 0.8f, 1, NAN},
                        {ComputerAimContext::kHardTournament, 1, 0, NAN},
                        {0, 1, 1, NAN}};
  for (const Case& c : cases) {
    context.tournamentDifficulty = c.difficulty;
    context.hittingOffset = 0.5f;
    context.hittingOffsetProbability = c.chance;
    const ShootingInfo shot = second->GetShootingInfo(c.p, false, context);
    const float offset = OffsetAtBody(shot, *second, *first);
    // NaN never compares equal, not even to itself, so the marker has to be tested with isnan.
    if (std::isnan(c.offset)) {
      EXPECT_NEAR(std::abs(offset), 800 * (1 - c.p), 0.5f) << c.difficulty << " " << c.p;
    } else {
      EXPECT_NEAR(offset, c.offset, 0.5f) << c.difficulty;
      EXPECT_EQ(shot.type, c.offset > 0 ? ShootType::Overshoot : ShootType::Undershoot);
    }
  }
}

TEST_F(ComputerAim, GuideShotsThrowAtTheWeaponsMaximumSpeed) {
  // The player's first match: its fighter's shot is the hardest throw along the flatter path.
  level->activeCharacter = first;
  WeaponGeneral* own = Arm(WeaponType::Spear);
  context.matchesCount = 0;
  ShootingInfo shot = first->GetShootingInfo(1.0f, false, context);
  EXPECT_FLOAT_EQ(shot.velocity, own->MaxSpeed());
  EXPECT_NEAR(OffsetAtBody(shot, *first, *second), 0, 0.5f);
  context.matchesCount = 3;
  shot = first->GetShootingInfo(1.0f, false, context);
  EXPECT_NE(shot.velocity, own->MaxSpeed());
  EXPECT_NEAR(OffsetAtBody(shot, *first, *second), 0, 0.5f);

  // Apple shoot before the first fruit: at the apple, which lies above the release point.
  level->gameType = GameType::AppleShoot;
  context.fruitsSmashed = 0;
  level->apple = engine::Vector3{300, 600, 0};
  shot = first->GetShootingInfo(1.0f, false, context);
  EXPECT_FLOAT_EQ(shot.velocity, own->MaxSpeed());
  const engine::Vector3 start = first->WeaponReleasePosition();
  // OffsetAtBody measures at a fighter's body, so the flight height is worked out again here at
  // the apple's x of 300.
  const double a = shot.angle * engine::Mathf::Deg2Rad, t = (300 - start.x) / (std::cos(a) * shot.velocity);
  EXPECT_NEAR(start.y + std::sin(a) * shot.velocity * t - own->Gravity() / 2 * t * t, 600, 0.5);
}

TEST_F(ComputerAim, TheLaunchAngleIsTenToFiftyDegreesSteeperThanTheSteepestLine) {
  const engine::Vector3 r = second->WeaponReleasePosition();
  for (const engine::Vector3 target : {engine::Vector3{-500, 600, 0}, engine::Vector3{-500, -100, 0}}) {
    const double line = std::atan2(target.y - r.y, target.x - r.x) / engine::Mathf::Deg2Rad;
    // To the left an upward line is measured the long way round: below -180 degrees.
    const double chosen = line > 0 ? line - 360 : line;
    // For example, a line at 170 degrees becomes -190, and the allowed angles run from -240 to
    // -200, which is 120 to 160 degrees: steeper than the line and still to the left.
    for (int i = 0; i < 30; ++i) {
      const float angle = second->ShootingAngle(target);
      EXPECT_GE(angle, chosen - 50 - 1e-3);
      EXPECT_LE(angle, chosen - 10 + 1e-3);
    }
  }
  level->activeCharacter = first;
  Arm(WeaponType::Spear);
  const engine::Vector3 from = first->WeaponReleasePosition();
  const engine::Vector3 target{500, 0, 0};
  const double line = std::atan2(target.y - from.y, target.x - from.x) / engine::Mathf::Deg2Rad;
  for (int i = 0; i < 30; ++i) {
    const float angle = first->ShootingAngle(target);
    EXPECT_GE(angle, line + 10 - 1e-3);
    EXPECT_LE(angle, line + 50 + 1e-3);
  }
}

TEST_F(ComputerAim, NoTargetOrAngleGivesANaN) {
  // The grid goes through cases where a flight formula can divide by zero or take the root of a
  // negative number: no gravity, a target straight above or at the start itself, a vertical angle,
  // and angles pointing away from the target.
  for (int ratio : {100, 0}) {
    weapon->gravityRatio = ratio;
    for (float tx : {-2000.0f, -300.0f, 0.0f, 0.001f, 300.0f, 4000.0f})
      for (float ty : {-800.0f, 0.0f, 900.0f, 5000.0f})
        for (float angle : {-270.0f, -200.0f, -90.0f, -30.0f, 0.0f, 45.0f, 89.9999f, 90.0f, 135.0f}) {
          const ShootingInfo shot = weapon->GetShootingInfo({0, 0, 0}, {tx, ty, 0}, angle);
          ASSERT_TRUE(std::isfinite(shot.angle) && std::isfinite(shot.velocity))
              << ratio << " " << tx << "," << ty << " at " << angle;
          EXPECT_GT(shot.velocity, 0);
          const ShootingInfo guide = weapon->GetShootingInfoForMaxForce({0, 0, 0}, {tx, ty, 0}, 1600);
          ASSERT_TRUE(std::isfinite(guide.angle));
        }
  }
  // Out of reach at the angle: the weapon's hardest throw toward the target's side.
  weapon->gravityRatio = 100;
  // At 30 degrees the weapon flies right while the target lies left, so no speed can hit it; the
  // fallback turns the throw past 90 degrees.
  ShootingInfo shot = weapon->GetShootingInfo({0, 0, 0}, {-1000, 0, 0}, 30);
  EXPECT_FLOAT_EQ(shot.velocity, weapon->MaxSpeed());
  EXPECT_GT(shot.angle, 90);
  // At 20 degrees the straight line is only about 36 units high at x = 100, far under the target's
  // 2000.
  shot = weapon->GetShootingInfo({0, 0, 0}, {100, 2000, 0}, 20);
  EXPECT_FLOAT_EQ(shot.velocity, weapon->MaxSpeed());
  EXPECT_LT(shot.angle, 90);
}

}  // namespace
}  // namespace fighter_test
