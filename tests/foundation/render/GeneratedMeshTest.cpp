// Rings and soft trapezoids built at run time: their geometry, gradients and anchors, and that
// rebuilding them reuses one mesh. The last test draws them (with tinted quads) offscreen and
// writes generated-meshes.png for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "foundation/gui/SizeHelper.h"
#include "foundation/render/ColorQuad.h"
#include "foundation/render/TorMesh.h"
#include "foundation/render/TrapezoidMesh.h"
#include "support/TestWorld.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Meshes are built through an object template, and their vertices, colours and triangles are then
// compared with values worked out by hand. SetUp() fixes the screen size and reads the height
// factor, by which the expected lengths are multiplied because the meshes scale theirs by it.
// Make() creates the component and lets a callback set its fields before the first build. After
// that a test either calls a setter or changes plain fields and calls UpdateMesh(), then reads the
// mesh again through MeshOf(). The last test adds a camera and a software renderer and checks
// single pixels.
class GeneratedMeshTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1080, 1920);  // 735 x 1308 virtual
    // Read after the screen size is set, so that the expected lengths use the factor the meshes
    // are built with.
    height = SizeHelper::HeightFactor();
  }

  // The callback is optional. An empty std::function throws when called, hence the test before it
  // is used.
  template <class T>
  T* Make(const std::function<void(T&)>& set = {}) {
    T* made = nullptr;
    engine::Instantiate(engine::ObjectTemplate{"mesh", [&](GameObject& go) {
                                                 made = go.AddComponent<T>();
                                                 if (set) set(*made);
                                               }});
    return made;
  }
  static const engine::Mesh& MeshOf(engine::Component& c) {
    return *c.GetComponent<engine::MeshFilter>()->sharedMesh();
  }

  float height = 1;
};

// Vertices are stored column by column, from the inner ring outwards: with two rings, column c
// holds vertices 2c and 2c + 1. The 22 columns give 44 vertices, and the 21 gaps between them take
// two triangles, or 6 indices, each.
TEST_F(GeneratedMeshTest, DefaultRingHasTwentyTwoColumnsOfTwoRings) {
  TorMesh* ring = Make<TorMesh>([](TorMesh& t) {
    t.smallRadius = 5;
    t.vertAnchor = DrawableMesh::VerticalAnchor::Center;
    t.horizAnchor = DrawableMesh::HorizontalAnchor::Center;
  });
  const engine::Mesh& m = MeshOf(*ring);
  EXPECT_EQ(m.vertexCount(), 44);
  EXPECT_EQ(m.triangles().size(), 21u * 6u);
  EXPECT_EQ(ring->gradientParts, (std::vector<float>{0, 1}));
  // The first column points straight up: x is 0 and y is the radius.
  EXPECT_NEAR(m.vertices[0].x, 0, 1e-5);
  EXPECT_NEAR(m.vertices[0].y, 5 * height, 1e-4);
  EXPECT_NEAR(m.vertices[1].y, 20 * height, 1e-4);  // the outer ring
  // The last column closes the turn at the first one's angle.
  EXPECT_NEAR(m.vertices[42].x, m.vertices[0].x, 1e-4);
  EXPECT_NEAR(m.vertices[42].y, m.vertices[0].y, 1e-4);
  // Vertex 3 is column 1 on the outer ring. Its u is the column divided by the number of columns,
  // 1/22, so the last column ends at 21/22 and not at 1.
  EXPECT_EQ(m.uv[3], Vector2(1.0f / 22, 1));
}

