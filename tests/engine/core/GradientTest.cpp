/*
 * Checks that a gradient blends colour and alpha from separate key lists, holds the end values
 * outside the keys and is white without keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Gradient.h"

namespace engine {
namespace {

void ExpectColor(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-5f);
  EXPECT_NEAR(got.g, want.g, 1e-5f);
  EXPECT_NEAR(got.b, want.b, 1e-5f);
  EXPECT_NEAR(got.a, want.a, 1e-5f);
}

TEST(GradientTest, BlendsColourAndAlphaKeysApart) {
  Gradient g;
  ExpectColor(g.Evaluate(0.3f), Color::white());
  // Given out of order; alpha comes from the alpha keys only.
  g.SetKeys({{Color(0, 0, 1, 0.2f), 1}, {Color::red(), 0}}, {{0, 0.5f}, {1, 0}, {1, 1}});
  EXPECT_EQ(g.colorKeys().front().time, 0);
  // Colour is a quarter of the way from red to blue; alpha falls from 1 at time 0 to 0 at 0.5, so
  // it is 0.5 here. The blue key's own alpha of 0.2 has no effect.
  ExpectColor(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.5f));
  ExpectColor(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0));
  ExpectColor(g.Evaluate(0.75f), Color(0.25f, 0, 0.75f, 0.5f));
}

TEST(GradientTest, HoldsBeyondTheEndKeysAndCleansTimes) {
  Gradient g;
  g.SetKeys({{Color::green(), 0.4f}}, {{0.5f, 0.2f}, {1, 0.8f}});
  ExpectColor(g.Evaluate(0), Color(0, 1, 0, 0.5f));
  ExpectColor(g.Evaluate(1), Color(0, 1, 0, 1));
  ExpectColor(g.Evaluate(-3), Color(0, 1, 0, 0.5f));
  ExpectColor(g.Evaluate(std::nanf("")), Color(0, 1, 0, 0.5f));
  g.set_colorKeys({{Color::blue(), 7}});
  // A key time past 1 is pulled back to 1.
  EXPECT_EQ(g.colorKeys()[0].time, 1);
  g.SetKeys({}, {});
  ExpectColor(g.Evaluate(0.5f), Color::white());
}

}  // namespace
}  // namespace engine
