/*
 * Checks the math types against values worked out by hand: quaternions, a TRS matrix, Mathf
 * helpers, animation curves and the seeded random generator. The tests share no state and need no
 * engine. Exact comparison is kept for results that must match to the bit, and tolerances absorb
 * rounding elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(QuaternionTest, EulerRoundTripsAndRotatesAsDocumented) {
  struct Case {
    Vector3 euler;
  } cases[] = {{{0, 0, 90}}, {{30, 45, 60}}, {{10, 200, 350}}, {{0, 0, 0}}};
  for (const auto& c : cases) {
    Quaternion q = Quaternion::Euler(c.euler);
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    // Compares the rotations by the angle between them, since different Euler triples can describe
    // the same turn.
    EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
  Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3::right();
  EXPECT_NEAR(r.x, 0, 1e-6);
  EXPECT_NEAR(r.y, 1, 1e-6) << "positive z turns counter-clockwise in the x-y plane";
}

TEST(QuaternionTest, EulerInThePlaneIsExactlyTheComposedTurn) {
  // The turn about z alone equals the y * x * z product of the general case bit for bit.
  for (float z : {0.0f, 90.0f, -37.5f, 179.9f, 720.25f, -1e-3f}) {
    const Quaternion plane = Quaternion::Euler(0, 0, z);
    const Quaternion composed = Quaternion::AngleAxis(0, Vector3::up()) * Quaternion::AngleAxis(0, Vector3::right()) *
                                Quaternion::AngleAxis(z, Vector3::forward());
    EXPECT_EQ(plane, composed) << z;
  }
}

TEST(MatrixTest, InverseUndoesTRS) {
  Matrix4x4 m = Matrix4x4::TRS({5, -3, 2}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Vector3 p{1, 2, 3};
  Vector3 back = m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
  EXPECT_NEAR(back.x, 1, 1e-4);
  EXPECT_NEAR(back.y, 2, 1e-4);
  EXPECT_NEAR(back.z, 3, 1e-4);
}

TEST(MathfTest, RoundingIsBankers) {
  // A tie goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  // The short way from 350 to 10 crosses 360 and is +20, not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  // The value climbs to 2 and turns back, so 3 lies one below the top.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
}

TEST(AnimationCurveTest, HermiteSegmentsAndWrapModes) {
  AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(lin.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0) << "clamped before the first key";
  EXPECT_FLOAT_EQ(lin.Evaluate(3), 10);

  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6) << "3t^2 - 2t^3";

  // The infinite tangent turns the segment into a step that holds 1 until the second key.
  AnimationCurve step({Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5, 0, 0)});
  EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1);

  AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
  loop.postWrapMode = WrapMode::Loop;
  EXPECT_NEAR(loop.Evaluate(1.25f), 0.25f, 1e-6);
  loop.postWrapMode = WrapMode::PingPong;
  // A quarter past the end, Loop starts over at 0.25 and PingPong runs back to 1 - 0.25.
  EXPECT_NEAR(loop.Evaluate(1.25f), 0.75f, 1e-6);
}

TEST(RandomTest, SeededRangesRespectTheirBounds) {
  RandomGenerator a(42), b(42);
  bool sawMin = false, sawMaxInt = false;
  for (int i = 0; i < 10000; ++i) {
    int v = a.Range(0, 3);
    ASSERT_EQ(v, b.Range(0, 3)) << "same seed, same sequence";
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "the maximum is excluded for integers";
    sawMin |= v == 0;
    sawMaxInt |= v == 3;
    float f = a.Range(1.0f, 2.0f);
    // The result is dropped, but b must draw as often as a or the two sequences would part.
    b.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawMin);
  EXPECT_FALSE(sawMaxInt);
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
