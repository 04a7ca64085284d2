// The closed-form solvers against the throw's equations: the speed for an angle, the angle for a
// speed, the roots and times of a flight, and finite answers for targets out of reach.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "combat/aim/Ballistics.h"

namespace {

constexpr double kG = 981;
constexpr double kDeg = 3.14159265358979323846 / 180;

// The height of a shot at x, from the closed-form parabola.
double HeightAtX(engine::Vector3 start, const ShootingInfo& shot, double g, double x) {
  const double vx = std::cos(shot.angle * kDeg) * shot.velocity;
  const double vy = std::sin(shot.angle * kDeg) * shot.velocity;
  const double t = (x - start.x) / vx;
  return start.y + vy * t - g / 2 * t * t;
}

struct SpeedCase {
  engine::Vector3 start, target;
  float angle;
  bool reachable;
};

class SpeedForAngle : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedForAngle, HitsTheTargetWithTheFormulasSpeedOrSaysItCannot) {
  const SpeedCase c = GetParam();
  const auto shot = ballistics::SpeedForAngle(c.start, c.target, c.angle, static_cast<float>(kG));
  ASSERT_EQ(shot.has_value(), c.reachable);
  if (!shot) return;
  const double dx = c.target.x - c.start.x, dy = c.target.y - c.start.y;
  const double cs = std::cos(c.angle * kDeg), sn = std::sin(c.angle * kDeg);
  const double t = std::sqrt((dx * sn - dy * cs) / (kG / 2 * cs));
  EXPECT_NEAR(shot->velocity, dx / (cs * t), 1e-3 * std::abs(dx / (cs * t)));
  EXPECT_FLOAT_EQ(shot->angle, c.angle);
  EXPECT_EQ(shot->type, ShootType::None);
  EXPECT_FALSE(shot->autoActivation);
  EXPECT_NEAR(HeightAtX(c.start, *shot, kG, c.target.x), c.target.y, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpeedForAngle,
    ::testing::Values(
        SpeedCase{{0, 0, 0}, {1000, 0, 0}, 45, true}, SpeedCase{{0, 100, 0}, {800, -200, 0}, 30, true},
        SpeedCase{{-500, 150, 0}, {500, 120, 0}, 60, true},
        // To the left: the angle the long way round and the plain one are the same.
        SpeedCase{{500, 150, 0}, {-500, 120, 0}, -200, true},
        SpeedCase{{500, 150, 0}, {-500, 120, 0}, 160, true}, SpeedCase{{0, 0, 0}, {100, -300, 0}, -10, true},
        // On or above the line of the angle.
        SpeedCase{{0, 0, 0}, {100, 500, 0}, 10, false}, SpeedCase{{0, 0, 0}, {1000, 0, 0}, 0, false},
        // Vertical, straight above, and pointing away (both signs of the root).
        SpeedCase{{0, 0, 0}, {300, -100, 0}, 90, false}, SpeedCase{{0, 0, 0}, {0, -100, 0}, 45, false},
        SpeedCase{{0, 0, 0}, {1000, 0, 0}, 135, false}, SpeedCase{{0, 0, 0}, {1000, -5000, 0}, 135, false}));

TEST(Ballistics, WithoutGravityNoSpeedIsAnswer) {
  EXPECT_FALSE(ballistics::SpeedForAngle({0, 0, 0}, {1000, 0, 0}, 45, 0).has_value());
}

struct AngleCase {
  engine::Vector3 start, target;
  float speed;
  float expectedAngle;  // NaN: check by the hit alone
};

class AngleForSpeed : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleForSpeed, TakesTheFlatterPathThatHits) {
  const AngleCase c = GetParam();
  const ShootingInfo shot = ballistics::AngleForSpeed(c.start, c.target, c.speed, static_cast<float>(kG));
  ASSERT_TRUE(std::isfinite(shot.angle));
  EXPECT_FLOAT_EQ(shot.velocity, c.speed);
  if (!std::isnan(c.expectedAngle)) {
    EXPECT_NEAR(shot.angle, c.expectedAngle, 0.01);
  }
  const engine::Vector3 right{c.start.x + std::abs(c.target.x - c.start.x), c.target.y, 0};
  EXPECT_NEAR(HeightAtX(c.start, shot, kG, right.x), right.y, 0.5);
  // The other root is steeper.
  const double dx = right.x - c.start.x, dy = right.y - c.start.y, v2 = double(c.speed) * c.speed;
  const double steep =
      std::atan((v2 + std::sqrt(v2 * v2 - kG * (kG * dx * dx + 2 * dy * v2))) / (kG * dx)) / kDeg;
  EXPECT_LT(shot.angle, steep);
}