// A full turn has 20 + 2 columns; a quarter turn has 5 + 2 = 7, which makes 6 steps of 15 degrees.
TEST_F(GeneratedMeshTest, SectorSpansItsAngleInEqualSteps) {
  TorMesh* sector = Make<TorMesh>([](TorMesh& t) {
    t.segmentAngle = 90;
    t.vertAnchor = DrawableMesh::VerticalAnchor::Center;
    t.horizAnchor = DrawableMesh::HorizontalAnchor::Center;
  });
  const engine::Mesh& m = MeshOf(*sector);
  ASSERT_EQ(m.vertexCount(), 14);  // 7 columns
  for (int i = 0; i < 7; ++i) {
    const Vector3 outer = m.vertices[static_cast<size_t>(i) * 2 + 1];
    // The arguments are x then y, the reverse of the usual order, so the angle is measured from
    // straight up and grows clockwise.
    EXPECT_NEAR(std::atan2(outer.x, outer.y), i * 15 * engine::Mathf::Deg2Rad, 1e-4) << i;
  }
  // Negative or absurd counts make no mesh rather than a wrong-sized one.
  sector->vertexCount = -5;
  // vertexCount is a plain field, so nothing changes until the mesh is rebuilt.
  sector->UpdateMesh();
  EXPECT_EQ(MeshOf(*sector).vertexCount(), 4);  // n = 0: two columns
  // The count is capped at kMaxSegments. Uncapped, two vertices for each of two billion columns
  // would not fit in an int.
  sector->vertexCount = 2000000000;
  // Back to a full turn, so that the cap itself is what decides the number of columns.
  sector->segmentAngle = 360;
  sector->UpdateMesh();
  EXPECT_EQ(MeshOf(*sector).vertexCount(), (TorMesh::kMaxSegments + 2) * 2);
}

TEST_F(GeneratedMeshTest, SoftEdgesFadeTheAlphaToZero) {
  TorMesh* ring = Make<TorMesh>([](TorMesh& t) {
    t.smallRadius = 10;
    t.bigRadius = 20;
    t.smoothWidth = 5;
    t.vertAnchor = DrawableMesh::VerticalAnchor::Center;
    t.horizAnchor = DrawableMesh::HorizontalAnchor::Center;
  });
  // The soft width as a share of the outermost radius: 5 / (20 + 5) = 0.2, which puts the parts at
  // 0, 0.2, 0.8 and 1.
  const float e = 5.0f / 25.0f;
  EXPECT_EQ(ring->gradientParts, (std::vector<float>{0, e, 1 - e, 1}));
  const engine::Mesh& m = MeshOf(*ring);
  // Four gradient parts make four vertices in each of the 22 columns, so indices 0 to 3 below run
  // across the first column from inside to outside.
  ASSERT_EQ(m.vertexCount(), 22 * 4);
  EXPECT_FLOAT_EQ(m.colors[0].a, 0);
  EXPECT_FLOAT_EQ(m.colors[1].a, 1);
  EXPECT_FLOAT_EQ(m.colors[3].a, 0);
  // The outer ring lies at the big radius plus the soft width.
  EXPECT_NEAR(m.vertices[0].y, 10 * height, 1e-4);
  EXPECT_NEAR(m.vertices[3].y, 25 * height, 1e-4);
  // A fade of the ring's colour fades its body too (the opaque alpha is 1, not more).
  ring->set_Color(Color(1, 1, 1, 0.5f));
  EXPECT_FLOAT_EQ(MeshOf(*ring).colors[1].a, 0.5f);

  // smallRadius is left at its default, which gives a disc. Only its outer edge needs a fade, so
  // three alpha keys are enough.
  TorMesh* disc = Make<TorMesh>([](TorMesh& t) { t.smoothWidth = 5; });
  EXPECT_EQ(disc->gradientColors.alphaKeys().size(), 3u);
  EXPECT_FLOAT_EQ(MeshOf(*disc).colors[0].a, 1);  // a disc is solid to its centre

  // Each key is written as value, then position: alpha 0.3 at 0 and 0.7 at 1.
  TorMesh* hard = Make<TorMesh>([](TorMesh& t) { t.gradientColors.set_alphaKeys({{0.3f, 0}, {0.7f, 1}}); });
  EXPECT_EQ(hard->gradientColors.alphaKeys().size(), 2u);  // no soft width: left as it is
  EXPECT_FLOAT_EQ(MeshOf(*hard).colors[0].a, 0.3f);
}

TEST_F(GeneratedMeshTest, GradientRunsAcrossOrAroundTheRing) {
  TorMesh* ring = Make<TorMesh>([](TorMesh& t) {
    t.direction = TorMesh::GradientDirection::Circle;
    t.gradientColors.set_colorKeys({{Color::red(), 0}, {Color::blue(), 1}});
  });
  const engine::Mesh& m = MeshOf(*ring);
  EXPECT_FLOAT_EQ(m.colors[0].r, 1);
  // There are two vertices to a column, so 2 * 11 is the inner vertex of column 11. Its position
  // round the turn is 11 / 22 = 0.5, halfway from red to blue.
  EXPECT_NEAR(m.colors[2 * 11].b, 0.5f, 1e-5);  // column 11 of 22
  // The base colour replaces the colour keys, so red is gone from the start of the turn, while the
  // gradient still has its two alpha keys.
  ring->SetBaseMeshColor(Color::green());
  EXPECT_EQ(MeshOf(*ring).colors[0], Color::green());
  EXPECT_EQ(ring->gradientColors.alphaKeys().size(), 2u);
}

