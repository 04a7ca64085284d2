/*
 * Builds terrain strips from small made-up piece sets and checks the profile, the objects placed
 * from it and the queries on the finished strip. A profile is a list of entries whose x is a level
 * and whose y is the variant of the piece; the first entry is the start and each later one the end
 * of a piece, so n pieces need n + 1 entries. GenerateFloorHeights only makes the profile, while
 * GenerateFloor also places pieces, tiles and walls under a ground transform, from its own profile
 * or a received one. Piece sizes and the random seed must be set before either call.
 */
#include "match/Floor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "support/TestWorld.h"

namespace {

// Piece sizes of a small test set: tiles 70 x 120, straight 72 x 60, slopes 282 x 180 (small
// 212 x 150); a level is one tile high.
constexpr engine::Vector2 kTile{70, 120}, kStraight{72, 60}, kSlope{282, 180}, kSmall{212, 150};

// Makes a template whose Ground and collider mesh come from the same type and size, so that the
// collider tests compare two views of one shape. Type and size are captured by value, so the
// builder does not depend on this call's parameters still existing.
FloorSprite Piece(FloorPartType type, engine::Vector2 size, const std::string& name) {
  return {engine::MakeTemplate(name,
                               [type, size](engine::GameObject& root) {
                                 auto* g = root.AddComponent<Ground>();
                                 g->type = type;
                                 g->spriteSize = size;
                                 root.AddComponent<engine::MeshCollider>()->set_sharedMesh(
                                     Ground::SurfaceMesh(type, size));
                               }),
          size};
}

// A tile has no component, only a size: the tests count tiles and measure with their width and
// height.
FloorSprite Tile(const std::string& name) {
  return {engine::MakeTemplate(name, [](engine::GameObject&) {}), kTile};
}

// Assigns the whole piece list anew, so a second call with another withSmall leaves nothing of the
// first. The small slopes are added to the big ones and do not replace them.
void FillPieces(Floor& floor, bool withSmall = false) {
  // The number that closes each entry is the level change over the piece: SkewRight goes down one
  // level, SkewLeft up one. Straight has two variants, 0 and 1, which the tests of received
  // profiles rely on.
  floor.partsInfo = {
      {FloorPartType::Straight,
       {Piece(FloorPartType::Straight, kStraight, "s0"), Piece(FloorPartType::Straight, kStraight, "s1")},
       0},
      {FloorPartType::SkewRight, {Piece(FloorPartType::SkewRight, kSlope, "r0")}, -1},
      {FloorPartType::SkewLeft, {Piece(FloorPartType::SkewLeft, kSlope, "l0")}, 1},
  };
  if (withSmall) {
    floor.partsInfo.push_back(
        {FloorPartType::SkewRightSmall, {Piece(FloorPartType::SkewRightSmall, kSmall, "rs")}, -1});
    floor.partsInfo.push_back(
        {FloorPartType::SkewLeftSmall, {Piece(FloorPartType::SkewLeftSmall, kSmall, "ls")}, 1});
  }
  floor.floorTextures = {Tile("t0"), Tile("t1")};
}

// None counts as no slope, so the first piece of a strip, which has None before it, may itself be
// a slope.
bool IsSlope(FloorPartType t) { return t != FloorPartType::Straight && t != FloorPartType::None; }

class FloorTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    floor = engine::GameObject::Create("Location")->AddComponent<Floor>();
    FillPieces(*floor);
    ground = engine::GameObject::Create("Ground")->transform();
  }

  Floor* floor = nullptr;
  engine::Transform* ground = nullptr;
};

