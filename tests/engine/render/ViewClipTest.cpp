/*
 * Checks the helpers that sort, cut and simplify triangles in screen space, then what the render
 * system submits. ClipToView, GradientToBands and TrimSeeThrough rewrite the vertex and index
 * vectors in place, so tests copy or rebuild their input for each run. FindScreenQuad recognises a
 * plain sprite and gives its position-to-texture map, which lets a test compare a sprite before
 * and after a cut. The last two tests run a whole engine, one counting draws at a stub back end
 * and one comparing pixels between two runs.
 */
#include "engine/render/ViewClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

ScreenVertex V(float x, float y, float u, float v, Color32 c = Color32(255, 255, 255, 255)) {
  ScreenVertex s;
  s.x = x, s.y = y, s.u = u, s.v = v, s.color = c;
  return s;
}

// A sprite's rectangle from (x0, y0) to (x1, y1) showing the whole texture upright.
std::vector<ScreenVertex> Sprite(float x0, float y0, float x1, float y1, Color32 c = Color32(255, 255, 255, 255)) {
  return {V(x0, y0, 0, 0, c), V(x1, y0, 1, 0, c), V(x1, y1, 1, 1, c), V(x0, y1, 0, 1, c)};
}
// Both triangles share the diagonal from corner 0 to corner 2, so the first and third index of
// each six name opposite corners. The band and strip checks below read rectangles that way.
const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};

TEST(ViewClipTest, DrawsAreToldOutsideInsideOrFarBeyondTheView) {
  const Rect view(0, 0, 200, 100);
  struct Case {
    const char* what;
    float x0, y0, x1, y1;
    ViewFit fit;
  };
  // The slack forgives only an overhang: 10 units past the left edge is still Inside, 400 past the
  // right edge is Beyond. It does not widen the view for Outside, as a sprite ending at x = -2,
  // just two units away, shows.
  const Case cases[] = {
      {"inside", 10, 10, 50, 50, ViewFit::Inside},
      {"over an edge by less than the slack", -10, 10, 50, 50, ViewFit::Inside},
      {"left of the view", -80, 10, -2, 50, ViewFit::Outside},
      {"below the view", 10, 102, 50, 150, ViewFit::Outside},
      {"far over the right edge", 150, 10, 600, 50, ViewFit::Beyond},
      {"around the whole view", -5000, -5000, 5000, 5000, ViewFit::Beyond},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitToView(Sprite(c.x0, c.y0, c.x1, c.y1), kQuad, view), c.fit) << c.what;
  // The vertices lie inside the view, but with no index using them nothing would be drawn.
  EXPECT_EQ(FitToView(Sprite(0, 0, 10, 10), std::vector<int>{}, view), ViewFit::Outside) << "no triangles";
}

TEST(ViewClipTest, AStretchedSpriteIsCutToTheViewKeepingItsTextureInPlace) {
  const Rect view(0, 0, 200, 100);
  // The sprite is 2000 wide and 500 high, so after the cut u must run from 1000/2000 = 0.5 to
  // 1200/2000 = 0.6 and v from 200/500 = 0.4 to 300/500 = 0.6, instead of 0 to 1 again.
  auto vertices = Sprite(-1000, -200, 1000, 300);
  const auto original = FindScreenQuad(vertices, kQuad);
  ASSERT_TRUE(original);
  auto indices = kQuad;
  ClipToView(vertices, indices, view);
  ASSERT_EQ(vertices.size(), 4u) << "still one rectangle";
  EXPECT_EQ(indices, kQuad);
  const auto clipped = FindScreenQuad(vertices, indices);
  ASSERT_TRUE(clipped);
  EXPECT_EQ(clipped->x0, 0);
  EXPECT_EQ(clipped->x1, 200);
  EXPECT_EQ(clipped->y0, 0);
  EXPECT_EQ(clipped->y1, 100);
  for (const Vector2 p : {Vector2{0, 0}, Vector2{200, 100}, Vector2{37, 81}}) {
    EXPECT_NEAR(clipped->UAt(p.x, p.y), original->UAt(p.x, p.y), 1e-5f);
    EXPECT_NEAR(clipped->VAt(p.x, p.y), original->VAt(p.x, p.y), 1e-5f);
  }

  // Triangles that are no sprite are clipped one by one, and nothing of them is left outside.
  std::vector<ScreenVertex> fan = {V(100, 50, 0.5f, 0.5f), V(-900, -400, 0, 0), V(900, -400, 1, 0), V(100, 900, 0.5f, 1)};
  std::vector<int> tris = {0, 1, 2, 0, 2, 3};
  ClipToView(fan, tris, view);
  // An empty result would pass the loop below without checking a single point.
  ASSERT_FALSE(tris.empty());
  for (const int i : tris) {
    EXPECT_GE(fan[static_cast<size_t>(i)].x, -1e-3f);
    EXPECT_LE(fan[static_cast<size_t>(i)].x, 200 + 1e-3f);
    EXPECT_GE(fan[static_cast<size_t>(i)].y, -1e-3f);
    EXPECT_LE(fan[static_cast<size_t>(i)].y, 100 + 1e-3f);
  }
}

