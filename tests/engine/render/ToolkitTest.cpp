/*
 * Checks sprites, bitmap fonts, text layout and camera sizing against numbers that can be worked
 * out by hand. The sprite tests share the atlas built by Atlas(), and most font tests share the
 * text in kFont, so a change to either shifts the expected uvs, vertices and widths. Tests that
 * create game objects set up a TestWorld first. Most then change a component through its setters
 * and read the resulting mesh or bounds.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlCamera.h"
#include "engine/render/vorl/vorlFontData.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlTextMesh.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

std::shared_ptr<vorlSpriteCollectionData> Atlas() {
  // The rects count from the bottom-left of the 64x64 texture: "panel" is its lower-right quarter,
  // with uvs from (0.5, 0) to (1, 0.5).
  auto tex = Texture::Create(64, 64);
  return vorlSpriteCollectionData::CreateFromTexture(
      tex, {{"panel", Rect(32, 0, 32, 32), {0, 0}}, {"turned", Rect(0, 0, 16, 32), {0, 0},
                                                     vorlSpriteDefinition::FlipMode::Tk2d}},
      1.0f, "test");
}

TEST(SpriteCollectionTest, DefinitionsCarryNamesSizesUvsAndFlips) {
  auto atlas = Atlas();
  // Ids follow the order of the list given to the atlas, so "panel" is 0 and "turned" is 1.
  EXPECT_EQ(atlas->GetSpriteIdByName("turned"), 1);
  EXPECT_EQ(atlas->GetSpriteIdByName("missing", -1), -1);
  const vorlSpriteDefinition* panel = atlas->GetSpriteDefinition("panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->GetUntrimmedBounds().size(), Vector3(32, 32, 0));
  EXPECT_EQ(panel->uvs[0], Vector2(0.5f, 0));
  EXPECT_EQ(panel->uvs[3], Vector2(1, 0.5f));
  // Stored turned in the atlas: 16 wide there, so 32 wide on screen, its lower-left at the atlas top-left.
  const vorlSpriteDefinition* turned = atlas->GetSpriteDefinition(1);
  EXPECT_EQ(turned->GetUntrimmedBounds().size(), Vector3(32, 16, 0));
  EXPECT_EQ(turned->uvs[0], Vector2(0, 0.5f));
  EXPECT_EQ(turned->uvs[3], Vector2(0.25f, 0));
}

TEST(SlicedSpriteTest, BordersKeepTheirSizeAtAnyDimensions) {
  testing_support::TestWorld world;
  auto* sliced = GameObject::Create("s")->AddComponent<vorlSlicedSprite>();
  sliced->SetSprite(Atlas(), "panel");
  // The order is left, bottom, right, top, as fractions of the sprite's size.
  sliced->SetBorder(0.25f, 0.125f, 0.25f, 0.5f);  // 8, 4, 8, 16 texels of the 32x32 sprite
  // 16.5 is the tightest width here: the two side borders take 16 and leave half a unit for the
  // middle.
  for (Vector2 dims : {Vector2(40, 40), Vector2(100, 30), Vector2(300, 200), Vector2(16.5f, 900)}) {
    sliced->set_dimensions(dims);
    const Mesh& m = *sliced->mesh();
    // The quads share no vertices, 9 * 4 = 36. The check is fatal because index 35 is read below.
    ASSERT_EQ(m.vertexCount(), 36);  // nine quads
    // Quad 0 is the lower-left corner, quad 8 the upper-right one.
    EXPECT_FLOAT_EQ(m.vertices[1].x - m.vertices[0].x, 8) << dims.x;
    EXPECT_FLOAT_EQ(m.vertices[2].y - m.vertices[0].y, 4) << dims.y;
    EXPECT_FLOAT_EQ(m.vertices[35].x - m.vertices[34].x, 8);
    EXPECT_FLOAT_EQ(m.vertices[35].y - m.vertices[33].y, 16);
    EXPECT_FLOAT_EQ(m.vertices[35].x, dims.x);
    EXPECT_FLOAT_EQ(m.vertices[35].y, dims.y);
    // Corners always show the same texels.
    EXPECT_EQ(m.uv[0], Vector2(0.5f, 0));
    EXPECT_EQ(m.uv[3], Vector2(0.5f + 8.0f / 64, 4.0f / 64));
  }
  // Smaller than its borders, the corners share the room.
  sliced->set_dimensions({8, 40});
  // Two borders of 8 do not fit into a width of 8, so each shrinks to 4.
  EXPECT_FLOAT_EQ(sliced->mesh()->vertices[1].x - sliced->mesh()->vertices[0].x, 4);
}

TEST(SpriteTest, ScaleColourAndClipShapeTheQuad) {
  testing_support::TestWorld world;
  auto atlas = Atlas();
  auto* sprite = GameObject::Create("a")->AddComponent<vorlSprite>();
  sprite->SetSprite(atlas, "panel");
  sprite->set_scale({2, 3, 1});
  sprite->set_color(Color(1, 0, 0, 0.5f));
  EXPECT_EQ(sprite->GetBounds().size(), Vector3(64, 96, 0));
  EXPECT_EQ(sprite->mesh()->colors[2], Color(1, 0, 0, 0.5f));
  // An unknown name is refused and the sprite set before, id 0, stays.
  EXPECT_FALSE(sprite->SetSprite("nope"));
  EXPECT_EQ(sprite->spriteId(), 0);

  auto* clipped = GameObject::Create("c")->AddComponent<vorlClippedSprite>();
  clipped->SetSprite(atlas, "panel");
  // The clip rect is in fractions of the sprite: a quarter of 32 is 8 units, and the right uv
  // moves to 0.5 + 8/64 = 0.625.
  clipped->set_ClipRect(Rect(0, 0, 0.25f, 1));
  EXPECT_FLOAT_EQ(clipped->GetBounds().size().x, 8);
  EXPECT_FLOAT_EQ(clipped->mesh()->uv[1].x, 0.5f + 8.0f / 64);

  auto* tiled = GameObject::Create("t")->AddComponent<vorlTiledSprite>();
  tiled->SetSprite(atlas, "panel");
  tiled->set_dimensions({80, 32});  // 2.5 tiles
  // Three quads in one row, the last cut in half. Its lower-right uv, index 9, stops halfway
  // across the panel's 0.5 of the texture, at 0.75.
  EXPECT_EQ(tiled->mesh()->vertexCount(), 12);
  EXPECT_FLOAT_EQ(tiled->mesh()->uv[9].x, 0.5f + 0.5f * 0.5f);
}

// Holds only A (65), V (86) and the space (32), with kerning for A followed by V. The tests use Q
// and ? as characters without a glyph.
constexpr const char* kFont =
    "info face=\"T\" size=10\n"
    "common lineHeight=12 base=9 scaleW=64 scaleH=32 pages=1 packed=0\n"
    "page id=0 file=\"t.png\"\n"
    "char id=65 x=0 y=0 width=6 height=8 xoffset=1 yoffset=2 xadvance=7 page=0 chnl=15\n"
    "char id=86 x=8 y=0 width=6 height=8 xoffset=0 yoffset=2 xadvance=6 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=3 page=0 chnl=15\n"
    "kerning first=65 second=86 amount=-2\n";

TEST(FontTest, BMFontTextGivesGlyphsLineHeightAndKerning) {
  auto font = vorlFontData::LoadBMFont(kFont, Texture::Create(64, 32), 1.0f);
  ASSERT_TRUE(font);
  EXPECT_FLOAT_EQ(font->lineHeight, 12);
  const vorlFontChar* a = font->GetChar('A');
  ASSERT_TRUE(a);
  // y runs down from the top of the line: the offsets (1, 2) give the top-left corner (1, -2), and
  // the 6x8 size takes the opposite one to (7, -10).
  EXPECT_EQ(a->p0, Vector3(1, -2, 0));
  EXPECT_EQ(a->p1, Vector3(7, -10, 0));
  // The font file counts rows from the top while v grows upwards, so row 0 becomes 1 and row 8 of
  // 32 becomes 0.75.
  EXPECT_FLOAT_EQ(a->uv0.y, 1.0f);
  EXPECT_FLOAT_EQ(a->uv1.x, 6.0f / 64);
  EXPECT_FLOAT_EQ(a->uv1.y, 1.0f - 8.0f / 32);
  EXPECT_FLOAT_EQ(font->GetKerning('A', 'V'), -2);
  // Kerning depends on the order of the pair.
  EXPECT_FLOAT_EQ(font->GetKerning('V', 'A'), 0);
  EXPECT_EQ(font->GetChar('Q'), nullptr);

  LogCapture capture;
  EXPECT_EQ(vorlFontData::ParseBMFont("hello", 1, 1), nullptr);
  EXPECT_TRUE(capture.Contains("not a BMFont"));
}

TEST(FontTest, TextMeshMeasuresAndPlacesGlyphsAsTheFontSays) {
  testing_support::TestWorld world;
  auto font = vorlFontData::LoadBMFont(kFont, Texture::Create(64, 32), 1.0f);
  auto* text = GameObject::Create("t")->AddComponent<vorlTextMesh>();
  text->set_font(font);
  struct Case {
    const char* s;
    bool kerning;
    float width, height;
  };
  // Widths add up advances and kerning: "AV" is 7 - 2 + 6 = 11, or 13 without kerning, and "A A"
  // is 7 + 3 + 7 = 17. With several lines the widest counts, and each adds 12 to the height. The
  // unknown ? adds nothing.
  for (const Case& c : {Case{"A", true, 7, 12}, Case{"AV", true, 11, 12}, Case{"AV", false, 13, 12},
                        Case{"A A", true, 17, 12}, Case{"AV\nA", true, 11, 24}, Case{"A?A", true, 14, 12}}) {
    text->set_kerning(c.kerning);
    const Vector2 d = text->GetMeshDimensionsForString(c.s);
    EXPECT_FLOAT_EQ(d.x, c.width) << c.s;
    EXPECT_FLOAT_EQ(d.y, c.height) << c.s;
  }
  text->set_kerning(true);
  text->set_text("AV\nV");
  const Mesh& m = *text->renderer()->GetComponent<MeshFilter>()->sharedMesh();
  // Three glyphs of four vertices each; the line break makes no quad.
  ASSERT_EQ(m.vertexCount(), 12);
  // Upper-left anchor: the pen starts at (0, 0) going down. V follows A by its advance and the kerning.
  EXPECT_EQ(m.vertices[0], Vector3(1, -10, 0));
  EXPECT_EQ(m.vertices[3], Vector3(7, -2, 0));
  EXPECT_EQ(m.vertices[4], Vector3(7 - 2 + 0, -10, 0));
  // The second line starts again at x = 0, one line height of 12 lower.
  EXPECT_EQ(m.vertices[8], Vector3(0, -10 - 12, 0));
  text->set_anchor(vorlTextMesh::Anchor::MiddleCenter);
  const Bounds b = text->GetBounds();
  // Glyphs span x 0..11 and two lines: centred, the box sits around the origin.
  EXPECT_NEAR(b.center.x, 0, 1e-4);
  EXPECT_NEAR(b.center.y, 0, 1e-4);

  text->set_maxChars(1);
  // The limit cuts the mesh to the first glyph's quad.
  EXPECT_EQ(text->renderer()->GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 4);
}

TEST(FontTest, TestFontLoadsFromContentWithItsPage) {
  auto font = vorlFontData::LoadResource("engine-test/testfont.fnt", 1.0f);
  ASSERT_TRUE(font);
  EXPECT_FLOAT_EQ(font->lineHeight, 18);
  // Fatal, because the next line reads the texture's width.
  ASSERT_TRUE(font->material->mainTexture());
  EXPECT_EQ(font->material->mainTexture()->width(), 128);
  EXPECT_FLOAT_EQ(font->GetKerning('L', 'T'), -3);
}

TEST(vorlCameraTest, OrthographicSizeFollowsResolutionOverrideAndZoom) {
  testing_support::TestWorld world;
  auto* go = GameObject::Create("cam");
  auto* cam = go->AddComponent<Camera>();
  auto* tk = go->AddComponent<vorlCamera>();
  tk->forceResolution = true;
  tk->forceResolutionSize = {960, 640};
  tk->pixelsPerMeter = 1;
  // Plain fields take effect only with this call, whereas set_ZoomFactor below is followed by no
  // such call. The size is half the height in units: 640 / 2 = 320.
  tk->UpdateCameraMatrix();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 320);
  tk->set_ZoomFactor(2);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 160);
  tk->set_ZoomFactor(1);
  // The forced screen is now twice as high. Half its height would be 640, but fitting to the
  // height keeps the size at 320.
  tk->resolutionOverride[0].fitMode = vorlCameraResolutionOverride::FitMode::FitHeight;
  tk->forceResolutionSize = {1920, 1280};
  tk->UpdateCameraMatrix();
  EXPECT_FLOAT_EQ(cam->orthographicSize, 320);  // native content fills the taller screen
  go->set_layer(8);
  // The mask holds layer 8 alone, so a lookup for layer 3 finds no camera.
  cam->cullingMask = 1 << 8;
  EXPECT_EQ(vorlCamera::CameraForLayer(8), tk);
  EXPECT_EQ(vorlCamera::CameraForLayer(3), nullptr);
}

}  // namespace
}  // namespace engine
