/*
 * Evaluates a cubic Bezier point and solves cubic and quartic equations. The quartic solver calls
 * the cubic one for its resolvent, so a change to the order of the cubic's roots also changes
 * which root the quartic uses. The work is done in double and the roots are narrowed to float.
 */
#include "foundation/core/CurveFunctions.h"

#include <cmath>
#include <numbers>

engine::Vector3 QuadraticBezier::CalculateBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1,
                                                      engine::Vector3 p2, engine::Vector3 p3) {
  // At t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8. t is not clamped; 0 gives p0 and 1
  // gives p3.
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<float> CubicFunction::Solutions(float a, float b, float c, float d) {
  // Dividing by `a` makes the equation monic, so `a` must not be zero.
  const double B = static_cast<double>(b) / a;
  const double C = static_cast<double>(c) / a;
  const double D = static_cast<double>(d) / a;
  const double Q = (B * B - 3 * C) / 9;
  const double R = (2 * B * B * B - 9 * B * C + 27 * D) / 54;
  const double Q3 = Q * Q * Q;
  const double R2 = R * R;
  std::vector<float> roots;
  // Three distinct real roots. For x^3 - 6x^2 + 11x - 6, Q is 1/3 and R is 0, and the roots come
  // out as 1, 3, 2: smallest first, but not sorted.
  if (Q3 > R2) {
    const double theta = std::acos(R / std::sqrt(Q3));
    const double m = -2 * std::sqrt(Q);
    const double third = 2 * std::numbers::pi / 3;
    roots.push_back(static_cast<float>(m * std::cos(theta / 3) - B / 3));
    roots.push_back(static_cast<float>(m * std::cos(theta / 3 + third) - B / 3));
    roots.push_back(static_cast<float>(m * std::cos(theta / 3 - third) - B / 3));
    return roots;
  }
  const double sign = R < 0 ? -1.0 : 1.0;  // sign(0) is 1
  // For x^3 - 8, Q is 0 and R is -4, so A is cbrt(4 + 4) = 2 and the root is 2.
  const double A = -sign * std::cbrt(std::abs(R) + std::sqrt(R2 - Q3));
  // A is zero when Q and R both are, a triple root; the test avoids 0 / 0.
  const double E = A == 0 ? 0 : Q / A;
  roots.push_back(static_cast<float>(A + E - B / 3));
  if (A > 0 && A == E) roots.push_back(static_cast<float>(-A - B / 3));
  return roots;
}

std::vector<float> QuadraticFunction::Solutions(float /*a*/, float b, float c, float d, float e) {
  const double B = b;
  const double C = c;
  const double Dd = d;
  const double Ee = e;
  const double q = B * B * B / 8 - B * C / 2 + Dd;
  std::vector<float> roots;
  // Handled apart because the general path divides by R, which can be zero here. For x^4 - 5x^2 +
  // 4, p is -5, r is 4 and disc is 3, so u2 is 4 and 1 and the roots are 2, -2, 1, -1.
  if (q == 0) {
    // The depressed quartic u^4 + p u^2 + r = 0 is a quadratic in u^2.
    const double p = C - 3 * B * B / 8;
    const double r = -3 * B * B * B * B / 256 + B * B * C / 16 - B * Dd / 4 + Ee;
    const double disc = std::sqrt(p * p - 4 * r);
    for (const double u2 : {(-p + disc) / 2, (-p - disc) / 2}) {
      const double u = std::sqrt(u2);
      roots.push_back(static_cast<float>(u - B / 4));
      roots.push_back(static_cast<float>(-u - B / 4));
    }
    return roots;
  }
  const std::vector<float> resolvent = CubicFunction::Solutions(
      1, static_cast<float>(-C), static_cast<float>(B * Dd - 4 * Ee), static_cast<float>(-(Dd * Dd + (B * B - 4 * C) * Ee)));
  // The cubic solver returns at least one root, so front() is valid.
  const double y = resolvent.front();
  const double R = std::sqrt(B * B / 4 - C + y);
  // Dq and Eq each serve one pair of roots. If only one of them is the root of a negative number,
  // its pair is NaN and the other pair stays real.
  const double Dq = std::sqrt(B * B / 2 - C - y - 2 * q / R);
  const double Eq = std::sqrt(B * B / 2 - C - y + 2 * q / R);
  roots.push_back(static_cast<float>(-B / 4 + R / 2 + Dq / 2));
  roots.push_back(static_cast<float>(-B / 4 + R / 2 - Dq / 2));
  roots.push_back(static_cast<float>(-B / 4 - R / 2 + Eq / 2));
  roots.push_back(static_cast<float>(-B / 4 - R / 2 - Eq / 2));
  return roots;
}