// The texture's own edge, where the cut leaves it, maps to the edge exactly: rounding in the map
// would step a hair past 1, which the driver refuses (the whole draw is then lost).
TEST(ViewClipTest, ACutSpriteKeepsItsTextureCoordinatesWithinTheTexture) {
  // Atlas regions reaching the texture's right or top edge, cut by a view, where the map's
  // rounding gave 1.00000012.
  struct Case {
    float x0, y0, x1, y1, u0, v0, viewX, viewY;
  };
  // In each case the sprite's right edge, where u is 1, survives the cut: in the first the view
  // ends at about -75 + 1280 = 1205, past the sprite's 461. In the second and third the edge where
  // v is 1 survives as well.
  const Case cases[] = {
      {141.752686f, 923.957764f, 460.97583f, 2084.04834f, 0.278359324f, 0.893126428f, -75.1721191f, 416.544922f},
      {-2664.34229f, -2919.74341f, 1181.39062f, -889.976562f, 0.0376269482f, 0.10552147f, 498.203613f, -1473.1123f},
      {-1691.73132f, -8.49804688f, 1763.10059f, 1665.66455f, 0.413925201f, 0.128578931f, 693.375f, 1205.24902f},
  };
  for (const Case& c : cases) {
    std::vector<ScreenVertex> vertices = {V(c.x0, c.y0, c.u0, c.v0), V(c.x1, c.y0, 1, c.v0), V(c.x1, c.y1, 1, 1),
                                          V(c.x0, c.y1, c.u0, 1)};
    auto indices = kQuad;
    ClipToView(vertices, indices, Rect(c.viewX, c.viewY, 1280, 720));
    ASSERT_FALSE(indices.empty()) << c.x0;
    // These bounds have no tolerance, unlike the other texture checks, because a single rounding
    // step past 1 is the very error looked for.
    for (const ScreenVertex& v : vertices) {
      EXPECT_GE(v.u, c.u0) << c.x0;
      EXPECT_LE(v.u, 1.0f) << c.x0;
      EXPECT_GE(v.v, c.v0) << c.x0;
      EXPECT_LE(v.v, 1.0f) << c.x0;
    }
  }
}

