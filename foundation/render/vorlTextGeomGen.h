// Glyph geometry of a text mesh: measuring a text in the font and building one quad per
// character, with anchors, kerning, inline colours and gradient rows.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/vorl/vorlFontData.h"
#include "foundation/render/vorlColoredText.h"

class vorlTextMeshData;

class vorlTextGeomGen {
 public:
  using InlineStyler = vorlTextInlineStyler;

  struct GeomData {
    vorlTextMeshData* textMeshData = nullptr;
    int currentAllocatedCharacters = 0;
  };

  // Width (widest line) and height (negative, downwards) of text[start, end) at the data's scale;
  // end < 0 means to the end.
  static engine::Vector2 GetMeshDimensionsForString(const vorlTextMeshData& data, std::u32string_view text,
                                                    int start = 0, int end = -1);
  // Where the anchor puts a text of that measured height (its first line's origin), and how far it
  // moves a line of that width; rounded to whole texels for fonts of version 2 or later.
  static float YAnchorForHeight(const vorlTextMeshData& data, float height);
  static float XAnchorForWidth(const vorlTextMeshData& data, float width);
  // Characters the buffers need for a formatted text: a line feed counts only when the font has no
  // glyph for it.
  static int VisibleCharacterCount(const vorlColoredText& text, const engine::vorlFontData& font);

  // Triangle indices of `characters` quads.
  static void SetTextMeshIndices(std::vector<int>& triangles, int characters);
  // Quads of the formatted text into the buffers (4 vertices per allocated character; uv2 only
  // when the font has gradient rows). Characters beyond the text become degenerate quads.
  static void SetTextMeshGeom(std::vector<engine::Vector3>& vertices, std::vector<engine::Vector2>& uvs,
                              std::vector<engine::Vector2>& uv2, std::vector<engine::Color32>& untintedColors,
                              const GeomData& geomData);

  // The glyph drawn for a character: its own, else the font's fallback (U+FFFD, else '?'), the
  // first miss of each character being logged. The group mark is drawn as a space. Null only for a
  // font with neither.
  static const engine::vorlFontChar* GlyphFor(const engine::vorlFontData& font, char32_t c);
  // Forgets which misses were logged (tests).
  static void ResetMissingGlyphLog();
};
