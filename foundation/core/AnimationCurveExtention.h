#pragma once

#include "engine/core/AnimationCurve.h"

class AnimationCurveExtention {
 public:
  // x / step rounded to the nearest whole number (a half to the even one), times step; x itself
  // for a zero step.
  static float RoundTo(float x, float step);
  // Puts the first key at startTime and the last at endTime, both values rounded to yStep.
  static void RoundEdges(engine::AnimationCurve& curve, float startTime, float endTime, float yStep);
};