TEST(ViewClipTest, OnlyUprightRectanglesOfOneColourAreSprites) {
  struct Case {
    const char* what;
    std::vector<ScreenVertex> vertices;
    std::vector<int> indices;
  };
  auto tinted = Sprite(0, 0, 10, 10);
  tinted[2].color = Color32(255, 0, 0, 255);
  auto skewedUv = Sprite(0, 0, 10, 10);
  // Corners 1 and 2 share an x but now have u = 1 and u = 0.5, so u no longer depends on x alone.
  skewedUv[2].u = 0.5f;
  const Case cases[] = {
      {"turned", {V(5, 0, 0, 0), V(10, 5, 1, 0), V(5, 10, 1, 1), V(0, 5, 0, 1)}, kQuad},
      {"corners of two colours", tinted, kQuad},
      {"texture not laid on linearly", skewedUv, kQuad},
      {"one triangle", Sprite(0, 0, 10, 10), {0, 1, 2}},
      {"both triangles on one side", Sprite(0, 0, 10, 10), {0, 1, 2, 0, 1, 2}},
  };
  for (const Case& c : cases) EXPECT_FALSE(FindScreenQuad(c.vertices, c.indices)) << c.what;
  // The unaltered rectangle is accepted, so each refusal above comes from the one thing its case
  // changed.
  EXPECT_TRUE(FindScreenQuad(Sprite(0, 0, 10, 10), kQuad));
}

// A texture of one colour per row: black at the top, white at the bottom, in `rows` steps.
std::shared_ptr<Texture> RowTexture(int rows, FilterMode filter) {
  auto t = Texture::Create(3, rows);
  t->filterMode = filter;
  auto& px = t->mutableRgba();
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < 3; ++x) {
      // Four rows give 0, 85, 170 and 255. At least two rows are needed, as one would divide by
      // zero.
      const auto g = static_cast<std::uint8_t>(255 * y / (rows - 1));
      const size_t i = (static_cast<size_t>(y) * 3 + static_cast<size_t>(x)) * 4;
      px[i] = g, px[i + 1] = g, px[i + 2] = g, px[i + 3] = 255;
    }
  return t;
}

// The grey the bands give at height y: interpolated along the band that holds it.
float BandGreyAt(const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices, float y) {
  // Expects six indices a band, with the upper corner first and the opposite lower corner third.
  // Where two bands meet, the first one wins. Only red is read, so a tint must leave red at 255
  // for the result to be the texture's grey.
  for (size_t t = 0; t + 5 < indices.size(); t += 6) {
    const ScreenVertex& top = vertices[static_cast<size_t>(indices[t])];
    const ScreenVertex& bottom = vertices[static_cast<size_t>(indices[t + 2])];
    if (y < top.y || y > bottom.y) continue;
    const float f = bottom.y > top.y ? (y - top.y) / (bottom.y - top.y) : 0;
    return top.color.r + (bottom.color.r - top.color.r) * f;
  }
  ADD_FAILURE() << "no band at " << y;
  return -1;
}

TEST(ViewClipTest, AGradientTextureBecomesBandsOfTheColoursItsFilterGives) {
  // Four rows over 400 pixels: each texel row covers 100, its centre at 50, 150, 250, 350.
  const auto smooth = RowTexture(4, FilterMode::Bilinear);
  auto vertices = Sprite(0, 0, 10, 400);
  auto indices = kQuad;
  ASSERT_TRUE(GradientToBands(*smooth, BlendMode::Alpha, vertices, indices));
  const float row[4] = {0, 85, 170, 255};
  struct Probe {
    float y, grey;
  };
  // At y = 100, halfway between the row centres at 50 and 150, the grey is (0 + 85) / 2 = 42.5.
  // The probes at 10 and 390 lie beyond the outermost centres, where the end rows' colours hold
  // without blending.
  for (const Probe p : {Probe{10, row[0]}, Probe{50, row[0]}, Probe{100, (row[0] + row[1]) / 2},
                        Probe{150, row[1]}, Probe{300, (row[2] + row[3]) / 2}, Probe{390, row[3]}})
    EXPECT_NEAR(BandGreyAt(vertices, indices, p.y), p.grey, 1.0f) << "bilinear at " << p.y;
  for (const ScreenVertex& v : vertices) EXPECT_EQ(v.color.a, 255);

  const auto blocky = RowTexture(4, FilterMode::Point);
  vertices = Sprite(0, 0, 10, 400, Color32(255, 128, 255, 255));
  indices = kQuad;
  ASSERT_TRUE(GradientToBands(*blocky, BlendMode::Alpha, vertices, indices));
  EXPECT_EQ(indices.size(), 4u * 6u) << "one band per row";
  // Point filtering does not blend: 120 and 199 both lie in row 1 (100 to 200) and give 85, and
  // just past the border 201 gives 170.
  EXPECT_NEAR(BandGreyAt(vertices, indices, 120), row[1], 1.0f);
  EXPECT_NEAR(BandGreyAt(vertices, indices, 199), row[1], 1.0f);
  EXPECT_NEAR(BandGreyAt(vertices, indices, 201), row[2], 1.0f);
  for (const ScreenVertex& v : vertices) EXPECT_NEAR(v.color.g, v.color.r * 128 / 255.0f, 1.0f) << "tinted";
}

