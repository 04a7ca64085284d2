/*
 * Checks cameras, draw order, material effects, frame read-back, image loading and mesh merging,
 * either by reading single pixels or by comparing values. The fixture tests submit quads with
 * DrawMesh, render, and then read pixels; scene objects are drawn by stepping the engine instead.
 * World coordinates in the fixture are pixel coordinates, so a quad's corners tell directly which
 * pixels it should cover. A submitted mesh is expected to last for one frame, which lets one test
 * draw several independent frames in a row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// A flat quad of one colour, drawn untextured (no sampling involved).
std::shared_ptr<Mesh> Quad(float x0, float y0, float x1, float y1, float z, Color c) {
  auto m = Mesh::Create();
  // The corners run lower-left, lower-right, upper-left, upper-right. Tests below depend on this
  // order when they read vertices[3] as (x1, y1) or drop the last vertex.
  m->vertices = {{x0, y0, z}, {x1, y0, z}, {x0, y1, z}, {x1, y1, z}};
  m->colors.assign(4, c);
  // Both triangles run clockwise with y up and share the edge between corners 1 and 2. The first
  // covers the lower-left half, the second the upper-right half.
  m->set_triangles({0, 2, 1, 2, 3, 1});
  return m;
}

// One world unit per pixel, origin at the bottom-left of the frame.
class RenderFixture : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    view = testing_support::MakePixelView(engine, 200, 100);
    render = view.render;
    cam = view.camera;
    // A fatal failure in SetUp keeps the test body from running, so no test draws on a backend
    // that did not start.
    ASSERT_TRUE(render->backend().ok());
  }
  // Only reads; the frame has to be rendered first, by RenderFrame or engine.Step.
  Color32 Pixel(int x, int y) { return view.Pixel(x, y); }
  testing_support::PixelView view;
  RenderSystem* render = nullptr;
  Camera* cam = nullptr;
};

TEST(CameraTest, WorldScreenViewportRoundTripsForGameAndGuiCameras) {
  testing_support::TestWorld world;
  // Every pixel value expected below follows from this size, for example the middle at (640, 360).
  Screen::SetSize(1280, 720);
  auto* main = GameObject::Create("Main Camera")->AddComponent<Camera>();
  main->gameObject()->set_tag("MainCamera");
  // Half the visible height: 15 units over 720 pixels gives 48 pixels per unit, with y running
  // from -9.5 to 5.5.
  main->orthographicSize = 7.5f;
  main->transform()->set_position({3, -2, -10});
  auto* gui = GameObject::Create("GUICamera")->AddComponent<Camera>();
  gui->orthographicSize = 360;
  // Puts this camera last in allCameras() although the perspective one is created after it: the
  // list goes by depth, not by creation.
  gui->depth = 1;
  // Covers pixels 320 to 960 across, so its middle is still x = 640.
  gui->rect = Rect(0.25f, 0.0f, 0.5f, 1.0f);
  gui->transform()->set_position({0, 0, -100});
  auto* persp = GameObject::Create("Persp")->AddComponent<Camera>();
  persp->orthographic = false;
  persp->fieldOfView = 50;
  persp->transform()->set_position({1, 1, -20});

  EXPECT_EQ(Camera::main(), main);
  ASSERT_EQ(Camera::allCameras().size(), 3u);
  EXPECT_EQ(Camera::allCameras().back(), gui);

  // The camera's own position is the middle of its pixel rectangle.
  Vector3 c = main->WorldToScreenPoint({3, -2, 0});
  EXPECT_NEAR(c.x, 640, 1e-3);
  EXPECT_NEAR(c.y, 360, 1e-3);
  // Screen z is the distance in front of the camera: from z = -10 to z = 0 is 10.
  EXPECT_NEAR(c.z, 10, 1e-4);
  // The top edge is orthographicSize above it.
  EXPECT_NEAR(main->WorldToScreenPoint({3, 5.5f, 0}).y, 720, 1e-3);
  Vector3 g = gui->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(g.x, 640, 1e-3);
  // Half as wide as the screen: 640x720 pixels, so 320 units either side.
  EXPECT_NEAR(gui->WorldToViewportPoint({320, 360, 0}).x, 1.0f, 1e-5);

  // All points lie in front of all three cameras, since the nearest one stands at z = -10. (123,
  // 45, 2) is far outside the main camera's view, so the round trip must hold for points off the
  // screen too.
  const Vector3 points[] = {{0, 0, 0}, {10.5f, -3.25f, 4}, {-7, 6, 0.5f}, {123, 45, 2}};
  for (Camera* cam : {main, gui, persp})
    for (const Vector3& p : points) {
      const Vector3 s = cam->WorldToScreenPoint(p);
      // The z in s carries the distance, without which a screen point would name a whole line of
      // world points.
      const Vector3 back = cam->ScreenToWorldPoint(s);
      EXPECT_NEAR(back.x, p.x, 1e-2) << cam->name();
      EXPECT_NEAR(back.y, p.y, 1e-2) << cam->name();
      EXPECT_NEAR(back.z, p.z, 1e-2) << cam->name();
      const Vector3 v = cam->WorldToViewportPoint(p);
      const Vector3 vs = cam->ViewportToScreenPoint(v);
      EXPECT_NEAR(vs.x, s.x, 1e-2);
      EXPECT_NEAR(cam->ScreenToViewportPoint(s).y, v.y, 1e-4);
    }
  // A ray through a screen point passes the world point shown there.
  const Ray r = persp->ScreenPointToRay(persp->WorldToScreenPoint({4, 3, 0}));
  // Solves origin.z + t * direction.z = 0, where the ray meets the plane z = 0 that holds the
  // world point.
  const float t = (0 - r.origin.z) / r.direction.z;
  EXPECT_NEAR(r.GetPoint(t).x, 4, 1e-3);
  EXPECT_NEAR(r.GetPoint(t).y, 3, 1e-3);
}

TEST_F(RenderFixture, SortingLayerThenOrderThenDistanceDecidesWhatIsOnTop) {
  struct Case {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool bOnTop;
  };
  // A is submitted first in each case yet wins three of them, so submission order cannot be what
  // decides. In the last two rows layer and order are equal and the smaller z counts as nearer: B
  // at -5 covers A at 5, while A at -1 covers B at 3.
  const Case cases[] = {
      {"later layer beats higher order", "GUI_elements", -5, 0, "Default", 100, 0, false},
      {"earlier layer loses", "UnderCharacter", 7, 0, "Default", 0, 0, true},
      {"higher order in one layer", "Default", 2, 0, "Default", 1, 0, false},
      {"same order: nearer on top", "Default", 0, 5, "Default", 0, -5, true},
      {"same order: farther below", "Default", 0, -1, "Default", 0, 3, false},
  };
  for (const Case& c : cases) {
    // A is red over the left two thirds, B blue over the right two thirds; they overlap in the middle.
    render->DrawMesh(Quad(10, 10, 130, 90, c.zA, Color::red()), Material::Create(), Matrix4x4::identity(),
                     SortingLayer::NameToID(c.layerA), c.orderA);
    render->DrawMesh(Quad(70, 10, 190, 90, c.zB, Color::blue()), Material::Create(), Matrix4x4::identity(),
                     SortingLayer::NameToID(c.layerB), c.orderB);
    // Each case needs a frame without the meshes of the one before: red kept from the first case,
    // in its later layer, would hide the blue that the second case expects in the middle.
    render->RenderFrame();
    // x = 40 lies only in A (10 to 130), x = 160 only in B (70 to 190) and x = 100 in both. y = 95
    // is above both quads, which end at 90.
    EXPECT_EQ(Pixel(40, 50), Color32(255, 0, 0, 255)) << c.what;
    EXPECT_EQ(Pixel(160, 50), Color32(0, 0, 255, 255)) << c.what;
    EXPECT_EQ(Pixel(100, 50), c.bOnTop ? Color32(0, 0, 255, 255) : Color32(255, 0, 0, 255)) << c.what;
    EXPECT_EQ(Pixel(100, 95), Color32(0, 0, 0, 255)) << "background, " << c.what;
  }
}

TEST_F(RenderFixture, MeshRenderersSortLikeSubmittedMeshesAndCullByLayer) {
  auto make = [](const char* name, float x0, Color col, int order, int layer) {
    auto* go = GameObject::Create(name);
    go->set_layer(layer);
    go->AddComponent<MeshFilter>()->set_mesh(Quad(x0, 20, x0 + 100, 80, 0, col));
    auto* r = go->AddComponent<MeshRenderer>();
    r->set_sharedMaterial(Material::Create());
    r->set_sortingOrder(order);
    return r;
  };
  // The quads span x 20 to 120, 80 to 180 and 50 to 150, so all three cover x = 100 and only
  // "back" covers x = 170.
  make("front", 20, Color::green(), 3, 0);
  make("back", 80, Color::red(), 1, 0);
  MeshRenderer* hidden = make("hidden", 50, Color::blue(), 9, 5);
  // Clears bit 5 alone, so layer 5 is culled and other layers stay visible. The hidden quad has
  // the highest order, 9; green at x = 100 therefore shows that it was left out, not sorted
  // underneath.
  cam->cullingMask = ~(1 << 5);
  engine.Step(1 / 60.0f);
  EXPECT_EQ(Pixel(100, 50), Color32(0, 255, 0, 255));
  EXPECT_EQ(Pixel(170, 50), Color32(255, 0, 0, 255));
  // In layer 0 the mask lets it through, and order 9 puts it above green's 3.
  hidden->gameObject()->set_layer(0);
  engine.Step(1 / 60.0f);
  EXPECT_EQ(Pixel(100, 50), Color32(0, 0, 255, 255));
  hidden->set_enabled(false);
  engine.Step(1 / 60.0f);
  EXPECT_EQ(Pixel(100, 50), Color32(0, 255, 0, 255));
}

TEST_F(RenderFixture, MaterialTintTransparencyAndGrayscaleReachThePixels) {
  auto mat = Material::Create();
  mat->set_color(Color(1, 0.5f, 0, 1));
  render->DrawMesh(Quad(0, 0, 200, 100, 0, Color::white()), mat, Matrix4x4::identity());
  render->RenderFrame();
  // White times the tint leaves the tint itself, and 0.5 * 255 = 127.5 rounds up to 128.
  EXPECT_EQ(Pixel(100, 50), Color32(255, 128, 0, 255));

  // The tint stays set on this material, so the grey expected is that of the orange, not of the
  // white quad. One step of difference is allowed for rounding.
  mat->SetFloat("_GrayscaleFactor", 1.0f);
  render->DrawMesh(Quad(0, 0, 200, 100, 0, Color::white()), mat, Matrix4x4::identity());
  render->RenderFrame();
  const Color32 g = Pixel(100, 50);
  EXPECT_EQ(g.r, g.g);
  EXPECT_EQ(g.g, g.b);
  EXPECT_NEAR(g.r, Color32::To8(Color(1, 0.5f, 0).grayscale()), 1);

  // A new material, so neither tint nor grayscale plays a part. At full transparency only the
  // black background is left.
  auto seeThrough = Material::Create();
  seeThrough->SetFloat("_Transparency", 1.0f);
  render->DrawMesh(Quad(0, 0, 200, 100, 0, Color::white()), seeThrough, Matrix4x4::identity());
  render->RenderFrame();
  EXPECT_EQ(Pixel(100, 50), Color32(0, 0, 0, 255));
}

TEST_F(RenderFixture, FrameSavesToAPngThatLoadsBackTheSame) {
  render->DrawMesh(Quad(0, 0, 100, 100, 0, Color(0.2f, 0.4f, 0.6f, 1)), Material::Create(), Matrix4x4::identity());
  render->RenderFrame();
  const auto file = world.folder() / "frame.png";
  ASSERT_TRUE(render->SaveFramePNG(file));
  auto loaded = Texture::LoadFromFile(file);
  ASSERT_TRUE(loaded);
  // ReadFrame has to resize this 1x1 texture, because its pixels are compared with those of an
  // image 200 wide.
  Texture frame(1, 1);
  ASSERT_TRUE(render->ReadFrame(frame));
  EXPECT_EQ(loaded->width(), 200);
  EXPECT_EQ(loaded->rgba(), frame.rgba());
}

TEST_F(RenderFixture, TrianglesLeftPastAShrunkVertexListAreSkipped) {
  auto mesh = Quad(0, 0, 200, 100, 0, Color::white());
  mesh->vertices.resize(3);  // the second triangle now names a vertex that is gone
  render->DrawMesh(mesh, Material::Create(), Matrix4x4::identity());
  render->RenderFrame();
  // (20, 20) is in the first triangle, as 20/200 + 20/100 = 0.3 is below 1. (190, 90) gives 1.85
  // and falls in the second, which needs the removed vertex 3.
  EXPECT_EQ(Pixel(20, 20), Color32(255, 255, 255, 255));
  EXPECT_EQ(Pixel(190, 90), Color32(0, 0, 0, 255));
}

TEST_F(RenderFixture, RenderToTextureFillsTheTargetFromTheCamera) {
  render->DrawMesh(Quad(0, 0, 200, 100, 0, Color::green()), Material::Create(), Matrix4x4::identity());
  Texture target(50, 25);
  // No RenderFrame comes before this: the call itself draws the waiting mesh. The target is a
  // quarter of the view on each side, so (25, 12) is near its middle.
  ASSERT_TRUE(render->RenderToTexture(*cam, target));
  EXPECT_EQ(target.GetPixel32(25, 12), Color32(0, 255, 0, 255));
}

TEST(TextureTest, BadImageBytesGiveNullAndAnError) {
  LogCapture capture;
  const std::uint8_t junk[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(Texture::LoadFromBytes(junk, "junk"), nullptr);
  EXPECT_TRUE(capture.Contains("junk"));
  auto t = Texture::Create(4, 4);
  t->Fill({9, 9, 9, 255});
  // A failed load must leave the old pixels in place.
  EXPECT_FALSE(t->LoadImage(junk));
  EXPECT_EQ(t->GetPixel32(0, 0), Color32(9, 9, 9, 255));
}

TEST(MeshTest, CombineMeshesTransformsPartsAndKeepsSubMeshes) {
  auto a = Quad(0, 0, 1, 1, 0, Color::red());
  auto b = Quad(0, 0, 1, 1, 0, Color::blue());
  const std::vector<CombineInstance> parts = {
      {a, 0, Matrix4x4::TRS({10, 0, 0}, Quaternion::identity(), {1, 1, 1})},
      {b, 0, Matrix4x4::TRS({0, 5, 0}, Quaternion::identity(), {2, 2, 1})}};
  Mesh merged;
  merged.CombineMeshes(parts, true);
  EXPECT_EQ(merged.vertexCount(), 8);
  EXPECT_EQ(merged.subMeshCount(), 1);
  EXPECT_EQ(merged.GetTriangles(0).size(), 12u);
  // Corner (1, 1) of part a moves by 10 to (11, 1). The same corner of b is scaled by 2 and then
  // raised by 5, giving (2, 7).
  EXPECT_EQ(merged.vertices[3], Vector3(11, 1, 0));
  EXPECT_EQ(merged.vertices[7], Vector3(2, 7, 0));
  // The first index of b is 0 and is shifted by the 4 vertices of a that precede it.
  EXPECT_EQ(merged.GetTriangles(0)[6], 4);
  EXPECT_EQ(merged.bounds().min(), Vector3(0, 0, 0));
  EXPECT_EQ(merged.bounds().max(), Vector3(11, 7, 0));
  Mesh split;
  split.CombineMeshes(parts, false);
  EXPECT_EQ(split.subMeshCount(), 2);
  EXPECT_EQ(split.colors[4], Color::blue());
}

TEST(MeshTest, TrianglesPastTheVerticesAreRefused) {
  LogCapture capture;
  Mesh m;
  m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Indices are checked against the vertices present at this call, so vertices must be set first.
  // One bad index refuses the whole list.
  m.set_triangles({0, 1, 7});
  EXPECT_TRUE(m.triangles().empty());
  EXPECT_TRUE(capture.Contains("out of 3 vertices"));
}

}  // namespace
}  // namespace engine