// The rules every profile keeps, checked over a grid of settings, seeds and widths: it ends, has
// at least one piece, stays within the levels, moves one level per slope, never puts two slopes
// side by side, puts enough straight pieces before a slope and not too many in a row, and covers
// the width.
TEST_F(FloorTest, EveryProfileKeepsTheRulesOverAFuzzOfSettingsAndSeeds) {
  // Also goes into the seed below, so two rounds with the same settings don't repeat one random
  // sequence.
  int profiles = 0;
  for (bool withSmall : {false, true}) {
    FillPieces(*floor, withSmall);
    // The ranges overlap on purpose: a minimum of 1 meets a maximum of -1, and minS of 3 meets
    // maxS of 0. The generator gets these raw settings, while the checks use the sanitized ones.
    for (int minH = -3; minH <= 1; ++minH)
      for (int maxH = -1; maxH <= 3; ++maxH)
        for (int minS = 0; minS <= 3; ++minS)
          for (int maxS = 0; maxS <= 6; ++maxS)
            for (float width : {0.0f, 60.0f, 2500.0f})
              for (std::uint32_t seed : {1u, 2u}) {
                FloorSettings asked{0, maxH, minH, minS, maxS};
                const FloorSettings s = asked.Sanitized();
                floor->Seed(seed * 7919u + static_cast<std::uint32_t>(profiles));
                const std::vector<engine::Vector2> p = floor->GenerateFloorHeights(asked, width);
                ++profiles;
                const std::string at = "min " + std::to_string(minH) + " max " + std::to_string(maxH) +
                                       " minS " + std::to_string(minS) + " maxS " + std::to_string(maxS) +
                                       " w " + std::to_string(width);
                // Two entries are one piece, the least a strip may have, even at a width of 0.
                ASSERT_GE(p.size(), 2u) << at;
                ASSERT_LE(p.size(), static_cast<size_t>(Floor::kMaxPieces) + 1) << at;
                float covered = 0;
                int straightRun = 0;
                FloorPartType previous = FloorPartType::None;
                // With a single level no slope is possible, so the limit on straight pieces in a
                // row cannot hold and is not checked.
                const bool flat = s.minHeight == s.maxHeight;
                for (size_t i = 0; i < p.size(); ++i) {
                  ASSERT_GE(p[i].x, s.minHeight) << at;
                  ASSERT_LE(p[i].x, s.maxHeight) << at;
                  if (i == 0) continue;
                  const int d = static_cast<int>(p[i].x - p[i - 1].x);
                  ASSERT_LE(std::abs(d), 1) << at;
                  // The profile alone gives the direction by the sign of d. The rules here are the
                  // same for both directions, so SkewLeft stands for either.
                  const FloorPartType type = d == 0 ? FloorPartType::Straight : FloorPartType::SkewLeft;
                  if (IsSlope(type)) {
                    ASSERT_FALSE(IsSlope(previous)) << at << " piece " << i;
                    // The first piece ends at entry 1 and has nothing before it, so a slope there
                    // is exempt from the minimum of straight pieces.
                    if (i > 1) {
                      ASSERT_GE(straightRun, s.minStraightParts) << at << " piece " << i;
                    }
                    straightRun = 0;
                  } else {
                    ++straightRun;
                    if (!flat) {
                      // A maximum of 0 still lets one straight piece through, since two slopes may
                      // not touch and something has to stand between them.
                      ASSERT_LE(straightRun, std::max(s.maxStraightParts, 1)) << at;
                    }
                  }
                  previous = type;
                  // Straight pieces are 72 wide; a slope's width tells a small one from a big one.
                  covered += (d == 0 ? kStraight.x : (withSmall ? kSmall.x : kSlope.x)) - 2;
                }
                // With small slopes in the set, a step of one level may be either size and the
                // profile's level doesn't say which. The sum then takes the small width and is too
                // rough for these checks.
                if (!withSmall) {
                  // Neighbours overlap by 2, so a straight piece adds 70 and a slope 280. A width
                  // of 60 is covered by one piece of either kind.
                  EXPECT_TRUE(covered >= width || p.size() == 2) << at;
                  // No piece more than needed: without the last one the width was not covered.
                  const float lastW = (p.back().x == p[p.size() - 2].x ? kStraight.x : kSlope.x) - 2;
                  // At a width of 0 the one piece minus itself leaves 0, which is not less than 0;
                  // the floor of 0.001 lets that case pass.
                  EXPECT_LT(covered - lastW, std::max(width, 0.001f)) << at;
                }
              }
  }
  // The product of the loop sizes, 8400, shows that no combination was skipped.
  EXPECT_EQ(profiles, 2 * 5 * 5 * 4 * 7 * 3 * 2);
}

