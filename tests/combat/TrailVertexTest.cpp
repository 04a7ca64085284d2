/*
 * Checks how a trail ages, smooths and hands its points to a line renderer, with the clock stepped
 * by hand. Each test builds a Scene, puts samples in the list or lets UpdateTrail add them, then
 * reads both the vertex list and the line. Samples age against Time::time(), so Frames has to move
 * the clock before an update can drop anything; UpdateTrail's own step does not advance it.
 */
#include "combat/weapon/TrailVertex.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

// Frames of 1/8 s: every time here is exact in binary.
constexpr float kFrame = 0.125f;

// The world is declared first because members are initialised in declaration order and the objects
// below are created in it.
struct Scene {
  testing_support::TestWorld world;
  GameObject* owner = GameObject::Create("power-up");
  GameObject* go = GameObject::Create("trail");
  TrailVertex* trail = go->AddComponent<TrailVertex>();
  LineRenderer* line = go->AddComponent<LineRenderer>();
  Scene() {
    trail->trail = line;
    trail->trailTime = 0.25f;
  }
  void Frames(int n) { world.engine().StepFrames(n, kFrame); }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const Vertex& v : trail->vertices) xs.push_back(v.point.x);
    return xs;
  }
};

// All samples share one time, so none is older than another and ageing cannot disturb a smoothing
// check.
std::vector<Vertex> At(std::initializer_list<float> xs, float time) {
  std::vector<Vertex> out;
  for (float x : xs) out.push_back({{x, 0, 0}, time});
  return out;
}

// An inner point becomes the mean of its neighbours, the left one already smoothed, and the ends
// stay. For 0, 10, 40, 100 the second is (0 + 40) / 2 = 20 and the third (20 + 100) / 2 = 60; the
// unsmoothed 10 would have given 55.
TEST(TrailVertex, SmoothsInPlaceUsingTheAlreadySmoothedNeighbour) {
  const struct {
    std::initializer_list<float> in;
    std::vector<float> out;
  } table[] = {
      {{7}, {7}},
      {{0, 10}, {0, 10}},
      {{0, 10, 40}, {0, 20, 40}},
      {{0, 10, 40, 100}, {0, 20, 60, 100}},
  };
  for (const auto& row : table) {
    Scene s;
    s.trail->vertices = At(row.in, Time::time());
    s.trail->UpdateTrail(kFrame, false);
    EXPECT_EQ(s.Xs(), row.out);
    ASSERT_EQ(s.line->positionCount(), static_cast<int>(row.out.size()));
    for (size_t i = 0; i < row.out.size(); ++i)
      EXPECT_EQ(s.line->GetPosition(static_cast<int>(i)).x, row.out[i]);
  }
}

TEST(TrailVertex, SamplesOlderThanTheTrailTimeDropOff) {
  Scene s;
  s.Frames(4);  // now 0.5
  ASSERT_EQ(Time::time(), 0.5f);
  s.trail->vertices = {{{1, 0, 0}, 0.375f}, {{2, 0, 0}, 0.25f}, {{3, 0, 0}, 0.125f}};
  s.trail->UpdateTrail(kFrame, false);
  // 0.25 s old exactly stays; older goes.
  ASSERT_EQ(s.trail->vertices.size(), 2u);
  EXPECT_EQ(s.trail->vertices[1].time, 0.25f);
}

TEST(TrailVertex, AddsTheNewestSampleFirstAndShrinksAwayWhenTheOwnerStops) {
  Scene s;
  s.trail->InitTrail(s.owner->transform(), {0, 5, 0});
  for (int i = 0; i < 4; ++i) {
    s.owner->transform()->set_position({10.0f * i, 0, 0});
    s.Frames(1);
    s.trail->UpdateTrail(kFrame, true);
  }
  // At 0.5 s: samples of 0.5, 0.375 and 0.25 s; the one of 0.125 s is gone.
  ASSERT_EQ(s.trail->vertices.size(), 3u);
  EXPECT_EQ(s.trail->vertices.front().point, Vector3(30, 5, 0));
  EXPECT_EQ(s.trail->vertices.front().time, 0.5f);
  EXPECT_EQ(s.trail->vertices.back().time, 0.25f);
  // The clock goes to 0.625, 0.75 and 0.875 s with no new samples. The newest, of 0.5 s, is
  // exactly 0.25 s old at the second update and stays until the third.
  for (int i = 0; i < 3; ++i) {
    s.Frames(1);
    s.trail->UpdateTrail(kFrame, false);
  }
  EXPECT_TRUE(s.trail->vertices.empty());
  EXPECT_EQ(s.line->positionCount(), 0);
}

TEST(TrailVertex, LinePointsInLocalSpaceWhenTheRendererAsksForThem) {
  Scene s;
  s.trail->InitTrail(s.owner->transform(), {0, 5, 0});
  s.owner->transform()->set_position({100, 0, 0});
  s.line->useWorldSpace = false;
  // The trail sits at (100, 5, 0), so the world point (110, 0, 0) becomes (10, -5, 0) locally.
  s.trail->vertices = At({110, 120}, Time::time());
  s.trail->UpdateTrail(kFrame, false);
  EXPECT_EQ(s.line->GetPosition(0), Vector3(10, -5, 0));
  EXPECT_EQ(s.line->GetPosition(1), Vector3(20, -5, 0));
}

TEST(TrailVertex, InitTrailParentsAtTheOffsetAndNamesTheSortingLayer) {
  Scene s;
  s.owner->transform()->set_position({3, 4, 0});
  s.trail->offsetTrail = {1, 2, 0};
  s.trail->sortingLayerName = "FX_Weapon_Front";
  s.trail->InitTrail(s.owner->transform());
  EXPECT_EQ(s.go->transform()->parent(), s.owner->transform());
  EXPECT_EQ(s.go->transform()->localPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(s.line->sortingLayerName(), "FX_Weapon_Front");
  s.trail->SetWidthTrail(4, 1);
  EXPECT_EQ(s.line->startWidth, 4);
  EXPECT_EQ(s.line->endWidth, 1);
}

TEST(TrailVertex, NothingHappensWithoutALineRenderer) {
  Scene s;
  s.trail->trail = nullptr;
  s.trail->UpdateTrail(kFrame, true);
  EXPECT_TRUE(s.trail->vertices.empty());
  s.trail->SetWidthTrail(4, 1);  // no renderer: ignored
  s.trail->InitTrail(s.owner->transform(), {});
  // The trail is still attached to its owner; only the drawing is skipped.
  EXPECT_EQ(s.go->transform()->parent(), s.owner->transform());
}

}  // namespace