TEST_F(GeneratedMeshTest, BoundingBoxStretchesButNeverShrinks) {
  TorMesh* ring = Make<TorMesh>();
  // The default ring is 40 across (radius 20), so a box of 30 asks for less than it has and adds
  // no stretch.
  ring->set_BoundingBox({30, 30});
  EXPECT_EQ(ring->StretchSize(), Vector2(0, 0));
  // The extra size is split between the two sides: (100 - 40) / 2 = 30 and (60 - 40) / 2 = 10.
  ring->set_BoundingBox({100, 60});
  EXPECT_EQ(ring->StretchSize(), Vector2(30, 10));
  EXPECT_EQ(ring->BoundingBox(), Vector2(100, 60));
  // Each coordinate moves away from the centre by the stretch times the height factor, following
  // its own sign. A coordinate of zero stays where it is, as the next check shows.
  EXPECT_EQ(ring->StretchVertex({1, -1, 0}), Vector3(1 + 30 * height, -1 - 10 * height, 0));
  EXPECT_EQ(ring->StretchVertex({0, 0, 2}), Vector3(0, 0, 2));
}

// The box runs from 0 to 10 across and 0 to 2 up, not from 5 and 1, because the origin is counted
// as a point in it.
TEST_F(GeneratedMeshTest, AnchorBoxAlwaysHoldsTheOrigin) {
  TorMesh* ring = Make<TorMesh>();
  std::vector<Vector3> v = {{5, 1, 0}, {10, 2, 0}};
  ring->horizAnchor = DrawableMesh::HorizontalAnchor::Left;
  ring->vertAnchor = DrawableMesh::VerticalAnchor::Bottom;
  // Moves the points in place. This first call shifts nothing, so the second one starts from the
  // same values.
  ring->RecalculateAnchor(v);
  EXPECT_EQ(v[0], Vector3(5, 1, 0));  // the minimum starts at 0
  ring->horizAnchor = DrawableMesh::HorizontalAnchor::Right;
  ring->vertAnchor = DrawableMesh::VerticalAnchor::Top;
  // Right and top bring the maximum (10, 2) to the origin, so both points move by (-10, -2).
  ring->RecalculateAnchor(v);
  EXPECT_EQ(v[0], Vector3(-5, -1, 0));
  EXPECT_EQ(v[1], Vector3(0, 0, 0));
}

// Vertices 0 to 3 are the opaque body and 4 to 7 the transparent rim, in the same corner order:
// lower-left, upper-left, upper-right, lower-right.
TEST_F(GeneratedMeshTest, TrapezoidHasASoftRim) {
  TrapezoidMesh* t = Make<TrapezoidMesh>([](TrapezoidMesh& m) {
    m.topWidth = 20;
    m.bottomWidth = 40;
    m.height = 10;
    m.smoothFactorX = 0.5f;
    m.smoothFactorY = 0.5f;
    m.horizAnchor = DrawableMesh::HorizontalAnchor::Center;
    m.vertAnchor = DrawableMesh::VerticalAnchor::Center;
  });
  const engine::Mesh& m = MeshOf(*t);
  ASSERT_EQ(m.vertexCount(), 8);
  EXPECT_EQ(m.vertices[0], Vector3(-20 * height, -5 * height, 0));
  EXPECT_EQ(m.vertices[2], Vector3(10 * height, 5 * height, 0));
  // The rim's corner is the body's pushed out by the smooth factors: 10 x 1.5 = 15 across and 5 x
  // 1.5 = 7.5 up.
  EXPECT_EQ(m.vertices[6], Vector3(15 * height, 7.5f * height, height));
  // The first two triangles fill the body; the other eight join it to the rim, two for each side
  // in the order bottom, right, top, left.
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 2, 1, 0, 3, 2, 4, 3, 0, 4, 7, 3, 7, 2, 3,
                                             7, 6, 2, 6, 1, 2, 6, 5, 1, 5, 0, 1, 5, 4, 0}));
  EXPECT_EQ(m.colors[3].a, 1);
  EXPECT_EQ(m.colors[4].a, 0);
  // The setter rebuilds the mesh itself: the rim's x doubles from 15 to 30 and its y stays at 7.5.
  t->set_Scale({2, 1});
  EXPECT_EQ(MeshOf(*t).vertices[6], Vector3(30 * height, 7.5f * height, 0));
  t->SetBaseMeshColor(Color::red());
  EXPECT_EQ(MeshOf(*t).colors[0], Color::red());
  // A new base colour reaches the rim as well but leaves its alpha at zero, so the soft edge
  // survives.
  EXPECT_EQ(MeshOf(*t).colors[4], Color(1, 0, 0, 0));
  // Default anchors (left, top) put the box's top-left corner at the origin.
  t->horizAnchor = DrawableMesh::HorizontalAnchor::Left;
  t->vertAnchor = DrawableMesh::VerticalAnchor::Top;
  t->set_Scale({1, 1});
  t->UpdateMesh();
  // The anchor box is measured round the rim, not the opaque body, so it is the rim's corner that
  // lands on the origin.
  EXPECT_NEAR(MeshOf(*t).vertices[4].x, 0, 1e-4);  // the rim's lower-left
  EXPECT_NEAR(MeshOf(*t).vertices[5].y, 0, 1e-4);  // the rim's top
}