TEST(ViewClipTest, TexturesAndDrawsThatAreNoOpaqueGradientStayTextured) {
  const auto gradient = RowTexture(4, FilterMode::Bilinear);
  auto columns = Texture::Create(2, 2);
  columns->mutableRgba() = {0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255};
  auto seeThrough = RowTexture(4, FilterMode::Bilinear);
  seeThrough->mutableRgba()[3] = 128;
  auto sideways = Sprite(0, 0, 10, 400);
  for (ScreenVertex& v : sideways) std::swap(v.u, v.v);
  auto tiled = Sprite(0, 0, 10, 400);
  // v now runs to 3, so the rows would show three times over the sprite's height.
  for (ScreenVertex& v : tiled) v.v *= 3;
  struct Case {
    const char* what;
    std::shared_ptr<Texture> texture;
    BlendMode blend;
    std::vector<ScreenVertex> vertices;
  };
  const Case cases[] = {
      {"colours change along a row", columns, BlendMode::Alpha, Sprite(0, 0, 10, 400)},
      {"a texel is see-through", seeThrough, BlendMode::Alpha, Sprite(0, 0, 10, 400)},
      {"half-transparent vertices", gradient, BlendMode::Alpha, Sprite(0, 0, 10, 400, Color32(255, 255, 255, 100))},
      {"additive blending", gradient, BlendMode::Additive, Sprite(0, 0, 10, 400)},
      {"the rows run across the screen", gradient, BlendMode::Alpha, sideways},
      {"the texture repeats", gradient, BlendMode::Alpha, tiled},
  };
  for (const Case& c : cases) {
    auto vertices = c.vertices;
    auto indices = kQuad;
    // A refusal must leave the geometry as it was, so that the draw can still go ahead with its
    // texture.
    EXPECT_FALSE(GradientToBands(*c.texture, c.blend, vertices, indices)) << c.what;
    EXPECT_EQ(vertices.size(), c.vertices.size()) << c.what;
    EXPECT_EQ(indices, kQuad) << c.what;
  }
}

