/*
 * Measures texts and lays them out as one quad per character. Measuring and building both move the
 * pen through the same Advance helper and pick glyphs through GlyphFor, so a measured width
 * matches the quads built later. SetTextMeshGeom measures the whole text to place the first line,
 * lays each line out from x = 0, and shifts it when its width is known. The only state kept
 * between calls is the set of characters already logged as missing.
 */
#include "foundation/render/vorlTextGeomGen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "engine/core/Log.h"
#include "foundation/render/vorlTextMeshData.h"

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::vorlFontChar;
using engine::vorlFontData;

namespace {

// One set for all fonts: a character missing from two fonts is logged for the first one only.
std::unordered_set<char32_t>& LoggedMisses() {
  static std::unordered_set<char32_t> misses;
  return misses;
}

// A packed font keeps one glyph per colour channel; the shader picks the channel by this colour.
Color32 ChannelColor(int channel) {
  // A channel outside 1 to 3, 0 included, selects red.
  switch (channel) {
    case 1:
      return {0, 255, 0, 0};
    case 2:
      return {0, 0, 255, 0};
    case 3:
      return {0, 0, 0, 255};
    default:
      return {255, 0, 0, 0};
  }
}

// Rounds towards minus infinity: -10.3 with a step of 0.5 gives -10.5. A step of zero or less
// returns the value unchanged, which also avoids dividing by zero.
float FloorToMultiple(float v, float step) { return step > 0 ? std::floor(v / step) * step : v; }

// The advance of the character at `i` of `text` (kerning with the next one before `end`).
float Advance(const vorlTextMeshData& data, const vorlFontData& font, std::u32string_view text, size_t i,
              size_t end, float scaleX) {
  const vorlFontChar* glyph = vorlTextGeomGen::GlyphFor(font, text[i]);
  // Spacing is added before scaling, so it is in the same units as the advance, and it counts even
  // when no glyph exists. An advance of 0.5 with spacing 0.1 at scale 50 moves the pen by 30.
  float x = ((glyph ? glyph->advance : 0) + data.Spacing()) * scaleX;
  if (data.kerning && i + 1 < end)
    x += font.GetKerning(static_cast<int>(text[i]), static_cast<int>(text[i + 1])) * scaleX;
  return x;
}

}  // namespace

const vorlFontChar* vorlTextGeomGen::GlyphFor(const vorlFontData& font, char32_t c) {
  // Texts are measured while they still hold group marks, which become spaces afterwards. Mapping
  // the mark here gives both the same glyph and advance.
  if (c == vorlTextMeshData::kGroupMark) c = U' ';
  if (const vorlFontChar* glyph = font.GetChar(static_cast<int>(c))) return glyph;
  // insert reports true only for a character not yet in the set, so a label that is rebuilt often
  // logs it once.
  if (LoggedMisses().insert(c).second) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    engine::Log::Warning("vorlTextMesh: font ", font.name, " has no glyph for ", code,
                         "; its fallback is drawn");
  }
  if (const vorlFontChar* fallback = font.GetChar(0xFFFD)) return fallback;
  return font.GetChar('?');
}

void vorlTextGeomGen::ResetMissingGlyphLog() { LoggedMisses().clear(); }

Vector2 vorlTextGeomGen::GetMeshDimensionsForString(const vorlTextMeshData& data, std::u32string_view text,
                                                    int start, int end) {
  // An end beyond the text is clamped to its size; a start beyond it just skips the loop.
  const size_t last = end < 0 ? text.size() : std::min(text.size(), static_cast<size_t>(end));
  const float lineHeight = data.ActualLineHeight();
  if (!data.font) return {0, -lineHeight};
  const float scaleX = data.TotalScale().x;
  float x = 0, widest = 0, y = 0;
  for (size_t i = static_cast<size_t>(std::max(0, start)); i < last; ++i) {
    if (text[i] == U'\n') {
      widest = std::max(widest, x);
      x = 0;
      // lineSpacing is a percentage here: a line height of 20 with spacing 10 moves the next line
      // down by 22.
      y -= lineHeight * (1 + data.lineSpacing / 100);
      continue;
    }
    x += Advance(data, *data.font, text, i, last, scaleX);
  }
  // The last line has no line feed to close it, so its width and height are added here. Two lines
  // of height 20 without spacing give y = -40, and an empty text still has the height of one line.
  return {std::max(x, widest), y - lineHeight};
}

