// Glyph rectangles come from font files: they are checked against the page without overflowing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/vorl/vorlFontData.h"

namespace engine {
namespace {

TEST(FontBoundsTest, GlyphsOffThePageAreLeftOutWithoutOverflow) {
  struct Case {
    const char* glyph;  // x, y, width and height of glyph 66 on a 64x32 page
    bool kept;
  };
  const Case cases[] = {
      {"x=2147483647 y=0 width=10 height=8", false},  // x + width overflows
      {"x=0 y=2147483647 width=6 height=10", false},  // y + height overflows
      {"x=10 y=0 width=2147483647 height=8", false}, {"x=-2147483648 y=0 width=6 height=8", false},
      {"x=60 y=0 width=5 height=8", false},  // one texel past the right edge
      {"x=0 y=30 width=6 height=3", false},  // one texel past the bottom
      {"x=58 y=24 width=6 height=8", true},  // exactly to the corner
      {"x=64 y=32 width=0 height=0", true},  // an empty glyph on the edge
  };
  for (const Case& c : cases) {
    const std::string text = std::string("common lineHeight=12 base=9 scaleW=64 scaleH=32\n") +
                             "char id=65 x=0 y=0 width=6 height=8 xadvance=7\n" + "char id=66 " + c.glyph +
                             " xadvance=7\n";
    LogCapture log;
    auto font = vorlFontData::ParseBMFont(text, 64, 32, 1.0f);
    ASSERT_TRUE(font) << c.glyph;
    EXPECT_TRUE(font->GetChar('A')) << c.glyph;
    EXPECT_EQ(font->GetChar('B') != nullptr, c.kept) << c.glyph;
    EXPECT_EQ(log.Contains(LogLevel::Warning, "outside the 64x32 page"), !c.kept) << c.glyph;
    if (const vorlFontChar* b = font->GetChar('B')) {
      EXPECT_GE(b->uv1.x, 0.0f);
      EXPECT_LE(b->uv1.x, 1.0f);
      EXPECT_GE(b->uv1.y, 0.0f);
    }
  }
}

}  // namespace
}  // namespace engine