TEST_F(FloorTest, FlatSettingsAtZeroAllowEndlessStraightPieces) {
  // The fields are wins, highest level, lowest level, fewest and most straight pieces. Steps of 70
  // need 43 pieces for 3000, hence 44 entries, although the settings ask for at most 2 straight
  // pieces in a row.
  const std::vector<engine::Vector2> p = floor->GenerateFloorHeights({0, 0, 0, 1, 2}, 3000);
  EXPECT_GT(p.size(), 40u);
  for (const engine::Vector2& e : p) EXPECT_EQ(e.x, 0);
}

TEST_F(FloorTest, SettingsWithoutACandidateFallBackToStraightPieces) {
  engine::LogCapture log;
  // A flat range away from 0: after two straight pieces nothing fits; the strip carries on flat.
  const std::vector<engine::Vector2> p = floor->GenerateFloorHeights({0, 2, 2, 1, 2}, 1000);
  // 1000 at 70 a piece takes 15 pieces, so 16 entries; the bound leaves a little room. A strip
  // that stopped after the two allowed straight pieces would have only 3.
  EXPECT_GE(p.size(), 14u);
  for (const engine::Vector2& e : p) EXPECT_EQ(e.x, 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FloorTest, PiecesTooNarrowToAdvanceStopAtTheCapWithAnError) {
  engine::LogCapture log;
  // A piece 2 wide loses all of it to the overlap of 2, so the covered width never grows and only
  // the cap can end the loop.
  floor->partsInfo = {{FloorPartType::Straight, {Piece(FloorPartType::Straight, {2, 60}, "thin")}, 0}};
  const std::vector<engine::Vector2> p = floor->GenerateFloorHeights({0, 0, 0, 1, 5}, 500);
  EXPECT_EQ(p.size(), static_cast<size_t>(Floor::kMaxPieces) + 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pieces cover only"));

  floor->partsInfo.clear();  // nothing to build with at all
  // Only the start entry is left, which means no piece. This is the one case in these tests where
  // the generator returns fewer than two entries.
  EXPECT_EQ(floor->GenerateFloorHeights({}, 500).size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no surface piece fits"));
}

TEST_F(FloorTest, OneSeedGivesOneTerrain) {
  // Each call builds under a fresh ground, so children of an earlier strip can't mix in. Positions
  // and scales are gathered in child order, so the comparison also catches objects made in another
  // order.
  auto build = [&](std::uint32_t seed) {
    engine::Transform* g = engine::GameObject::Create("Ground")->transform();
    floor->Seed(seed);
    floor->GenerateFloor(g, {0, 2, -2, 1, 3}, 2500);
    std::vector<engine::Vector3> poses;
    for (engine::Transform* c : g->children()) {
      poses.push_back(c->localPosition());
      poses.push_back(c->localScale());
    }
    return std::make_pair(floor->GeneratedFloor(), poses);
  };
  const auto a = build(42), b = build(42);
  EXPECT_EQ(a.first, b.first);
  EXPECT_EQ(a.second, b.second);
  bool anyDiffers = false;
  // Two seeds may by chance give the same profile, so it is enough that one of the five differs
  // from seed 42.
  for (std::uint32_t seed = 1; seed < 6; ++seed) anyDiffers |= build(seed).first != a.first;
  EXPECT_TRUE(anyDiffers);
}

TEST_F(FloorTest, BuildingPlacesPiecesColumnsBaseRowWallsAndColliders) {
  for (std::uint32_t seed = 0; seed < 25; ++seed) {
    engine::Transform* g = engine::GameObject::Create("Ground")->transform();
    // Puts the left end at -1250, so a strip of 2500 is centred on 0. The expected left edges
    // below start from the same number.
    g->set_position({-1250, 0, 0});
    floor->Seed(seed);
    const FloorSettings s{0, 2, -2, 1, 3};
    ASSERT_TRUE(floor->GenerateFloor(g, s, 2500));
    const auto& p = floor->GeneratedFloor();
    const auto& parts = floor->FloorParts();
    ASSERT_EQ(parts.size(), p.size() - 1) << seed;
    float w = -1250;
    size_t tiles = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
      Ground* piece = parts[i].get();
      const int d = static_cast<int>(p[i + 1].x - p[i].x);
      const FloorPartType expected =
          d == 0 ? FloorPartType::Straight : (d < 0 ? FloorPartType::SkewRight : FloorPartType::SkewLeft);
      ASSERT_EQ(piece->Type(), expected);
      // A slope from level 1 to 0 and one from 0 to 1 both stand at level 0, y = 0, and rise from
      // there.
      const int k = std::min(static_cast<int>(p[i].x),
                             static_cast<int>(p[i + 1].x));  // a slope sits on its lower level
      EXPECT_FLOAT_EQ(piece->LeftEdge(), w) << seed << " piece " << i;
      EXPECT_FLOAT_EQ(piece->transform()->position().y, kTile.y * static_cast<float>(k));
      // The collider spans the piece and stands as high as its surface; a big slope's middle
      // starts above its flat end (5/7 of its width against its height).
      const float top =
          expected == FloorPartType::Straight ? kStraight.y : std::max(kSlope.y, 5 * kSlope.x / 7);
      auto* collider = piece->GetComponent<engine::MeshCollider>();
      ASSERT_NE(collider, nullptr);
      const engine::Bounds b = collider->bounds();
      EXPECT_NEAR(b.min().x, piece->LeftEdge(), 1e-3f);
      EXPECT_NEAR(b.max().x, piece->RightEdge(), 1e-3f);
      // The expected top is 60 above the piece's position for a straight piece. For a slope it is
      // about 201.4, as 5 * 282 / 7 is more than the height of 180.
      EXPECT_NEAR(b.max().y, piece->transform()->position().y + top, 1e-3f);
      // Tiles fill the space from the lowest level up to the piece, in one column under a straight
      // piece and four under a slope. At level 1 with a minimum of -2 that is 3 tiles or 12.
      tiles += static_cast<size_t>(k - s.minHeight) * (expected == FloorPartType::Straight ? 1 : 4);
      // The next piece starts 2 before this one ends; without that the expected edge would drift
      // by 2 with each piece.
      w = piece->RightEdge() - 2;
    }
    // The base row is counted from the width asked for and not from the pieces: 2500 / 70 is 35.7,
    // so 36 tiles.
    const size_t n = static_cast<size_t>(std::ceil(2500 / kTile.x));
    ASSERT_EQ(floor->Walls().size(), 2u);
    for (const auto& wall : floor->Walls()) {
      EXPECT_EQ(wall->transform()->localScale(), engine::Vector3(1, 50, 1));
      // Local to the ground and tied to the lowest level, -2: -240 + 2 + 120 = -118, whatever the
      // profile looks like.
      EXPECT_FLOAT_EQ(wall->transform()->localPosition().y, kTile.y * -2 + 2 + kTile.y);
    }
    EXPECT_FLOAT_EQ(floor->Walls()[0]->transform()->localPosition().x, kTile.x / 2);
    // The right wall follows the base row, 70 * 36 = 2520, so it stands a little beyond the 2500
    // asked for.
    EXPECT_FLOAT_EQ(floor->Walls()[1]->transform()->localPosition().x, kTile.x * static_cast<float>(n));
    // Pieces, column tiles, base tiles and the two walls are all direct children of the ground.
    // Another object added there by the builder would break this sum.
    EXPECT_EQ(static_cast<size_t>(g->childCount()), parts.size() + tiles + n + 2) << seed;
  }
}

TEST_F(FloorTest, AOneEntryProfileBuildsNoPieceButTheWallsAndTheBaseRow) {
  const std::vector<engine::Vector2> one{{0, 0}};
  EXPECT_TRUE(floor->GenerateFloor(ground, {}, 700, &one));
  EXPECT_TRUE(floor->FloorParts().empty());
  EXPECT_EQ(floor->Walls().size(), 2u);
  // Two walls and 700 / 70 = 10 base tiles.
  EXPECT_EQ(ground->childCount(), 2 + 10);
  EXPECT_EQ(floor->GroundPositionAtX(100), engine::Vector3::zero());
}

TEST_F(FloorTest, AReceivedProfileThatDoesNotFitIsRefusedAndANewOneBuilt) {
  engine::LogCapture log;
  // In each entry x is a level and y a variant. The default settings allow levels -1 to 1, and a
  // straight piece has only variants 0 and 1. The last profile has kMaxPieces + 2 entries, which
  // is one piece over the cap.
  const std::vector<std::vector<engine::Vector2>> bad = {
      {},
      {{0, 0}, {1e9f, 0}},  // a level far outside the settings
      {{0, 0}, {NAN, 0}},   // not a number
      {{0, 0}, {0.5f, 0}},  // not a whole level
      {{-1, 0}, {1, 0}},    // a step no piece makes
      {{0, 0}, {0, 7}},     // a variant the piece doesn't have
      std::vector<engine::Vector2>(Floor::kMaxPieces + 2, {0, 0}),
  };
  for (const auto& profile : bad) {
    // False reports that the received profile was not used, but a strip still gets built. A caller
    // who shares terrain must therefore take GeneratedFloor afterwards and not the profile passed
    // in.
    EXPECT_FALSE(floor->GenerateFloor(ground, {}, 500, &profile));
    EXPECT_GE(floor->FloorParts().size(), 1u);
    for (const engine::Vector2& e : floor->GeneratedFloor()) EXPECT_TRUE(e.x >= -1 && e.x <= 1);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "received terrain"));
}

// A hand-made strip: straight (level 0), rise, straight (level 1), fall, straight (level 0).
class FloorQueryTest : public FloorTest {
 protected:
  // The last entry picks variant 1 of the straight piece, so a variant other than 0 is accepted
  // too. The five pieces end at 772, short of the 800 asked for, and the profile is still taken.
  void SetUp() override {
    FloorTest::SetUp();
    const std::vector<engine::Vector2> profile{{0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 1}};
    ASSERT_TRUE(floor->GenerateFloor(ground, {}, 800, &profile));
    ASSERT_EQ(floor->FloorParts().size(), 5u);
  }
};

TEST_F(FloorQueryTest, TheSurfacePointUnderAnX) {
  struct Case {
    float x, y;
  };
  // Pieces: straight [0, 72], rise [70, 352], straight [350, 422], fall [420, 702], straight [700, 772].
  const Case cases[] = {
      {36, 60},          // on the low straight
      {72, 60},          // the overlap belongs to the piece on the left
      {100, 60},         // the rise's low flat end, a third of its height
      {70 + 150, 150},   // its middle runs at 45 degrees
      {340, 180},        // its high flat end
      {400, 180},        // the high straight
      {420 + 100, 182},  // the fall's middle: W - (x - L)
      {690, 60},         // its low end
      {750, 60},
  };
  // The rise's high end at 180 equals the high straight's level of 120 plus its 60, so the surface
  // has no step where they join.
  for (const Case& c : cases) EXPECT_EQ(floor->GroundPositionAtX(c.x), engine::Vector3(c.x, c.y, 0)) << c.x;
  EXPECT_EQ(floor->GroundPositionAtX(-5), engine::Vector3::zero());
  // 800 lies beyond the last piece, which ends at 772. The zero vector stands for no ground here,
  // so a caller can't tell it from a real point at the origin.
  EXPECT_EQ(floor->GroundPositionAtX(800), engine::Vector3::zero());
}

TEST_F(FloorQueryTest, HeightsAndHeightChangesInARange) {
  // The two low straight pieces share one 60 in the result: each height is listed once, and the
  // slopes add none of their own.
  EXPECT_EQ(floor->GetFloorHeightsForRange(0, 800), (std::vector<float>{60, 180}));
  EXPECT_EQ(floor->GetFloorHeightsForRange(380, 410), (std::vector<float>{180}));
  EXPECT_EQ(floor->GetFloorHeightsForRange(900, 1000), std::vector<float>{});
  // The rise changes level at its left edge, the fall at its right edge, both at the top.
  EXPECT_EQ(floor->GetHighChangePositionsForRange(0, 800),
            (std::vector<engine::Vector3>{{70, 180, 0}, {702, 180, 0}}));
  EXPECT_EQ(floor->GetHighChangePositionsForRange(70, 702),
            std::vector<engine::Vector3>{});  // strictly inside
  // The range ends inside the rise. Its change point at 70 is within the range and is reported,
  // while the fall's at 702 is not.
  EXPECT_EQ(floor->GetHighChangePositionsForRange(60, 300), (std::vector<engine::Vector3>{{70, 180, 0}}));
}

TEST_F(FloorQueryTest, StandingPlacesAreOnWholeStraightPiecesWhenThereAreAny) {
  // The range 0 to 430 holds the straight pieces [0, 72] and [350, 422] whole, and the one at 700
  // not at all. The 50 draws from one seed make the test cover many places and still repeat
  // exactly.
  floor->Seed(3);
  for (int i = 0; i < 50; ++i) {
    const engine::Vector3 p = floor->GetCharacterPositionForRange(0, 430);
    const bool onFirst = p.x >= 0 && p.x <= 72 && p.y == 60;
    // From 350 to 352 the rise overlaps the high straight, and a surface query there is answered
    // by the piece on the left, so the height is left open for that stretch.
    const bool onSecond = p.x >= 350 && p.x <= 422 && (p.y == 180 || p.x <= 352);
    EXPECT_TRUE(onFirst || onSecond) << p.x << " " << p.y;
    // Without a whole straight piece in the range: any x of it, on the ground there.
    const engine::Vector3 q = floor->GetCharacterPositionForRange(100, 300);
    EXPECT_GE(q.x, 100);
    EXPECT_LE(q.x, 300);
    EXPECT_EQ(q, floor->GroundPositionAtX(q.x));
  }
}

TEST(GroundTest, AcceptsEveryHitAndTakesNoDamage) {
  testing_support::TestWorld world;
  auto* go = engine::GameObject::Create("Piece");
  auto* ground = go->AddComponent<Ground>();
  auto* child = engine::GameObject::Create("Part", go->transform());
  CollisionInfo hit;
  hit.damage = 50;
  EXPECT_TRUE(ground->OnCollision(hit));
  // The lookup starts at the child, which has no collidable of its own, and has to climb to the
  // parent to find the ground.
  EXPECT_EQ(FindAcceptingCollidable(child, hit), static_cast<ICollidable*>(ground));
  ground->ApplyDamage(hit);
  ground->ApplyForce(100, engine::ForceMode::Impulse, hit);
  // The piece stands at the origin, the centre of the radius, so the answer doesn't come from
  // distance.
  EXPECT_FALSE(ground->IsAffectedInRadius({0, 0, 0}, 1000));
  EXPECT_TRUE(ground->AffectedObjects({0, 0, 0}, 1000).empty());
}

TEST(GroundTest, SurfaceShapesOfEveryKind) {
  testing_support::TestWorld world;
  auto* ground = engine::GameObject::Create("Piece")->AddComponent<Ground>();
  // A width of 210 makes the numbers easy to follow, and the y of 10 shows that the piece's own
  // position is added. SkewRight at x = 100 gives 10 + (210 - 100) = 120, SkewLeft gives 10 + 100
  // = 110.
  ground->spriteSize = {210, 180};
  ground->transform()->set_position({105, 10, 0});  // left edge 0
  struct Case {
    FloorPartType type;
    float x, y;
  };
  const Case cases[] = {
      {FloorPartType::SkewRight, 60, 190},       {FloorPartType::SkewRight, 100, 120},
      {FloorPartType::SkewRight, 200, 70},       {FloorPartType::SkewLeft, 60, 70},
      {FloorPartType::SkewLeft, 100, 110},       {FloorPartType::SkewLeft, 200, 190},
      {FloorPartType::SkewRightSmall, 70, 190},  {FloorPartType::SkewRightSmall, 100, 120},
      {FloorPartType::SkewRightSmall, 141, 100}, {FloorPartType::SkewLeftSmall, 70, 100},
      {FloorPartType::SkewLeftSmall, 100, 110},  {FloorPartType::SkewLeftSmall, 141, 190},
      {FloorPartType::Straight, 20, 190},        {FloorPartType::None, 500, 190},
  };
  // The type is changed on one Ground, so the shape has to be worked out at each call and not kept
  // from an earlier one. The None case asks at 500, far outside the piece, and still gets the top:
  // GroundPosition does no range check.
  for (const Case& c : cases) {
    ground->type = c.type;
    EXPECT_EQ(ground->GroundPosition(c.x), engine::Vector3(c.x, c.y, 0))
        << static_cast<int>(c.type) << " " << c.x;
  }
  ground->type = FloorPartType::SkewRight;
  // The change point is at the right edge for a fall and the left edge for a rise, both at the
  // top, although the fall's surface at its right edge is only 70 high.
  EXPECT_EQ(ground->GetHightChangePosition(), engine::Vector3(210, 190, 0));
  // The low end comes first and the high end second, whichever side they are on.
  EXPECT_EQ(ground->FloorHeights(), (std::vector<engine::Vector3>{{210, 70, 0}, {0, 190, 0}}));
  ground->type = FloorPartType::SkewLeftSmall;
  EXPECT_EQ(ground->GetHightChangePosition(), engine::Vector3(0, 190, 0));
  ground->type = FloorPartType::Straight;
  // A straight piece has no level change and answers with the zero vector.
  EXPECT_EQ(ground->GetHightChangePosition(), engine::Vector3::zero());
}

TEST(FloorSettingsTest, TheEntryForTheWinsAndSafeForms) {
  // The list is deliberately out of order, so the choice can't rest on sorted input.
  const std::vector<FloorSettings> list{{5, 2, -2, 1, 4}, {0, 1, -1, 1, 5}, {10, 3, -3, 2, 3}};
  // 7 wins take the entry with the highest winsCount that is not above 7, which is 5 and not 10.
  EXPECT_EQ(FloorSettings::ForWins(list, 7).winsCount, 5);
  EXPECT_EQ(FloorSettings::ForWins(list, 0).winsCount, 0);
  EXPECT_EQ(FloorSettings::ForWins(list, 100).winsCount, 10);
  const FloorSettings none = FloorSettings::ForWins({}, 3);
  EXPECT_EQ(none.maxHeight, 1);
  EXPECT_EQ(none.minHeight, -1);
  // The maximum is given as -900 and the minimum as 900. They come out in the right order and cut
  // to the limit, and negative piece counts become 0.
  const FloorSettings s = FloorSettings{0, -900, 900, -3, -5}.Sanitized();
  EXPECT_EQ(s.minHeight, -FloorSettings::kLevelLimit);
  EXPECT_EQ(s.maxHeight, FloorSettings::kLevelLimit);
  EXPECT_EQ(s.minStraightParts, 0);
  EXPECT_EQ(s.maxStraightParts, 0);

  std::vector<FloorSettings> read;
  engine::LogCapture log;
  ASSERT_TRUE(Json::ReadContent(R"([{"winsCount":3,"maxHeight":2,"minHeight":-2},{"winsCount":-4}])", read,
                                "floors.json"));
  // A bad field doesn't drop its entry or the ones around it: both are kept, and fields the text
  // leaves out have their defaults.
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].maxHeight, 2);
  EXPECT_EQ(read[0].maxStraightParts, 5);
  EXPECT_EQ(read[1].winsCount, 0);  // out of range: the default is kept
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "winsCount"));
}

}  // namespace