float vorlTextGeomGen::YAnchorForHeight(const vorlTextMeshData& data, float height) {
  const float lineHeight = data.ActualLineHeight();
  // The anchor's number is read as a 3 by 3 grid: the quotient is the row, and the remainder, in
  // XAnchorForWidth, the column. The enum's order must therefore not change. For height -40 and
  // line height 20 the rows give -20, 0 and 20: row 0 hangs the text below the origin, row 2
  // stands it on the origin.
  switch (static_cast<int>(data.anchor) / 3) {
    case 0:
      return -lineHeight;
    case 1: {
      const float y = (-height / 2) - lineHeight;
      // Only the middle row halves a length and can so fall between texels; the outer rows are
      // returned unrounded.
      return data.font && data.font->version >= 2
                 ? FloorToMultiple(y, data.font->texelSize.y * data.TotalScale().y)
                 : y;
    }
    default:
      return -height - lineHeight;
  }
}

float vorlTextGeomGen::XAnchorForWidth(const vorlTextMeshData& data, float width) {
  switch (static_cast<int>(data.anchor) % 3) {
    case 0:
      return 0;
    case 1: {
      const float x = -width / 2;
      return data.font && data.font->version >= 2
                 ? FloorToMultiple(x, data.font->texelSize.x * data.TotalScale().x)
                 : x;
    }
    default:
      return -width;
  }
}

int vorlTextGeomGen::VisibleCharacterCount(const vorlColoredText& text, const vorlFontData& font) {
  // SetTextMeshGeom takes no quad for a line feed, so counting them only reserves spare quads that
  // stay degenerate.
  if (font.GetChar('\n'))
    return static_cast<int>(
        std::count_if(text.text.begin(), text.text.end(), [](char32_t c) { return c != U'\n'; }));
  return text.Length();
}

void vorlTextGeomGen::SetTextMeshIndices(std::vector<int>& triangles, int characters) {
  triangles.resize(static_cast<size_t>(characters) * 6);
  for (int i = 0; i < characters; ++i) {
    const int v = i * 4;
    int* t = &triangles[static_cast<size_t>(i) * 6];
    // Corners run top left, top right, bottom left, bottom right. Both triangles share the
    // diagonal from corner 0 to corner 3 and wind the same way; quad 1 gets 4, 5, 7 and 6, 4, 7.
    t[0] = v;
    t[1] = v + 1;
    t[2] = v + 3;
    t[3] = v + 2;
    t[4] = v;
    t[5] = v + 3;
  }
}

