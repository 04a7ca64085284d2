/*
 * Lays out a string as one mesh with a quad per drawn glyph. Commit decodes the UTF-8 text,
 * measures it with GetMeshDimensionsForString to place the box by its anchor, then walks the
 * characters again to add the quads. Both walks must advance the pen by the same rules, or the
 * anchor no longer fits the drawn text.
 */
#include "engine/render/vorl/vorlTextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

std::u32string vorlDecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A stray byte, or a sequence cut off by the end of the string, becomes one U+FFFD and only
    // that byte is skipped.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. C3 A9
    // gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (n & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence decoding resumes at the very next byte, so a good character right
    // behind it isn't swallowed.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

Vector2 vorlTextMesh::GetMeshDimensionsForString(std::string_view s) const {
  if (!font_) return {0, 0};
  const std::u32string chars = vorlDecodeUtf8(s);
  float x = 0, widest = 0;
  int lines = 1;
  char32_t prev = 0;
  for (char32_t c : chars) {
    if (c == U'\n') {
      widest = std::max(widest, x);
      x = 0;
      ++lines;
      prev = 0;
      continue;
    }
    const vorlFontChar* g = font_->GetChar(static_cast<int>(c));
    if (!g) continue;
    if (kerning_ && prev) x += font_->GetKerning(static_cast<int>(prev), static_cast<int>(c));
    x += g->advance + spacing_;
    prev = c;
  }
  widest = std::max(widest, x);
  // Line spacing counts only between lines: two lines of 0.4 with 0.1 spacing give 0.9. An empty
  // string is still one line high.
  return {widest, lines * (font_->lineHeight + lineSpacing_) - lineSpacing_};
}

Bounds vorlTextMesh::GetBounds() const {
  return filter_ && filter_->sharedMesh() ? filter_->sharedMesh()->bounds() : Bounds();
}

void vorlTextMesh::Commit() {
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  if (!filter_) filter_ = gameObject()->AddComponent<MeshFilter>();
  if (!renderer_) renderer_ = GetComponent<MeshRenderer>();
  if (!renderer_) renderer_ = gameObject()->AddComponent<MeshRenderer>();
  Mesh& m = *filter_->mesh();
  m.Clear();
  if (!font_) return;
  if (renderer_->sharedMaterial() != font_->material) renderer_->set_sharedMaterial(font_->material);

  // Measures the whole text even if maxChars_ cuts the drawing short, so the text doesn't shift as
  // the limit changes.
  const Vector2 size = GetMeshDimensionsForString(text_);
  const int a = static_cast<int>(anchor_);
  // The pen starts at the text box's top-left; the anchor moves the box.
  const int column = a % 3, row = a / 3;
  const float ox = -column * 0.5f * size.x;
  // Row 0 lifts the pen by the full height, so the text stands on the origin; row 2 leaves it at 0
  // and the text hangs below.
  const float oy = (2 - row) * 0.5f * size.y;
  std::vector<int> tris;
  float x = 0, y = 0;
  char32_t prev = 0;
  int drawn = 0;
  for (char32_t c : vorlDecodeUtf8(text_)) {
    if (c == U'\n') {
      x = 0;
      y -= font_->lineHeight + lineSpacing_;
      prev = 0;
      continue;
    }
    const vorlFontChar* g = font_->GetChar(static_cast<int>(c));
    if (!g) continue;
    if (kerning_ && prev) x += font_->GetKerning(static_cast<int>(prev), static_cast<int>(c));
    prev = c;
    // Counts drawn glyphs only, not line breaks or characters the font lacks; 0 or less means no
    // limit.
    if (maxChars_ > 0 && drawn >= maxChars_) break;
    const float x0 = (ox + x + g->p0.x) * scale_.x, x1 = (ox + x + g->p1.x) * scale_.x;
    const float y0 = (oy + y + g->p1.y) * scale_.y, y1 = (oy + y + g->p0.y) * scale_.y;
    const int b = m.vertexCount();
    m.vertices.insert(m.vertices.end(), {{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}});
    if (g->flipped) {
      // For a glyph stored turned, going right along the quad moves along v on the page instead of
      // u.
      m.uv.insert(m.uv.end(), {{g->uv0.x, g->uv1.y}, {g->uv0.x, g->uv0.y}, {g->uv1.x, g->uv1.y}, {g->uv1.x, g->uv0.y}});
    } else {
      m.uv.insert(m.uv.end(), {{g->uv0.x, g->uv1.y}, {g->uv1.x, g->uv1.y}, {g->uv0.x, g->uv0.y}, {g->uv1.x, g->uv0.y}});
    }
    tris.insert(tris.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    x += g->advance + spacing_;
    ++drawn;
  }
  m.colors.assign(static_cast<size_t>(m.vertexCount()), color_);
  m.set_triangles(std::move(tris));
}

}  // namespace engine
