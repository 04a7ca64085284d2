/*
 * Checks how draws hidden behind later opaque ones are cut down before they are drawn. A test
 * resets the map to the view, adds the draw in front as an occluder and then cuts the draw behind
 * it, which is the reverse of the drawing order. The cut edits vertices and indices in place, and
 * the tests read the result back as screen quads to compare edges, texture coordinates and
 * colours. In these lists y grows downwards, whereas the last test works in world pixels with y up
 * and runs the same saving through a rendered frame.
 */
#include "engine/render/Occlusion.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ViewClip.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

const Color32 kWhite(255, 255, 255, 255);

ScreenVertex V(float x, float y, float u, float v, Color32 c = kWhite) {
  ScreenVertex s;
  s.x = x, s.y = y, s.u = u, s.v = v, s.color = c;
  return s;
}

// A sprite's rectangle showing the whole texture upright, as the back end receives it.
std::vector<ScreenVertex> Sprite(float x0, float y0, float x1, float y1, Color32 c = kWhite) {
  return {V(x0, y0, 0, 0, c), V(x1, y0, 1, 0, c), V(x1, y1, 1, 1, c), V(x0, y1, 0, 1, c)};
}
// Two triangles that share the diagonal from corner 0 to corner 2, for corners listed in order
// around the rectangle.
const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};
const Rect kView(0, 0, 200, 100);

// A texture of `w` x `h` texels whose rows from `clearRows` on are opaque, those above clear.
std::shared_ptr<Texture> LowerHalfTexture(int w, int h, int clearRows) {
  // With `clearRows` at 0 the whole texture is opaque, which the tests use for a solid occluder.
  auto t = Texture::Create(w, h);
  auto& px = t->mutableRgba();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
      px[i] = 200, px[i + 1] = 100, px[i + 2] = 50, px[i + 3] = y < clearRows ? 0 : 255;
    }
  t->Apply();
  return t;
}

// The quads of a draw after a cut, one per group of six indices.
std::vector<ScreenQuad> Quads(const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices) {
  std::vector<ScreenQuad> out;
  for (size_t g = 0; g + 6 <= indices.size(); g += 6) {
    // A group that is no quad fails the test but does not stop it; it is left out of the result,
    // so the count checked by the caller is short as well. Fewer than six indices at the end are
    // ignored.
    const auto q = FindScreenQuad(vertices, std::span<const int>(indices.data() + g, 6), false);
    EXPECT_TRUE(q) << "group " << g / 6 << " is no quad";
    if (q) out.push_back(*q);
  }
  return out;
}

TEST(OcclusionTest, RowsUnderAnOpaqueDrawAreCutAndTheTextureStaysInPlace) {
  for (const bool split : {false, true}) {
    OcclusionMap map;
    map.Reset(kView);
    // No texture counts as opaque, so only the vertex colours and the blend mode decide here.
    EXPECT_TRUE(map.AddOccluders(nullptr, BlendMode::Alpha, Sprite(0, 50, 200, 100), kQuad)) << "drawn whole opaque";
    auto vertices = Sprite(20, 10, 120, 90);
    const auto before = FindScreenQuad(vertices, kQuad);
    ASSERT_TRUE(before);
    auto indices = kQuad;
    // The occluder covers rows 50 to 90 of this quad, 100 * 40 = 4000 pixels. The bound is lower
    // because a little slack may stay drawn.
    EXPECT_GT(map.CutHidden(vertices, indices, split), 100 * 30) << split;
    const auto quads = Quads(vertices, indices);
    ASSERT_EQ(quads.size(), 1u) << split;
    const ScreenQuad& q = quads[0];
    EXPECT_EQ(q.x0, 20);
    EXPECT_EQ(q.x1, 120);
    EXPECT_EQ(q.y0, 10);
    EXPECT_GE(q.y1, 50) << "everything above the occluder stays";
    EXPECT_LE(q.y1, 52) << "only a row of slack under it";
    // Moving the lower edge must move its texture coordinate too. At y 50 the uncut quad has v =
    // (50 - 10) / 80 = 0.5, and the cut one has to give the same, or the picture would be
    // squeezed.
    for (const Vector2 p : {Vector2{20, 10}, Vector2{120, 50}, Vector2{71, 33}}) {
      EXPECT_NEAR(q.UAt(p.x, p.y), before->UAt(p.x, p.y), 1e-5f);
      EXPECT_NEAR(q.VAt(p.x, p.y), before->VAt(p.x, p.y), 1e-5f);
    }
  }
}

