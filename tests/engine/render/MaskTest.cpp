/*
 * Checks masking both in rendered frames and on bare triangle lists. The fixture draws a mesh in a
 * view where one world unit is one pixel, and the mask cases compare a masked frame with an
 * unmasked one. The geometry cases call the clip functions directly and measure the area that is
 * left, so they do not depend on how a cut splits its triangles. The two kinds of shape work in
 * opposite ways: a mask removes what it covers, while a window or a material's mask slot keeps
 * only what it covers.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/vorl/vorlUIMask.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// A slanted, colour-graded triangle and a flat strip behind it: no texture sampling involved.
std::shared_ptr<Mesh> Scene() {
  auto m = Mesh::Create();
  // The first three vertices are the triangle at z 0, the other four the strip at z 1. They do not
  // overlap: the triangle's lower edge is at about y 16.1 where x is 120 and rises from there,
  // while the strip ends at y 16. Each pixel therefore belongs to one shape at most, whatever the
  // drawing order.
  m->vertices = {{10, 10, 0}, {190, 20, 0}, {60, 95, 0}, {120, 2, 1},
                 {195, 2, 1}, {120, 16, 1}, {195, 16, 1}};
  m->colors = {Color::red(),   Color::blue(),  Color::green(), Color::white(),
               Color::white(), Color::white(), Color::white()};
  m->set_triangles({0, 2, 1, 3, 5, 4, 5, 6, 4});
  m->RecalculateBounds();
  return m;
}

class MaskFixture : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    view = testing_support::MakePixelView(engine, 200, 100);  // world = pixels
    render = view.render;
    cam = view.camera;
    ASSERT_TRUE(render->backend().ok());
    material = Material::Create();
  }
  Texture Frame() {
    // The mesh is submitted again for each frame.
    render->DrawMesh(mesh, material, Matrix4x4::identity());
    render->RenderFrame();
    return view.Frame();
  }
  testing_support::PixelView view;
  RenderSystem* render = nullptr;
  Camera* cam = nullptr;
  std::shared_ptr<Mesh> mesh = Scene();
  std::shared_ptr<Material> material;
};

// 0 background, 1 the strip, 2 the triangle.
int Kind(Color32 c) { return c == Color32(0, 0, 0, 255) ? 0 : c == Color32(255, 255, 255, 255) ? 1 : 2; }

// Pixels on a shape's outline may rasterise either way once a shape is cut; only interiors compare.
bool Interior(const Texture& t, int x, int y) {
  // Leaving out the outermost pixels keeps the 3x3 reads below inside the texture.
  if (x < 1 || y < 1 || x > t.width() - 2 || y > t.height() - 2) return false;
  const int k = Kind(t.GetPixel32(x, y));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Kind(t.GetPixel32(x + dx, y + dy)) != k) return false;
  return true;
}

bool Near(Color32 a, Color32 b) {
  // A cut triangle interpolates its colours from new corners, so graded pixels may differ a little
  // from the uncut drawing.
  return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

TEST_F(MaskFixture, MaskHidesWhatLiesBehindItAndNothingElse) {
  // Taken before any mask exists, this frame is the reference for every case below.
  const Texture plain = Frame();
  ASSERT_EQ(plain.GetPixel32(150, 8), Color32(255, 255, 255, 255)) << "the quad is drawn without a mask";

  struct Case {
    const char* what;
    float z;           // mask plane; the scene lies at 0 and 1
    float angle;       // about z
    bool onSeenLayer;  // the camera sees the mask's layer
    bool hidesTriangle, hidesQuad;
  };
  // A mask hides only what lies at a greater z than its own: at 0.5 it spares the triangle at 0
  // and hides the strip at 1.
  const Case cases[] = {
      {"in front of both", -1, 0, true, true, true},
      {"turned 30 degrees", -1, 30, true, true, true},
      {"between the two", 0.5f, 0, true, false, true},
      {"behind both", 2, 0, true, false, false},
      {"on a layer the camera skips", -1, 0, false, false, false},
  };
  for (const Case& c : cases) {
    auto* go = GameObject::Create("Mask");
    go->transform()->set_position({130, 30, c.z});
    go->transform()->set_rotation(Quaternion::Euler(0, 0, c.angle));
    if (!c.onSeenLayer) {
      go->set_layer(5);
      // Clears only the mask's layer, so the camera goes on drawing the mesh.
      cam->cullingMask = ~(1 << 5);
    }
    auto* mask = go->AddComponent<vorlUIMask>();
    mask->set_size({60, 40});
    const Texture masked = Frame();
    const Matrix4x4 toMask = go->transform()->worldToLocalMatrix();
    int hidden = 0, inside = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        // Taking the pixel's centre into the mask's own space lets one test against the half sizes
        // 30 and 20 serve the turned mask too.
        const Vector3 p = toMask.MultiplyPoint3x4({x + 0.5f, y + 0.5f, c.z});
        // A band of 1.5 units on both sides of the mask's edge counts as neither in nor out. With
        // no rotation, pixel x 100 lies at 100.5 - 130 = -29.5 and is skipped, since only values
        // within 28.5 are in and only those past 31.5 are out.
        const bool in = std::abs(p.x) < 30 - 1.5f && std::abs(p.y) < 20 - 1.5f;
        const bool out = std::abs(p.x) > 30 + 1.5f || std::abs(p.y) > 20 + 1.5f;
        if (!Interior(plain, x, y)) continue;
        const Color32 before = plain.GetPixel32(x, y), after = masked.GetPixel32(x, y);
        if (out) {
          ASSERT_TRUE(Near(before, after)) << c.what << " changed the pixel " << x << "," << y;
        } else if (in) {
          ++inside;
          const bool quad = Kind(before) == 1, tri = Kind(before) == 2;
          const bool expectHidden = (tri && c.hidesTriangle) || (quad && c.hidesQuad);
          if (expectHidden) {
            ++hidden;
            ASSERT_EQ(after, Color32(0, 0, 0, 255)) << c.what << " at " << x << "," << y;
          } else {
            ASSERT_TRUE(Near(before, after)) << c.what << " at " << x << "," << y;
          }
        }
      }
    // Without these counts a case could pass by comparing next to nothing. The first includes
    // background pixels, so the second makes sure that parts of the shapes were really hidden.
    EXPECT_GT(inside, 1000) << c.what;
    if (c.hidesTriangle || c.hidesQuad) {
      EXPECT_GT(hidden, 80) << c.what;
    }
    // The mask has to be gone at once, or it would still cut the next case's frame.
    Object::DestroyImmediate(go);
    cam->cullingMask = ~0;
  }
}

TEST_F(MaskFixture, DisabledMaskHidesNothing) {
  auto* go = GameObject::Create("Mask");
  go->transform()->set_position({100, 50, -1});
  auto* mask = go->AddComponent<vorlUIMask>();
  // Centred on (100, 50), this mask reaches from -100 to 300 across and so covers the whole view.
  mask->set_size({400, 400});
  EXPECT_EQ(Frame().GetPixel32(150, 8), Color32(0, 0, 0, 255));
  mask->set_enabled(false);
  EXPECT_EQ(Frame().GetPixel32(150, 8), Color32(255, 255, 255, 255));
}

TEST(MaskClip, CutKeepsTheAreaOutsideAndInterpolatesAtTheCut) {
  // A 10x10 square split in two triangles, a mask over its right half.
  std::vector<ScreenVertex> v(4);
  const float xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    // Both u and red are linear in x, as x / 10 and x * 20, so the right value at any new vertex
    // follows from its position: at the cut, x 5, u is 0.5 and red is 100.
    v[i].x = xy[i][0], v[i].y = xy[i][1], v[i].u = xy[i][0] / 10;
    v[i].color = i == 0 || i == 3 ? Color32(0, 0, 0, 255) : Color32(200, 0, 0, 255);
  }
  std::vector<int> idx = {0, 1, 2, 0, 2, 3};
  const std::vector<float> depth(4, 5.0f);
  // The mask's depth of 1 is nearer than the vertices' 5, so it applies. It overshoots the square
  // by 1 on three sides, which leaves x 5 as the only edge that cuts.
  const ScreenMask masks[] = {{{Vector2{5, -1}, Vector2{11, -1}, Vector2{11, 11}, Vector2{5, 11}}, 1.0f}};
  ClipTrianglesByMasks(v, idx, depth, masks);
  float area = 0, maxX = 0;
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const ScreenVertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
    // Half the cross product of two edges is the triangle's area; the absolute value makes the
    // winding irrelevant.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    for (const ScreenVertex* p : {&a, &b, &c}) {
      maxX = std::max(maxX, p->x);
      EXPECT_NEAR(p->u, p->x / 10, 1e-5);
      EXPECT_NEAR(p->color.r, p->x * 20, 1.0);
    }
  }
  EXPECT_NEAR(area, 50, 1e-3);
  EXPECT_NEAR(maxX, 5, 1e-5);
}

// Squares as screen quads, corners in order around them.
ScreenMask Square(float x0, float y0, float x1, float y1) {
  // The last value is a depth, which plays no part here because the window function is given no
  // vertex depths.
  return {{Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}}, 0.0f};
}

// Adds up the triangles one by one, so a region covered by two triangles counts twice. That is
// what exposes an overlap of windows that was emitted more than once.
float Area(const std::vector<ScreenVertex>& v, const std::vector<int>& idx) {
  float area = 0;
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const ScreenVertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(MaskClip, WindowsKeepTheirUnionOnce) {
  std::vector<ScreenVertex> v(4);
  const float xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) v[i].x = xy[i][0], v[i].y = xy[i][1];
  const std::vector<int> square = {0, 1, 2, 0, 2, 3};
  struct Case {
    std::vector<ScreenMask> windows;
    float area;
  };
  // The two overlapping windows have 16 each and share 2 * 4 = 8, which leaves 24. An empty list
  // of windows keeps nothing rather than everything.
  const Case cases[] = {
      {{Square(2, 2, 6, 6)}, 16},
      {{Square(2, 2, 6, 6), Square(4, 2, 8, 6)}, 24},  // overlap counted once
      {{Square(-5, -5, 20, 20)}, 100},
      {{Square(20, 20, 30, 30)}, 0},
      {{Square(3, 3, 3, 9)}, 0},  // flat
      {{}, 0},
  };
  for (const Case& c : cases) {
    // The function edits both lists in place, so each case starts from fresh copies.
    std::vector<ScreenVertex> verts = v;
    std::vector<int> idx = square;
    KeepTrianglesInsideWindows(verts, idx, c.windows);
    EXPECT_NEAR(Area(verts, idx), c.area, 1e-3) << c.windows.size() << " windows";
  }
}

TEST_F(MaskFixture, MaskedMaterialShowsOnlyInsideItsMaskSlots) {
  mesh = Mesh::Create();
  mesh->vertices = {{0, 0, 0}, {200, 0, 0}, {0, 100, 0}, {200, 100, 0}};
  mesh->set_triangles({0, 2, 1, 2, 3, 1});
  auto maskTexture = Texture::Create(40, 20);
  material->SetFloat("_PixelsPerUnit", 2);
  // Slot 0: the right half of the texture (20 x 20 texels, 10 x 10 units) centred on (50, 50).
  material->SetTexture("_Mask0", maskTexture);
  material->SetVector("_Mask0_Rect", {0.5f, 0, 0.5f, 1});
  // The slot wants the transform from world to mask space, hence the inverse: it takes (50, 50) to
  // the origin.
  material->SetMatrix("_Mask0_Transform", Matrix4x4::TRS({50, 50, 0}, Quaternion::identity(), {1, 1, 1}).inverse());
  // A black slot opens no window of its own and does not widen the one of slot 0.
  material->SetTexture("_Mask1", Texture::blackTexture());
  Texture frame = Frame();
  // The slot is 10 units wide around 50, so it spans 45 to 55 on both axes: (47, 53) shows, while
  // (57, 50) is 2 units outside.
  EXPECT_EQ(frame.GetPixel32(50, 50), Color32(255, 255, 255, 255));
  EXPECT_EQ(frame.GetPixel32(47, 53), Color32(255, 255, 255, 255));
  EXPECT_EQ(frame.GetPixel32(57, 50), Color32(0, 0, 0, 255));
  EXPECT_EQ(frame.GetPixel32(150, 50), Color32(0, 0, 0, 255));
  // Only black slots: nothing shows.
  material->SetTexture("_Mask0", Texture::blackTexture());
  EXPECT_EQ(Frame().GetPixel32(50, 50), Color32(0, 0, 0, 255));
}

}  // namespace
}  // namespace engine
