// Small curve helpers: a point on a cubic Bezier curve, and the real roots of cubic and quartic
// equations in closed form. Nothing in the match depends on them.
#pragma once

#include <vector>

#include "engine/core/Math.h"

struct QuadraticBezier {
  // (1 - t)^3 p0 + 3 (1 - t)^2 t p1 + 3 (1 - t) t^2 p2 + t^3 p3.
  static engine::Vector3 CalculateBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                              engine::Vector3 p3);
};

struct CubicFunction {
  // The real roots of a x^3 + b x^2 + c x + d = 0: three (trigonometric form) when the
  // discriminant says so, else one, or two when the second is a double root (Cardano's form).
  static std::vector<float> Solutions(float a, float b, float c, float d);
};

struct QuadraticFunction {
  // The four roots of the monic quartic x^4 + b x^3 + c x^2 + d x + e = 0 by Ferrari's method; the
  // leading coefficient `a` is not used. Roots that are not real stay in the list as NaN.
  static std::vector<float> Solutions(float a, float b, float c, float d, float e);
};