TEST(OcclusionTest, AQuadHiddenWholeIsDropped) {
  OcclusionMap map;
  map.Reset(kView);
  map.AddOccluders(nullptr, BlendMode::Opaque, Sprite(10, 10, 150, 90), kQuad);
  auto vertices = Sprite(30, 20, 100, 80);
  auto indices = kQuad;
  // The result is the number of pixels saved, here the whole quad.
  EXPECT_EQ(map.CutHidden(vertices, indices, false), 70 * 60);
  EXPECT_TRUE(indices.empty());
  // Under two occluders that meet, as well.
  map.Reset(kView);
  // The quad spans rows 20 to 80 and the occluders meet at 50, so neither hides it alone.
  map.AddOccluders(nullptr, BlendMode::Alpha, Sprite(0, 0, 200, 50), kQuad);
  map.AddOccluders(nullptr, BlendMode::Alpha, Sprite(0, 50, 200, 100), kQuad);
  vertices = Sprite(30, 20, 100, 80);
  indices = kQuad;
  map.CutHidden(vertices, indices, true);
  EXPECT_TRUE(indices.empty());
}

TEST(OcclusionTest, WhatDoesNotOverwriteItsPixelsWholeHidesNothing) {
  auto seeThrough = LowerHalfTexture(4, 4, 0);
  // Every fourth byte from offset 3 is an alpha. One step below 255 is already enough to stop the
  // texture from hiding anything.
  for (size_t i = 3; i < seeThrough->mutableRgba().size(); i += 4) seeThrough->mutableRgba()[i] = 254;
  seeThrough->Apply();
  struct Case {
    const char* what;
    std::shared_ptr<Texture> texture;
    BlendMode blend;
    std::vector<ScreenVertex> vertices;
  };
  // The turned quad covers the whole view: at the corner (0, 0) its diamond gives 100/200 +
  // 50/150, about 0.83 and below 1. It is refused for its slant, not for leaving a gap.
  const Case cases[] = {
      {"half-transparent vertices", nullptr, BlendMode::Alpha, Sprite(0, 0, 200, 100, Color32(255, 255, 255, 200))},
      {"additive", nullptr, BlendMode::Additive, Sprite(0, 0, 200, 100)},
      {"multiply", nullptr, BlendMode::Multiply, Sprite(0, 0, 200, 100)},
      {"see-through texels", seeThrough, BlendMode::Alpha, Sprite(0, 0, 200, 100)},
      {"turned", nullptr, BlendMode::Alpha, {V(100, -100, 0, 0), V(300, 50, 1, 0), V(100, 200, 1, 1), V(-100, 50, 0, 1)}},
  };
  for (const Case& c : cases) {
    OcclusionMap map;
    map.Reset(kView);
    EXPECT_FALSE(map.AddOccluders(c.texture.get(), c.blend, c.vertices, kQuad)) << c.what;
    auto vertices = Sprite(20, 10, 120, 90);
    const auto original = vertices;
    auto indices = kQuad;
    // Nothing saved also means nothing rewritten: the indices must come back as they were.
    EXPECT_EQ(map.CutHidden(vertices, indices, true), 0) << c.what;
    EXPECT_EQ(indices, kQuad) << c.what;
    EXPECT_EQ(vertices.size(), original.size()) << c.what;
  }
}

TEST(OcclusionTest, AnOccludersTextureHidesOnlyWhereItAndItsFiltersNeighboursAreOpaque) {
  // Eight texel rows over 80 pixels, the upper four clear: bilinear samples are wholly opaque
  // from the centre of the fifth row (y 45) down.
  const auto texture = LowerHalfTexture(4, 8, 4);
  OcclusionMap map;
  map.Reset(kView);
  // False says that the draw as a whole still blends, yet its opaque rows are recorded as an
  // occluder, as the cut below shows.
  EXPECT_FALSE(map.AddOccluders(texture.get(), BlendMode::Alpha, Sprite(0, 0, 200, 80), kQuad))
      << "part of it blends";
  auto vertices = Sprite(0, 0, 200, 80);
  auto indices = kQuad;
  map.CutHidden(vertices, indices, false);
  const auto quads = Quads(vertices, indices);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].y0, 0);
  // Each texel row is 10 pixels high, so the fifth spans 40 to 50. The edge may fall anywhere from
  // its centre to its end.
  EXPECT_GE(quads[0].y1, 45) << "the clear rows and their blend with the first opaque one stay";
  EXPECT_LE(quads[0].y1, 50);

  const auto solid = LowerHalfTexture(4, 8, 0);
  map.Reset(kView);
  EXPECT_TRUE(map.AddOccluders(solid.get(), BlendMode::Alpha, Sprite(0, 0, 200, 80), kQuad)) << "opaque throughout";
  EXPECT_FALSE(map.AddOccluders(solid.get(), BlendMode::Alpha, Sprite(0, 0, 200, 80, Color32(255, 255, 255, 128)), kQuad))
      << "a see-through tint";
}