TEST_F(GeneratedMeshTest, RebuildingAThousandTimesKeepsOneMesh) {
  TorMesh* ring = Make<TorMesh>();
  TrapezoidMesh* trapezoid = Make<TrapezoidMesh>();
  // Weak pointers record the meshes without keeping them alive, so only meshes that something else
  // still holds are counted at the end.
  std::vector<std::weak_ptr<engine::Mesh>> seen;  // every mesh the filters ever held
  // Holding the first meshes strongly means their addresses cannot be reused, so the pointer
  // comparisons at the end do prove identity.
  const std::shared_ptr<engine::Mesh> ringMesh = ring->GetComponent<engine::MeshFilter>()->sharedMesh();
  const std::shared_ptr<engine::Mesh> trapezoidMesh =
      trapezoid->GetComponent<engine::MeshFilter>()->sharedMesh();
  for (int i = 0; i < 1000; ++i) {
    // The remainders make each value differ from the one in the pass before, so every pass after
    // the first really changes the shape.
    ring->set_BigRadius(20.0f + static_cast<float>(i % 7));
    ring->set_StretchSize({static_cast<float>(i % 3), 0});
    trapezoid->set_TopWidth(10.0f + static_cast<float>(i % 5));
    trapezoid->set_Height(4.0f + static_cast<float>(i % 2));
    seen.push_back(ring->GetComponent<engine::MeshFilter>()->sharedMesh());
    seen.push_back(trapezoid->GetComponent<engine::MeshFilter>()->sharedMesh());
  }
  // A set keeps each mesh once, so the 2000 recorded entries shrink to the distinct meshes still
  // alive.
  std::set<std::shared_ptr<engine::Mesh>> live;
  for (const auto& w : seen)
    if (auto m = w.lock()) live.insert(m);
  EXPECT_EQ(live.size(), 2u);  // the two meshes there were before the rebuilds
  EXPECT_EQ(ring->GetComponent<engine::MeshFilter>()->sharedMesh(), ringMesh);
  EXPECT_EQ(trapezoid->GetComponent<engine::MeshFilter>()->sharedMesh(), trapezoidMesh);
  // The count is still that of one ring: a rebuild replaces the vertices and does not append to
  // them.
  EXPECT_EQ(MeshOf(*ring).vertexCount(), 44);
}