TEST(ViewClipTest, ALargeSpriteKeepsOnlyTheStripsWhereItsTextureShows) {
  // A skyline: 64 columns, 32 rows; column x shows from row 31 - x / 4 down, the rest is clear.
  auto skyline = Texture::Create(64, 32);
  auto& px = skyline->mutableRgba();
  // The integer division makes steps four columns wide: columns 0 to 3 show only row 31, columns
  // 60 to 63 show rows 16 to 31.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) px[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4 + 3] = y >= 31 - x / 4 ? 255 : 0;
  const auto original = Sprite(100, 50, 740, 370);  // ten pixels a texel
  auto vertices = original;
  auto indices = kQuad;
  ASSERT_TRUE(TrimSeeThrough(*skyline, BlendMode::Alpha, vertices, indices));
  const auto whole = FindScreenQuad(original, kQuad);
  float area = 0;
  for (size_t t = 0; t + 5 < indices.size(); t += 6) {
    // Six indices at a time are read as a sprite of their own; they still point into the shared
    // vertex vector.
    const auto strip = FindScreenQuad(vertices, std::vector<int>(indices.begin() + static_cast<std::ptrdiff_t>(t),
                                                                 indices.begin() + static_cast<std::ptrdiff_t>(t) + 6));
    ASSERT_TRUE(strip) << "each strip is a sprite's quad";
    EXPECT_GE(strip->x0, whole->x0);
    EXPECT_LE(strip->x1, whole->x1);
    EXPECT_GE(strip->y0, whole->y0);
    EXPECT_LE(strip->y1, whole->y1);
    EXPECT_NEAR(strip->UAt(strip->x0, strip->y0), whole->UAt(strip->x0, strip->y0), 1e-5f) << "the texture stays";
    EXPECT_NEAR(strip->VAt(strip->x1, strip->y1), whole->VAt(strip->x1, strip->y1), 1e-5f) << "the texture stays";
    area += (strip->x1 - strip->x0) * (strip->y1 - strip->y0);
  }
  // The steps show 4 * (1 + 2 + ... + 16) = 544 of 2048 texels, or 54,400 of 204,800 square
  // pixels. The bound of 143,360 leaves room for strips coarser than the steps. Overlapping strips
  // would count twice in the sum.
  EXPECT_LT(area, 0.7f * 640 * 320) << "about half the texture is clear";
  // Every pixel whose texel shows lies in a strip.
  for (int x = 0; x < 64; ++x)
    for (int y = 31 - x / 4; y < 32; ++y) {
      // Tests the texel's centre on screen: texel (0, 31) is at 100 + 5 = 105 and 50 + 315 = 365.
      const float sx = 100 + 10 * (static_cast<float>(x) + 0.5f), sy = 50 + 10 * (static_cast<float>(y) + 0.5f);
      bool covered = false;
      for (size_t t = 0; t + 5 < indices.size() && !covered; t += 6) {
        const ScreenVertex& a = vertices[static_cast<size_t>(indices[t])];
        const ScreenVertex& c = vertices[static_cast<size_t>(indices[t + 2])];
        covered = sx >= std::min(a.x, c.x) && sx <= std::max(a.x, c.x) && sy >= std::min(a.y, c.y) && sy <= std::max(a.y, c.y);
      }
      EXPECT_TRUE(covered) << "texel " << x << "," << y;
    }

  // Small sprites, opaque textures and blends where clear texels count are left whole.
  const auto opaque = RowTexture(4, FilterMode::Bilinear);
  struct Case {
    const char* what;
    const Texture* texture;
    BlendMode blend;
    std::vector<ScreenVertex> vertices;
  };
  // The skyline is trimmed above at 640x320 with alpha blending, so its cases here differ from
  // that in size or blend alone.
  const Case cases[] = {
      {"small", skyline.get(), BlendMode::Alpha, Sprite(0, 0, 100, 50)},
      {"nothing clear", opaque.get(), BlendMode::Alpha, original},
      {"multiplied", skyline.get(), BlendMode::Multiply, original},
      {"opaque blend", skyline.get(), BlendMode::Opaque, original},
  };
  for (const Case& c : cases) {
    auto v = c.vertices;
    auto i = kQuad;
    EXPECT_FALSE(TrimSeeThrough(*c.texture, c.blend, v, i)) << c.what;
    EXPECT_EQ(i, kQuad) << c.what;
  }
}

// Counts what reaches the back end.
class CountingBackend final : public RenderBackend {
 public:
  // The render system takes ownership of the back end, so the count lives in the test's own
  // variable, which must outlive it.
  explicit CountingBackend(int* draws) : draws_(draws) {}
  bool ok() const override { return true; }
  int width() const override { return 200; }
  int height() const override { return 100; }
  void Clear(const Rect&, Color) override {}
  void SetClip(const Rect&) override {}
  void Draw(const Texture*, BlendMode, std::span<const ScreenVertex>, std::span<const int>) override { ++*draws_; }

 private:
  int* draws_;
};

std::shared_ptr<Mesh> Square(float x, float y, float size) {
  auto m = Mesh::Create();
  // Corners go row by row here, not around the edge as in Sprite, so the triangles need their own
  // index order.
  m->vertices = {{x, y, 0}, {x + size, y, 0}, {x, y + size, 0}, {x + size, y + size, 0}};
  m->colors.assign(4, Color::white());
  m->set_triangles({0, 2, 1, 2, 3, 1});
  return m;
}