TEST(OcclusionTest, ASplitQuadKeepsTheColumnsThatShowAndAWholeOneStaysWhole) {
  // The right half of the view is covered from top to bottom.
  OcclusionMap map;
  map.Reset(kView);
  map.AddOccluders(nullptr, BlendMode::Alpha, Sprite(100, 0, 200, 100), kQuad);
  auto vertices = Sprite(0, 10, 200, 90);
  auto indices = kQuad;
  // With splitting, columns are judged apart from each other, so the covered right half can go
  // although the left half shows in every row.
  map.CutHidden(vertices, indices, true);
  const auto quads = Quads(vertices, indices);
  ASSERT_EQ(quads.size(), 1u) << "the pieces that show alike are one";
  EXPECT_EQ(quads[0].x0, 0);
  EXPECT_GE(quads[0].x1, 100) << "all that shows";
  // Coverage is kept per slice of columns, and a slice that is only partly covered has to stay.
  // The kept part may therefore reach past 100 by up to one slice, but may never end before it.
  EXPECT_LE(quads[0].x1, 100 + OcclusionMap::kSlice) << "up to the slice that holds the occluder's edge";
  EXPECT_NEAR(quads[0].UAt(quads[0].x1, 10), quads[0].x1 / 200, 1e-5f);

  vertices = Sprite(0, 10, 200, 90);
  indices = kQuad;
  // Without splitting, a row can go only if it is covered over the quad's full width.
  EXPECT_EQ(map.CutHidden(vertices, indices, false), 0) << "unsplit, no row is hidden across it";
  EXPECT_EQ(indices, kQuad);
}

TEST(OcclusionTest, WithoutSplittingOnlyALargeSavingCutsAQuad) {
  // A quad scaled anew by a back end that copies rectangles loses a texel's rounding: a few rows
  // of overlap are left drawn.
  struct Case {
    float occluderTop;
    bool cut;
  };
  // The quad spans rows 10 to 90. An occluder from 85 would save 5 rows of 80, too few for an
  // unsplit cut, while one from 40 saves 50. With splitting, both are cut.
  for (const Case c : {Case{85, false}, Case{40, true}}) {
    OcclusionMap map;
    map.Reset(kView);
    map.AddOccluders(nullptr, BlendMode::Alpha, Sprite(0, c.occluderTop, 200, 100), kQuad);
    auto vertices = Sprite(20, 10, 120, 90);
    auto indices = kQuad;
    EXPECT_EQ(map.CutHidden(vertices, indices, false) > 0, c.cut) << c.occluderTop;
    vertices = Sprite(20, 10, 120, 90);
    indices = kQuad;
    EXPECT_GT(map.CutHidden(vertices, indices, true), 0) << "split cuts any " << c.occluderTop;
  }
}

TEST(OcclusionTest, AGradientBandCutAcrossItsRowsKeepsItsColours) {
  OcclusionMap map;
  map.Reset(kView);
  map.AddOccluders(nullptr, BlendMode::Alpha, Sprite(0, 50, 200, 100), kQuad);
  auto vertices = Sprite(0, 0, 200, 100);
  // Corners 0 and 1 are the top edge at y 0, corners 2 and 3 the bottom edge at y 100, so red is 2
  // * y and green is y.
  vertices[0].color = vertices[1].color = Color32(0, 0, 0, 255);
  vertices[2].color = vertices[3].color = Color32(200, 100, 0, 255);
  auto indices = kQuad;
  map.CutHidden(vertices, indices, true);
  ASSERT_EQ(indices.size(), 6u);
  for (const int i : indices) {
    const ScreenVertex& v = vertices[static_cast<size_t>(i)];
    // The new lower edge needs colours interpolated at its own height, about 100 red at y 50.
    // Keeping the old corners' 200 would squeeze the gradient into the part that is left.
    EXPECT_NEAR(v.color.r, 200.0f * v.y / 100.0f, 1.0f) << v.y;
    EXPECT_NEAR(v.color.g, 100.0f * v.y / 100.0f, 1.0f) << v.y;
    EXPECT_LE(v.y, 52);
  }
}