// The first row by hand from A u^2 + B u + C with A = 981 dx^2, B = -2 v^2 dx, C = 981 dx^2 - 2 v^2 |dy|:
// roots 2.7875 and 0.1480, atan(0.1480) = 8.42 degrees.
INSTANTIATE_TEST_SUITE_P(Table, AngleForSpeed,
                         ::testing::Values(AngleCase{{0, 0, 0}, {1000, -200, 0}, 1200, 8.4209f},
                                           // Above the start (an apple, or a higher opponent).
                                           AngleCase{{0, 0, 0}, {800, 300, 0}, 1400, NAN},
                                           AngleCase{{-500, 150, 0}, {500, 400, 0}, 1600, NAN},
                                           // To the left: the same angle as the mirrored throw.
                                           AngleCase{{500, 150, 0}, {-300, 0, 0}, 1500, NAN}));

TEST(Ballistics, AngleForSpeedOutOfReachThrowsFarthestAndStraightUpOrDown) {
  struct Case {
    engine::Vector3 target;
    float gravity;
    float angle;
  };
  const Case cases[] = {{{5000, 0, 0}, 981, 45},  {{3000, 2000, 0}, 981, 45}, {{0, 300, 0}, 981, 90},
                        {{0, -300, 0}, 981, -90}, {{0, 0, 0}, 981, 0},        {{100, 100, 0}, 0, 45}};
  for (const Case& c : cases) {
    const ShootingInfo shot = ballistics::AngleForSpeed({0, 0, 0}, c.target, 500, c.gravity);
    EXPECT_NEAR(shot.angle, c.angle, 1e-3) << c.target.x << "," << c.target.y;
    EXPECT_FLOAT_EQ(shot.velocity, 500);
  }
}

TEST(Ballistics, SolutionsAndTheSmallestPositiveValue) {
  auto two = ballistics::Solutions(1, -3, 2);  // (x - 1)(x - 2)
  ASSERT_TRUE(two);
  EXPECT_FLOAT_EQ((*two)[0], 2);
  EXPECT_FLOAT_EQ((*two)[1], 1);
  EXPECT_FALSE(ballistics::Solutions(1, 0, 1));
  auto linear = ballistics::Solutions(0, 2, -4);
  ASSERT_TRUE(linear);
  EXPECT_FLOAT_EQ((*linear)[0], 2);
  EXPECT_FLOAT_EQ((*linear)[1], 2);
  EXPECT_FALSE(ballistics::Solutions(0, 0, 1));

  const std::vector<float> values{-1, 3, 0, 0.5f};
  EXPECT_FLOAT_EQ(ballistics::MinPositiveValue(values), 0.5f);
  const std::vector<float> none{-1, 0};
  EXPECT_EQ(ballistics::MinPositiveValue(none), std::numeric_limits<float>::max());
}

TEST(Ballistics, FlightTimesAndPositions) {
  const ballistics::Flight f{30, 981, 981};  // vy = 490.5, vx = 849.57
  EXPECT_NEAR(f.TimeForPeak(), 0.5, 1e-5);
  EXPECT_NEAR(f.PositionY(0.5f, 10), 10 + 490.5 * 0.5 - 490.5 * 0.25, 1e-3);
  EXPECT_NEAR(f.PositionX(2, -100), -100 + 849.5709 * 2, 1e-2);
  const auto back = f.TimesToPositionY(10, 10);  // leaves and comes back to its start height
  ASSERT_TRUE(back);
  EXPECT_NEAR((*back)[0], 0, 1e-5);
  EXPECT_NEAR((*back)[1], 1, 1e-5);
  EXPECT_FALSE(f.TimesToPositionY(0, 200));  // above the peak of 122.6
  ASSERT_EQ(f.TimesToPositionX(0, 849.5709f).size(), 1u);
  EXPECT_NEAR(f.TimesToPositionX(0, 849.5709f)[0], 1, 1e-4);
  EXPECT_TRUE(f.TimesToPositionX(0, -10).empty());  // behind the throw
  EXPECT_FLOAT_EQ((ballistics::Flight{-20, 900, 981}.TimeForPeak()),
                  std::sin(-20 * engine::Mathf::Deg2Rad) * 900 / 981);
  EXPECT_EQ((ballistics::Flight{45, 900, 0}.TimeForPeak()), 0);
}

}  // namespace
