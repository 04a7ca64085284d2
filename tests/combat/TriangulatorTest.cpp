/*
 * Checks the path from a polygon outline to a physics collider: ear clipping into triangles,
 * extrusion into a prism, recognition of boxes and circles, and the components that carry the
 * result. One table of outlines, many of them degenerate, feeds both the triangulation test and
 * the collider test, so a row states what each stage must make of it. The collider tests need a
 * ColliderScene alive while they create objects. The last tests cover lookup by skin, slot and
 * attachment name, and the rebuilding of a collider in a template's copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "combat/fighter/BoundingBoxColliders.h"
#include "combat/fighter/SkeletonUtilityTriangulator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Points = std::vector<Vector2>;
using T = SkeletonUtilityTriangulator;

// Half the cross product of two edges: positive for a counter-clockwise triangle, negative for a
// clockwise one. Here i is the position of the triangle's first index in tris. For (0, 0), (10,
// 0), (10, 10) it gives 0.5 * (10 * 10 - 0 * 10) = 50.
float TriangleArea(const Points& p, const std::vector<int>& tris, size_t i) {
  const Vector2 a = p[tris[i]], b = p[tris[i + 1]], c = p[tris[i + 2]];
  return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

Points Reversed(Points p) { return {p.rbegin(), p.rend()}; }

const Points kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// An L: concave at (4, 4).
const Points kEll = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
// An arrow head pointing up with a deep notch at the bottom.
const Points kArrow = {{0, 0}, {5, 3}, {10, 0}, {5, 10}};
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The two flags are independent: an outline that crosses itself is not fully clipped, yet the
// triangles found still give a collider that holds a body up.
struct Row {
  const char* name;
  Points points;
  bool complete;        // clipped into n - 2 triangles covering the polygon
  bool usableCollider;  // else a logged fallback
};

std::vector<Row> Table() {
  return {
      {"convex counter-clockwise", kSquare, true, true},
      {"convex clockwise", Reversed(kSquare), true, true},
      {"concave counter-clockwise", kEll, true, true},
      {"concave clockwise", Reversed(kEll), true, true},
      {"concave notch", kArrow, true, true},
      {"point on an edge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true, true},
      {"collinear points", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, false, false},
      {"no points", {}, false, false},
      {"one point", {{3, 4}}, false, false},
      {"two points", {{0, 0}, {10, 0}}, false, false},
      {"zero area, all on one spot", {{2, 2}, {2, 2}, {2, 2}}, false, false},
      {"zero area, crossing itself", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false, true},
      {"zero area, traced back", {{0, 0}, {10, 0}, {10, 10}, {10, 0}}, false, true},
      {"duplicate corner", {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, false, true},
      {"duplicate first and last", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, false, true},
      {"not a number", {{0, 0}, {10, 0}, {kNaN, 10}}, false, false},
  };
}

TEST(Triangulator, ClipsEveryPolygonOfTheTableAndAlwaysEnds) {
  for (const Row& row : Table()) {
    SCOPED_TRACE(row.name);
    const std::vector<int> tris = T::Triangulate(row.points);
    const int n = static_cast<int>(row.points.size());
    ASSERT_EQ(tris.size() % 3, 0u);
    // Without the max the bound would be -2 for no points and -1 for one, which even an empty
    // result exceeds.
    EXPECT_LE(static_cast<int>(tris.size()) / 3, std::max(0, n - 2));
    for (int index : tris) {
      EXPECT_GE(index, 0);
      EXPECT_LT(index, n);
    }
    // One winding for every triangle found, finished or not.
    for (size_t i = 0; i < tris.size(); i += 3) EXPECT_LE(TriangleArea(row.points, tris, i), 0) << i;
    if (row.complete) {
      ASSERT_EQ(static_cast<int>(tris.size()) / 3, n - 2);
      float sum = 0;
      for (size_t i = 0; i < tris.size(); i += 3) sum += std::fabs(TriangleArea(row.points, tris, i));
      // Compared without signs, since Area is positive or negative by the outline's winding while
      // the triangles all share one. A gap or an overlap between triangles would shift the sum.
      EXPECT_NEAR(sum, std::fabs(T::Area(row.points)), 1e-3f);
    }
  }
}

// The L is 10 * 4 plus 4 * 6, so 64. In the crossing outline the two halves wind in opposite
// directions and cancel to 0.
TEST(Triangulator, SignedAreaFollowsTheWinding) {
  EXPECT_FLOAT_EQ(T::Area(kSquare), 100);
  EXPECT_FLOAT_EQ(T::Area(Reversed(kSquare)), -100);
  EXPECT_FLOAT_EQ(T::Area(kEll), 64);
  EXPECT_FLOAT_EQ(T::Area({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), 0);
}

TEST(Triangulator, SquareExtrudesIntoAClosedPrism) {
  const auto mesh = T::CreateMesh(kSquare, 3);
  ASSERT_EQ(mesh->vertexCount(), 8);
  const std::vector<int> tris = mesh->triangles();
  // Two triangles for the front, two for the back and two for each of the four walls: 12
  // triangles, 36 indices.
  EXPECT_EQ(tris.size(), 3u * (2 + 2 + 8));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(mesh->vertices[i], Vector3(kSquare[i].x, kSquare[i].y, -3));
    EXPECT_EQ(mesh->vertices[i + 4], Vector3(kSquare[i].x, kSquare[i].y, 3));
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(mesh->uv[i], Vector2(mesh->vertices[i].x, mesh->vertices[i].z));
  EXPECT_FLOAT_EQ(mesh->bounds().min().z, -3);
  EXPECT_FLOAT_EQ(mesh->bounds().max().z, 3);
  // The back face is the front face shifted by n and turned round.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(tris[6 + i], tris[5 - i] + 4);
  // The last wall joins the last point back to the first.
  const std::vector<int> lastWall(tris.end() - 6, tris.end());
  // Points 0 and 3 are on the front face, 4 and 7 are the same two on the back, so these two
  // triangles close the ring.
  EXPECT_EQ(lastWall, (std::vector<int>{4, 7, 3, 0, 4, 3}));
}

// What counts is the set of four corners and not their order, hence the crossing outline passes.
// Five points fail even though they trace a rectangle, and so does a flat one with no height.
TEST(BoundingBoxColliders, RecognisesRectanglesAlongTheAxes) {
  const struct {
    const char* name;
    Points points;
    bool rectangle;
  } table[] = {
      {"counter-clockwise", kSquare, true},
      {"clockwise", Reversed(kSquare), true},
      {"from another corner", {{10, 10}, {0, 10}, {0, 0}, {10, 0}}, true},
      {"long and thin", {{0, -2}, {46, -2}, {46, 2}, {0, 2}}, true},
      {"crossing itself", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true},
      {"turned", {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, false},
      {"trapezoid", {{0, 0}, {10, 0}, {8, 5}, {2, 5}}, false},
      {"repeated corner", {{0, 0}, {10, 0}, {10, 0}, {0, 10}}, false},
      {"five points", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, false},
      {"flat", {{0, 0}, {10, 0}, {10, 0}, {0, 0}}, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(bounding_box::AxisAlignedRectangle(row.points).has_value(), row.rectangle);
  }
  // The Rect holds the lowest corner and the size: x from 0 to 46 and y from -2 to 2 give 0, -2,
  // 46, 4.
  EXPECT_EQ(bounding_box::AxisAlignedRectangle({{0, -2}, {46, -2}, {46, 2}, {0, 2}}),
            engine::Rect(0, -2, 46, 4));
}

TEST(BoundingBoxColliders, RecognisesRoundOutlinesAndMeasuresExtents) {
  // Regular polygons of n points on the circle of radius 10 about (20, 5).
  const auto regular = [](int n) {
    Points points;
    for (int i = 0; i < n; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
      points.push_back({20 + 10 * std::cos(a), 5 + 10 * std::sin(a)});
    }
    return points;
  };
  const Points torso{{-4, -14}, {58, -16}, {64, -10}, {64, 10}, {58, 16}, {-4, 14}};
  Points squashed = regular(10);
  // Pulls each point towards the centre line y = 5, leaving the width at 20 but shrinking the
  // height, so the points are no longer equally far from the centre.
  for (engine::Vector2& p : squashed) p.y = 5 + (p.y - 5) * 0.7f;
  // The square's corners are all equally far from its centre, so equal distance alone is not
  // enough; the pentagon shows that five points are still too few, and the hexagon that six will
  // do.
  const struct {
    const char* name;
    Points points;
    bool round;
  } table[] = {
      {"octagon", regular(8), true},
      {"decagon", regular(10), true},
      {"hexagon", regular(6), true},
      {"pentagon: too few points", regular(5), false},
      {"square", kSquare, false},
      {"tapered torso", torso, false},
      {"squashed decagon", squashed, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    const auto circle = bounding_box::RoundOutline(row.points);
    ASSERT_EQ(circle.has_value(), row.round);
    if (!circle) continue;
    EXPECT_NEAR(circle->center.x, 20, 1e-3f);
    EXPECT_NEAR(circle->center.y, 5, 1e-3f);
    EXPECT_NEAR(circle->radius, 10, 1e-3f);
  }
  // The torso spans x from -4 to 64 and y from -16 to 16, hence 68 by 32.
  EXPECT_EQ(bounding_box::Extent(torso), engine::Rect(-4, -16, 68, 32));
  EXPECT_EQ(bounding_box::Extent({}), engine::Rect());
}

// The physics system is added through world, so world has to be declared, and thereby built,
// first.
struct ColliderScene {
  testing_support::TestWorld world;
  engine::PhysicsWorld& physics = world.engine().AddSystem<engine::PhysicsWorld>();
};

// Flattens the points into the attachment's list of alternating x and y: (1, 2), (3, 4) becomes 1,
// 2, 3, 4.
engine::BoundingBoxAttachment Box(const std::string& name, const Points& points) {
  engine::BoundingBoxAttachment box(name);
  for (const Vector2& p : points) box.vertices.insert(box.vertices.end(), {p.x, p.y});
  return box;
}

// Usable: a body carrying the collider lands on the ground and stays on it.
TEST(BoundingBoxColliders, TableGivesAUsableColliderOrALoggedFallback) {
  ColliderScene scene;
  engine::GameObject* ground = engine::GameObject::Create("ground");
  ground->transform()->set_position({0, -50, 0});
  // 100 high and centred at y -50, so the top of the ground is at y 0.
  ground->AddComponent<engine::BoxCollider>()->set_size({100000, 100, 1000});

  std::vector<std::pair<const Row*, engine::Rigidbody*>> bodies;
  // Kept in a local for the whole test because bodies holds pointers to its rows.
  const std::vector<Row> table = Table();
  float x = 0;
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    engine::GameObject* go = engine::GameObject::Create(row.name);
    // The bodies stand 100 apart, far more than the width of the shapes, so they land on the
    // ground and not on each other.
    go->transform()->set_position({x += 100, 30, 0});
    const engine::BoundingBoxAttachment box = Box(std::string(row.name) + "_ragdoll", row.points);
    // Made anew for each row, so the warning count below covers this row alone.
    engine::LogCapture log;
    SkeletonUtilityMeshCollider* made = AddBoundingBox3DAsComponent(&box, go, false, 5);
    if (!row.usableCollider) {
      EXPECT_EQ(made, nullptr);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "gives no collider"));
      EXPECT_EQ(go->GetComponent<engine::MeshCollider>(), nullptr);
      continue;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    engine::MeshCollider* collider = made->CachedCollider();
    EXPECT_TRUE(collider->convex());
    EXPECT_FALSE(collider->isTrigger());
    // Each outline point appears twice, once on the front face and once on the back.
    EXPECT_EQ(collider->sharedMesh().vertices.size(), 2 * row.points.size());
    bodies.push_back({&row, go->AddComponent<engine::Rigidbody>()});
  }
  // 300 frames of 0.02 s are 6 s, time for the fall from y 30 and for settling. A body that missed
  // the ground would still be falling, and so be both too low and too fast for the checks below.
  scene.world.engine().StepFrames(300, 0.02f);
  for (const auto& [row, body] : bodies) {
    SCOPED_TRACE(row->name);
    EXPECT_GT(body->position().y, -10);
    EXPECT_LT(body->velocity().magnitude(), 5);
  }
}

TEST(BoundingBoxColliders, NoBoxGivesNoCollider) {
  ColliderScene scene;
  engine::GameObject* go = engine::GameObject::Create("holder");
  EXPECT_EQ(AddBoundingBox3DAsComponent(nullptr, go, true, 1), nullptr);
  EXPECT_EQ(GetBoundingBoxMesh(nullptr, 1), nullptr);
  const engine::BoundingBoxAttachment box = Box("b", kSquare);
  // The same call with a real box yields a mesh, which shows that the null above comes from the
  // missing box.
  EXPECT_EQ(GetBoundingBoxMesh(&box, 2)->vertexCount(), 8);
}

// The two skins hold outlines of different point counts under the same slot and attachment name,
// so the size of the mesh tells which skin was used.
constexpr const char* kSkinned = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "hit", "bone": "root"}],
  "skins": {
    "default": {"hit": {"area": {"type": "boundingbox", "vertices": [0, 0, 4, 0, 4, 2, 0, 2]}}},
    "gold": {"hit": {"area": {"type": "boundingbox", "vertices": [0, 0, 8, 0, 8, 8]}}}
  }
})";

TEST(BoundingBoxColliders, NamedAttachmentGoesOnItsOwnObject) {
  ColliderScene scene;
  auto data = engine::SkeletonData::FromJson(kSkinned, "skinned");
  ASSERT_TRUE(data);
  engine::Skeleton skeleton(data);
  engine::GameObject* parent = engine::GameObject::Create("parent");
  parent->transform()->set_position({5, 5, 0});
  // The parent is moved and scaled so that the holder's zero local position and unit local scale
  // mean something: the holder takes its placement from the parent.
  parent->transform()->set_localScale({2, 2, 2});

  SkeletonUtilityMeshCollider* trigger =
      AddBoundingBox3D(skeleton, "", "hit", "area", parent->transform(), true, 1);
  ASSERT_NE(trigger, nullptr);
  engine::Transform* holder = trigger->transform();
  EXPECT_EQ(holder->parent(), parent->transform());
  EXPECT_EQ(holder->gameObject()->name(), "[BoundingBox3D]area");
  EXPECT_EQ(holder->localPosition(), Vector3::zero());
  EXPECT_EQ(holder->localScale(), Vector3::one());
  EXPECT_TRUE(trigger->IsTrigger());
  // The four points of the default skin's box, front and back; the gold triangle below gives 6.
  EXPECT_EQ(trigger->meshVertices.size(), 8u);

  SkeletonUtilityMeshCollider* gold =
      AddBoundingBox3D(skeleton, "gold", "hit", "area", parent->transform(), false, 1);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->meshVertices.size(), 6u);

  engine::LogCapture log;
  EXPECT_EQ(AddBoundingBox3D(skeleton, "silver", "hit", "area", parent->transform(), false, 1), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Skin silver not found!"));
  EXPECT_EQ(AddBoundingBox3D(skeleton, "", "hit", "missing", parent->transform(), false, 1), nullptr);
  EXPECT_EQ(AddBoundingBox3D(skeleton, "", "nope", "area", parent->transform(), false, 1), nullptr);
  // Only the two successful calls added a child; the failed lookups leave no empty holder behind.
  EXPECT_EQ(parent->transform()->childCount(), 2);
}

// Only the three arrays are filled in on the template, so the geometry found on the copy's
// collider must have been built from them when it was instantiated.
TEST(SkeletonUtilityMeshCollider, TemplateCopiesRebuildTheirColliderFromTheStoredArrays) {
  ColliderScene scene;
  const auto mesh = T::CreateMesh(kSquare, 1);
  auto tmpl = engine::MakeTemplate("box collider", [&](engine::GameObject& root) {
    root.AddComponent<engine::MeshCollider>();
    auto* shaper = root.AddComponent<SkeletonUtilityMeshCollider>();
    shaper->meshVertices = mesh->vertices;
    shaper->meshTriangles = mesh->triangles();
    shaper->meshUVs = mesh->uv;
  });
  engine::GameObject* copy = engine::Instantiate(tmpl);
  auto* shaper = copy->GetComponent<SkeletonUtilityMeshCollider>();
  auto* collider = copy->GetComponent<engine::MeshCollider>();
  EXPECT_TRUE(collider->convex());
  EXPECT_EQ(collider->sharedMesh().vertices, mesh->vertices);
  EXPECT_EQ(collider->sharedMesh().triangles, mesh->triangles());
  EXPECT_EQ(shaper->CachedMesh()->uv, mesh->uv);

  // Without a cached mesh the collider's geometry is read back.
  engine::GameObject* plain = engine::GameObject::Create("plain");
  auto* bare = plain->AddComponent<SkeletonUtilityMeshCollider>();
  // Null as long as neither a mesh is cached nor the collider has geometry; once the collider is
  // given some, the same call builds a mesh from it.
  EXPECT_EQ(bare->CachedMesh(), nullptr);
  bare->CachedCollider()->set_sharedMesh({mesh->vertices, mesh->triangles()});
  ASSERT_NE(bare->CachedMesh(), nullptr);
  EXPECT_EQ(bare->CachedMesh()->vertices, mesh->vertices);
  bare->set_CachedMesh(nullptr);  // ignored
  // The null given above has not cleared the collider's geometry.
  EXPECT_EQ(bare->CachedCollider()->sharedMesh().vertices.size(), 8u);
  bare->set_IsTrigger(true);
  EXPECT_TRUE(bare->CachedCollider()->isTrigger());
}

}  // namespace