TEST(OcclusionTest, ATiledSpriteCutToTheViewStaysQuads) {
  // Three tiles in one draw, each over four corners of its own, reaching far past the view.
  std::vector<ScreenVertex> vertices;
  std::vector<int> indices;
  for (int k = 0; k < 3; ++k) {
    // The tiles span x -500 to -100, -100 to 300 and 300 to 700, so only the middle one reaches
    // the view, which is 0 to 200.
    const auto tile = Sprite(-500.0f + 400.0f * static_cast<float>(k), -300, -100.0f + 400.0f * static_cast<float>(k), 400);
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), tile.begin(), tile.end());
    for (const int i : kQuad) indices.push_back(base + i);
  }
  ClipToView(vertices, indices, kView, true);
  const auto quads = Quads(vertices, indices);
  ASSERT_EQ(quads.size(), 1u) << "the tiles wholly outside the view are gone";
  EXPECT_EQ(quads[0].x0, 0);
  EXPECT_EQ(quads[0].x1, 200);
  EXPECT_EQ(quads[0].y0, 0);
  EXPECT_EQ(quads[0].y1, 100);
  // The view's left edge lies 100 pixels into a tile 400 wide, so u there is 100 / 400 = 0.25.
  EXPECT_NEAR(quads[0].UAt(0, 0), 0.25f, 1e-5f);
}

// A coloured square mesh of `size` pixels with its bottom-left corner at (x, y).
std::shared_ptr<Mesh> Square(float x, float y, float size) {
  auto m = Mesh::Create();
  m->vertices = {{x, y, 0}, {x + size, y, 0}, {x, y + size, 0}, {x + size, y + size, 0}};
  m->colors.assign(4, Color::white());
  m->set_triangles({0, 2, 1, 2, 3, 1});
  return m;
}

std::shared_ptr<Material> Colour(Color c) {
  auto m = Material::Create();
  m->set_color(c);
  return m;
}

TEST(OcclusionTest, AFrameShowsTheSameWhereALaterDrawHidesAnEarlierOne) {
  struct Case {
    const char* what;
    float frontAlpha;
    bool hides;
  };
  for (const Case c : {Case{"opaque in front", 1.0f, true}, Case{"see-through in front", 0.5f, false}}) {
    testing_support::TestWorld world;
    testing_support::PixelView view = testing_support::MakePixelView(world.engine(), 200, 100);
    // Red behind, green over its lower part (later in order).
    view.render->DrawMesh(Square(20, 0, 80), Colour(Color(1, 0, 0, 1)), Matrix4x4::identity(), SortingLayer::kDefaultID, 0);
    // Red covers x 20 to 100 and y 0 to 80, green x 10 to 110 and y -40 to 60. The point (50, 30)
    // is thus under both and (50, 70) under red alone.
    view.render->DrawMesh(Square(10, -40, 100), Colour(Color(0, 1, 0, c.frontAlpha)), Matrix4x4::identity(),
                          SortingLayer::kDefaultID, 1);
    // Only the growth of the counter during this frame is compared, so its earlier value does not
    // matter.
    const long long hiddenBefore = view.render->hiddenPixels();
    view.render->RenderFrame();
    EXPECT_EQ(view.render->hiddenPixels() > hiddenBefore, c.hides) << c.what;
    const Color32 under = view.Pixel(50, 30), above = view.Pixel(50, 70);
    EXPECT_EQ(above.r, 255) << c.what << ": the red above the green";
    EXPECT_EQ(above.g, 0) << c.what;
    if (c.hides) {
      EXPECT_EQ(under.r, 0) << c.what;
      EXPECT_EQ(under.g, 255) << c.what;
    } else {
      // At alpha 0.5 the two colours mix evenly, 255 * 0.5 or about 128 each. Had the red been cut
      // as hidden, its share would be missing here.
      EXPECT_NEAR(under.r, 128, 2) << c.what << ": the red shows through";
      EXPECT_NEAR(under.g, 128, 2) << c.what;
    }
  }
}

}  // namespace
}  // namespace engine