TEST(ViewClipTest, ADrawOutsideTheCameraIsNotSubmitted) {
  testing_support::TestWorld world;
  int draws = 0;
  auto& render = world.engine().AddSystem<RenderSystem>(std::make_unique<CountingBackend>(&draws));
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  // This is half the height: 100 units over the back end's 100 pixels, and 200 across at its 2:1
  // shape, so one unit is one pixel.
  cam->orthographicSize = 50;
  cam->transform()->set_position({100, 50, -10});  // sees x 0..200, y 0..100
  struct Case {
    const char* what;
    float x, y;
    int drawn;
  };
  const Case cases[] = {
      {"in the middle", 90, 40, 1},
      {"over the left edge", -5, 40, 1},
      {"left of the view", -40, 40, 0},
      {"above the view", 90, 130, 0},
      {"far to the right", 5000, 40, 0},
  };
  for (const Case& c : cases) {
    draws = 0;
    // The counter runs on across cases, so only its growth is compared. Each square is either
    // drawn or culled, hence 1 - drawn.
    const long long culledBefore = render.culledDraws();
    render.DrawMesh(Square(c.x, c.y, 20), Material::Create(), Matrix4x4::identity());
    render.RenderFrame();
    EXPECT_EQ(draws, c.drawn) << c.what;
    EXPECT_EQ(render.culledDraws() - culledBefore, 1 - c.drawn) << c.what;
  }
}

// A square crossing a software frame, one step a frame.
class MovingSquare : public Behaviour {
 public:
  void Update() override {
    // The place follows from the frame number alone, not from the last position, so equal frames
    // match between runs. The wrap at 180 keeps the 20-wide square within the 200-wide view.
    transform()->set_position({static_cast<float>(Time::frameCount() * 7 % 180), 30, 0});
    RenderSystem::Current()->DrawMesh(Square(0, 0, 20), material, transform()->localToWorldMatrix());
  }
  std::shared_ptr<Material> material = Material::Create();
};

TEST(ViewClipTest, AFrameFilterDrawsOnlyTheKeptFramesAndTheyAreTheSame) {
  constexpr int kFrames = 12, kEvery = 4;
  // Each kept frame of a run that draws every frame, then of a run that draws the kept ones only.
  std::vector<std::vector<std::uint8_t>> everyFrame, keptOnly;
  int drawnWithFilter = 0;
  for (const bool filtered : {false, true}) {
    testing_support::TestWorld world;
    testing_support::PixelView view = testing_support::MakePixelView(world.engine(), 200, 100);
    GameObject::Create("square")->AddComponent<MovingSquare>();
    if (filtered) view.render->set_frameFilter([] { return Time::frameCount() % kEvery == 0; });
    for (int i = 1; i <= kFrames; ++i) {
      world.engine().Step(1.0f / 60.0f);
      // Read right after the kept step, at i = 4, 8 and 12, in both runs, so the two lists pair up
      // by index.
      if (i % kEvery == 0) (filtered ? keptOnly : everyFrame).push_back(view.Frame().rgba());
    }
    // Read here because the view and its world end with this pass of the loop.
    if (filtered) drawnWithFilter = view.render->framesRendered();
    else EXPECT_EQ(view.render->framesRendered(), kFrames);
  }
  EXPECT_EQ(drawnWithFilter, kFrames / kEvery);
  ASSERT_EQ(keptOnly.size(), everyFrame.size());
  for (size_t i = 0; i < keptOnly.size(); ++i) EXPECT_EQ(keptOnly[i], everyFrame[i]) << "kept frame " << i;
  // The square stands at x = 28 in frame 4 and 84 in frame 12. Were all kept frames alike, the
  // comparison above could not tell a stale frame from the right one.
  EXPECT_NE(everyFrame.front(), everyFrame.back()) << "the square moved";
}

}  // namespace
}  // namespace engine
