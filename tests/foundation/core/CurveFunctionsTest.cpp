// The curve helpers against known answers: Bezier end points and midpoint, and the cubic and
// quartic solvers' roots in the order they list them, degenerate cases included.
#include "foundation/core/CurveFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Absolute, not relative: no root in the tables below is larger than 5 in size.
constexpr float kTolerance = 1e-3f;

// Compares position by position, so a solver that finds the right roots in another order fails.
// The size check is an ASSERT because the loop indexes got by want's length; it leaves only this
// helper, and the caller goes on to its next case.
void ExpectRoots(const std::vector<float>& got, const std::vector<float>& want, const std::string& name) {
  ASSERT_EQ(got.size(), want.size()) << name;
  for (size_t i = 0; i < want.size(); ++i) {
    // NaN equals nothing, itself included, so EXPECT_NEAR would fail even where both sides are
    // NaN.
    if (std::isnan(want[i])) {
      EXPECT_TRUE(std::isnan(got[i])) << name << " root " << i << " is " << got[i];
    } else {
      EXPECT_NEAR(got[i], want[i], kTolerance) << name << " root " << i;
    }
  }
}

TEST(CurveFunctions, TheBezierPointRunsFromTheFirstToTheLastControlPoint) {
  const engine::Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 1};
  const engine::Vector3 start = QuadraticBezier::CalculateBezierPoint(0, p0, p1, p2, p3);
  const engine::Vector3 end = QuadraticBezier::CalculateBezierPoint(1, p0, p1, p2, p3);
  const engine::Vector3 middle = QuadraticBezier::CalculateBezierPoint(0.5f, p0, p1, p2, p3);
  EXPECT_FLOAT_EQ(start.x, p0.x);
  EXPECT_FLOAT_EQ(start.y, p0.y);
  EXPECT_FLOAT_EQ(end.x, p3.x);
  EXPECT_FLOAT_EQ(end.z, p3.z);
  // (p0 + 3 p1 + 3 p2 + p3) / 8
  EXPECT_FLOAT_EQ(middle.x, 2);
  // Four control points make this a cubic: y is (0 + 3*2 + 3*2 + 0) / 8 = 1.5, and z comes from p3
  // alone, 1 / 8.
  EXPECT_FLOAT_EQ(middle.y, 1.5f);
  EXPECT_FLOAT_EQ(middle.z, 0.125f);
}

struct CubicCase {
  const char* name;
  float a, b, c, d;
  std::vector<float> roots;
};

TEST(CurveFunctions, TheCubicSolverListsTheKnownRoots) {
  const float nan = std::nanf("");
  // The first row is (x-1)(x-2)(x-3). The two double roots differ by sign: x^3-3x-2 = (x-2)(x+1)^2
  // lists 2 and -1, while x^3-3x+2 = (x+2)(x-1)^2 lists -2 alone.
  const CubicCase cases[] = {
      {"three distinct roots, in the trigonometric order", 1, -6, 11, -6, {1, 3, 2}},
      {"a leading coefficient other than 1 divides out", 2, -12, 22, -12, {1, 3, 2}},
      {"one real root", 1, 0, 0, -8, {2}},
      {"a double root is listed after the simple one (A > 0)", 1, 0, -3, -2, {2, -1}},
      {"with A < 0 the double root is not listed", 1, 0, -3, 2, {-2}},
      {"a triple root", 1, -3, 3, -1, {1}},
      {"x^3 alone: R and Q are zero", 1, 0, 0, 0, {0}},
      {"a zero leading coefficient divides by zero", 0, 1, 1, 1, {nan}},
  };
  for (const CubicCase& c : cases) ExpectRoots(CubicFunction::Solutions(c.a, c.b, c.c, c.d), c.roots, c.name);
}

struct QuarticCase {
  const char* name;
  float a, b, c, d, e;
  std::vector<float> roots;
};

TEST(CurveFunctions, TheQuarticSolverListsTheKnownRootsAndKeepsNaN) {
  const float nan = std::nanf("");
  // Substituting x = y - b/4 removes the cubic term. For b = -4 the roots 3, -1, 2, 0 become y =
  // 2, -2, 1, -1, whose squares are 4 and 1. Roots 1, 2, 3, 5 are not symmetric about their mean,
  // so they need the general method.
  const QuarticCase cases[] = {
      {"biquadratic: the larger square's roots first", 1, 0, -5, 0, 4, {2, -2, 1, -1}},
      {"the leading coefficient is not used", 7, 0, -5, 0, 4, {2, -2, 1, -1}},
      {"biquadratic after the shift by b/4", 1, -4, 1, 6, 0, {3, -1, 2, 0}},
      {"symmetric roots make it biquadratic too", 1, -10, 35, -50, 24, {4, 1, 3, 2}},
      {"Ferrari's method with four real roots", 1, -11, 41, -61, 30, {5, 1, 3, 2}},
      {"no real root: every entry NaN", 1, 0, 0, 0, 1, {nan, nan, nan, nan}},
      {"two real roots and a complex pair", 1, 0, 0, 0, -1, {1, -1, nan, nan}},
  };
  // In these rows the list keeps four entries, with NaN for a root that is not real, whereas the
  // cubic lists above get shorter.
  for (const QuarticCase& c : cases)
    ExpectRoots(QuadraticFunction::Solutions(c.a, c.b, c.c, c.d, c.e), c.roots, c.name);
}

}  // namespace