// A ring with soft edges and a radial gradient, a sector coloured around its turn, a soft green
// trapezoid and a tinted bar, drawn offscreen.
TEST_F(GeneratedMeshTest, DrawnOffscreen) {
  auto& render = engine.AddSystem<engine::RenderSystem>(engine::RenderBackend::CreateSoftware(320, 200));
  ASSERT_TRUE(render.backend().ok());
  auto* camGo = GameObject::Create("camera");
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->orthographicSize = 100;  // one unit per pixel
  cam->backgroundColor = Color(0.08f, 0.09f, 0.12f, 1);
  // The view is 320 x 200 units, so centring it on (160, 100) puts the world's origin at the
  // bottom-left pixel. World positions below can then be read as pixel positions.
  camGo->transform()->set_position({160, 100, -10});
  // Takes the base class, so it serves rings and trapezoids alike. It is called inside the
  // template callbacks, before the first build.
  auto centred = [](DrawableMesh& m) {
    m.vertAnchor = DrawableMesh::VerticalAnchor::Center;
    m.horizAnchor = DrawableMesh::HorizontalAnchor::Center;
  };
  TorMesh* ring = Make<TorMesh>([&](TorMesh& t) {
    centred(t);
    t.vertexCount = 64;
    t.smallRadius = 30;
    t.bigRadius = 45;
    t.smoothWidth = 4;
    t.gradientColors.set_colorKeys({{Color::red(), 0}, {Color(1, 0.9f, 0.1f), 1}});
  });
  ring->transform()->set_position({80, 100, 0});
  TorMesh* sector = Make<TorMesh>([&](TorMesh& t) {
    centred(t);
    t.vertexCount = 48;
    t.segmentAngle = 120;
    // Starting at -60 and spanning 120 degrees makes the sector symmetrical about straight up,
    // with its tip at the object's position.
    t.startAngle = -60;
    t.bigRadius = 40;
    t.direction = TorMesh::GradientDirection::Circle;
    t.gradientColors.set_colorKeys({{Color(0.1f, 0.3f, 1), 0}, {Color(0.2f, 1, 1), 1}});
  });
  sector->transform()->set_position({235, 105, 0});
  TrapezoidMesh* trapezoid = Make<TrapezoidMesh>([&](TrapezoidMesh& t) {
    centred(t);
    t.topWidth = 50;
    t.bottomWidth = 90;
    t.height = 30;
    t.smoothFactorX = t.smoothFactorY = 0.15f;
  });
  trapezoid->SetBaseMeshColor(Color(0.2f, 0.85f, 0.3f));
  trapezoid->transform()->set_position({235, 45, 0});
  ColorQuad* bar = Make<ColorQuad>();
  bar->set_Size({300, 16});
  bar->set_TintColor(Color(0.45f, 0.35f, 0.9f));
  bar->transform()->set_position({160, 185, 0});

  engine.Step(1.0f / 60.0f);
  // If the variable is not set, the picture goes to the current directory.
  const char* dir = std::getenv("THROWDOWN_SNAPSHOT_DIR");
  const std::filesystem::path file = std::filesystem::absolute(dir ? dir : ".") / "generated-meshes.png";
  ASSERT_TRUE(render.SaveFramePNG(file));
  std::printf("Snapshot of the generated meshes: %s\n", file.string().c_str());
  // The size given here is only a start: ReadFrame must bring the texture to the frame's size,
  // since pixels far beyond 1 x 1 are read below.
  engine::Texture frame(1, 1);
  ASSERT_TRUE(render.ReadFrame(frame));
  // Converted to 8 bits a channel, the form in which the pixels are read back, so they can be
  // compared exactly.
  const engine::Color32 background = cam->backgroundColor;
  EXPECT_EQ(frame.GetPixel32(80, 100), background);  // the ring's hole
  // A radius of 40 lies between the ring's 30 and 45, inside the solid band and clear of the outer
  // fade.
  const engine::Color32 body = frame.GetPixel32(80, 100 + static_cast<int>(40 * height));
  EXPECT_GT(body.r, 200);
  EXPECT_GT(body.g, 60);  // between the gradient's red and yellow
  // The trapezoid's centre is opaque, so its colour arrives unblended and can be matched exactly.
  EXPECT_EQ(frame.GetPixel32(235, 45), engine::Color32(Color(0.2f, 0.85f, 0.3f)));
  EXPECT_EQ(frame.GetPixel32(160, 185), engine::Color32(Color(0.45f, 0.35f, 0.9f)));
  // The tip is at y = 105 and the sector opens upwards, so ten pixels below it is empty and 30
  // above it is filled.
  EXPECT_EQ(frame.GetPixel32(235, 95), background);   // below the sector's tip
  EXPECT_NE(frame.GetPixel32(235, 135), background);  // inside the sector
}

}  // namespace