void vorlTextGeomGen::SetTextMeshGeom(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                                      std::vector<Vector2>& uv2, std::vector<Color32>& untintedColors,
                                      const GeomData& geomData) {
  vorlTextMeshData& data = *geomData.textMeshData;
  const int allocated = geomData.currentAllocatedCharacters;
  // The buffers are never resized here, so they must arrive with four entries per allocated
  // character. Zeroing them first collapses the quads left over from a longer text.
  std::fill(vertices.begin(), vertices.end(), Vector3::zero());
  std::fill(uvs.begin(), uvs.end(), Vector2::zero());
  std::fill(uv2.begin(), uv2.end(), Vector2::zero());
  std::fill(untintedColors.begin(), untintedColors.end(), Color32(0, 0, 0, 0));
  if (!data.font) return;
  const vorlFontData& font = *data.font;
  // This call may format the text and set lineBreakScale, so it comes before the scale and line
  // height are read.
  const vorlColoredText& formatted = data.FormattedText();
  const std::u32string& text = formatted.text;
  const Vector3 scale = data.TotalScale();
  const float lineHeight = data.ActualLineHeight();
  // The size check keeps the gradient writes inside uv2, which is empty for a font without
  // gradient rows.
  const bool gradients = font.textureGradients && uv2.size() == vertices.size();

  float y = YAnchorForHeight(data, GetMeshDimensionsForString(data, text).y);

  // Lines are laid out from x = 0 and moved by their own width once they are complete.
  auto alignLine = [&](int firstQuad, int endQuad, float width) {
    const float shift = XAnchorForWidth(data, width);
    for (int v = firstQuad * 4; v < endQuad * 4; ++v) vertices[static_cast<size_t>(v)].x += shift;
  };

  InlineStyler styler;
  styler.curGradientCount = font.gradientCount;
  // Gradient 2 of 8 starts at u = 0.25; a count of 0 divides by 1 instead.
  styler.meshGradientTexU = static_cast<float>(data.textureGradient) / std::max(1, font.gradientCount);
  float x = 0;
  int quad = 0, lineFirstQuad = 0;
  for (size_t i = 0; i < text.size() && quad < allocated; ++i) {
    // Commands are looked up before the line feed check, so one that sits on a line feed still
    // styles the next line.
    if (auto it = formatted.commandSet.find(static_cast<int>(i)); it != formatted.commandSet.end())
      std::visit([&styler](const auto& command) { command.Apply(styler); }, it->second);
    const char32_t c = text[i];
    if (c == U'\n') {
      alignLine(lineFirstQuad, quad, x);
      lineFirstQuad = quad;
      x = 0;
      y -= data.ActualLineSpaceHeight();
      continue;
    }
    // A character without even a fallback glyph still advances the pen and uses up its quad, so
    // quad numbers keep matching the characters other than line feeds.
    if (const vorlFontChar* glyph = GlyphFor(font, c)) {
      const size_t v = static_cast<size_t>(quad) * 4;
      const float left = x + glyph->p0.x * scale.x, right = x + glyph->p1.x * scale.x;
      // Glyph corners count down from the line's top, which lies one line height above y.
      const float top = y + lineHeight + glyph->p0.y * scale.y;
      const float bottom = y + lineHeight + glyph->p1.y * scale.y;
      vertices[v] = {left, top, 0};
      vertices[v + 1] = {right, top, 0};
      vertices[v + 2] = {left, bottom, 0};
      vertices[v + 3] = {right, bottom, 0};
      const Vector3 a = glyph->uv0, b = glyph->uv1;
      // For a flipped glyph the texture axes are swapped: moving right across the quad changes v,
      // moving down changes u.
      if (glyph->flipped) {
        uvs[v] = {b.x, b.y};
        uvs[v + 1] = {b.x, a.y};
        uvs[v + 2] = {a.x, b.y};
        uvs[v + 3] = {a.x, a.y};
      } else {
        uvs[v] = {a.x, a.y};
        uvs[v + 1] = {b.x, a.y};
        uvs[v + 2] = {a.x, b.y};
        uvs[v + 3] = {b.x, b.y};
      }
      if (gradients)
        for (size_t k = 0; k < 4; ++k)
          uv2[v + k] = glyph->gradientUv[k] + Vector2{styler.meshGradientTexU, 0};
      if (font.isPacked) {
        std::fill_n(untintedColors.begin() + static_cast<std::ptrdiff_t>(v), 4, ChannelColor(glyph->channel));
      } else {
        untintedColors[v] = untintedColors[v + 1] = styler.meshTopColor;
        untintedColors[v + 2] = untintedColors[v + 3] = styler.meshBottomColor;
      }
    }
    x += Advance(data, font, text, i, text.size(), scale.x);
    ++quad;
  }
  // Aligns the line that no line feed closed, also when the loop stopped because the allocated
  // quads ran out.
  alignLine(lineFirstQuad, quad, x);
}
