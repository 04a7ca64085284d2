// Makes the game's bitmap font from TrueType faces: a BMFont text file and one page image of white
// glyphs with a dark outline (labels tint the white and keep the outline), covering the ASCII and
// Latin-1 ranges, basic Cyrillic, the fallback glyph U+FFFD and every character of the given text
// files (the localisation tables).
//
//   make_bitmap_font --font A.ttf [--font B.ttf ...] --size 32 --outline 2
//                    --texts table_en.csv [--texts ...] --out dir/Fontdata
//
// writes dir/Fontdata.fnt and dir/Fontdata_0.png. A character that no face has is an error.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/vorl/vorlTextMesh.h"

namespace {

// Runs in one pass from arguments to files: main parses the options, gathers the wanted
// characters, renders each from the first face that has it, then packs, paints and writes. Glyph
// carries the data along: the rendering loop fills in its bitmaps and metrics, Pack its place, and
// the page painter and the text writer read both. Outline has to copy a bitmap before the next
// character loads, since FreeType reuses the face's glyph slot. Missing characters and unreadable
// texts are gathered as errors and stop the run before packing, so no output is written for an
// incomplete set.
struct Options {
  std::vector<std::string> fonts;
  std::vector<std::string> texts;
  std::string out;
  int size = 32;
  int outline = 2;
  int width = 1024;
  int padding = 2;
};

// A blank character such as the space keeps w and h at 0 and both coverage arrays empty, yet still
// gets an advance and a char line. index has a meaning only within the face that face selects.
struct Glyph {
  char32_t code = 0;
  int face = 0;
  unsigned index = 0;
  int w = 0, h = 0;  // outlined bitmap
  int xoffset = 0, yoffset = 0, xadvance = 0;
  int x = 0, y = 0;               // place on the page
  std::vector<float> fill, edge;  // coverage of the glyph and of its outline, w * h each
};

// The exit codes tell failures apart: 64 for bad arguments, 2 for an unreadable text or a
// character that could not be rendered, 1 for the other failures.
int Usage() {
  std::fprintf(stderr,
               "make_bitmap_font --font FILE.ttf [--font ...] [--size PX] [--outline PX] [--width PX]\n"
               "                 [--texts FILE ...] --out PATH_PREFIX\n");
  return 64;
}

// The set drops duplicates and yields the codes in ascending order, which becomes the order of the
// char lines. ok is only ever cleared here, so the caller must start it as true; an unreadable
// file does not end the loop, so one run reports them all.
std::set<char32_t> CharacterSet(const Options& o, bool& ok) {
  std::set<char32_t> chars;
  for (char32_t c = 32; c < 127; ++c) chars.insert(c);
  for (char32_t c = 160; c < 256; ++c) chars.insert(c);
  for (char32_t c = 0x410; c < 0x450; ++c) chars.insert(c);
  // U+0401 and U+0451 are Cyrillic letters that lie outside the contiguous range above.
  chars.insert({0x401, 0x451, 0x2026, 0xFFFD});
  for (const std::string& file : o.texts) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "make_bitmap_font: cannot read %s\n", file.c_str());
      ok = false;
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Line breaks, tabs and other control codes in the texts need no glyph and would otherwise
    // fail the face lookup.
    for (char32_t c : engine::vorlDecodeUtf8(text.str()))
      if (c >= 32 && c != 0x7F) chars.insert(c);
  }
  return chars;
}

// Outline coverage: the glyph's coverage spread over a disc of the outline's radius, soft at its rim.
void Outline(Glyph& g, const FT_Bitmap& bm, int r) {
  const int bw = static_cast<int>(bm.width), bh = static_cast<int>(bm.rows);
  // The box grows by r on every side to make room for the outline: a 10x12 bitmap with r = 2
  // becomes 14x16, with the glyph starting at (2, 2).
  g.w = bw + 2 * r;
  g.h = bh + 2 * r;
  g.fill.assign(static_cast<size_t>(g.w) * static_cast<size_t>(g.h), 0.0f);
  g.edge.assign(g.fill.size(), 0.0f);
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x)
      g.fill[static_cast<size_t>(y + r) * static_cast<size_t>(g.w) + static_cast<size_t>(x + r)] =
          bm.buffer[y * bm.pitch + x] / 255.0f;
  for (int y = 0; y < g.h; ++y) {
    for (int x = 0; x < g.w; ++x) {
      float best = 0;
      for (int dy = -r - 1; dy <= r + 1; ++dy) {
        for (int dx = -r - 1; dx <= r + 1; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= g.w || sy >= g.h) continue;
          // With r = 2, a pixel at distance 1 weighs 1, at distance 2 it weighs 0.5, and from 2.5
          // on nothing. That fall is the soft rim.
          const float weight =
              std::clamp(r + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
          // Taking the maximum rather than a sum keeps the coverage within 0 to 1 however many
          // glyph pixels the disc touches.
          best = std::max(
              best,
              g.fill[static_cast<size_t>(sy) * static_cast<size_t>(g.w) + static_cast<size_t>(sx)] * weight);
        }
      }
      g.edge[static_cast<size_t>(y) * static_cast<size_t>(g.w) + static_cast<size_t>(x)] = best;
    }
  }
}

// Shelves of glyphs sorted by height; the page height is the next power of two.
int Pack(std::vector<Glyph*>& glyphs, int width, int padding) {
  // Tallest first, so glyphs sharing a shelf have similar heights and waste little space. Only the
  // pointers move; the glyphs themselves stay in code order.
  std::stable_sort(glyphs.begin(), glyphs.end(), [](const Glyph* a, const Glyph* b) { return a->h > b->h; });
  int x = padding, y = padding, shelf = 0;
  for (Glyph* g : glyphs) {
    // With width 1024 and padding 2, a glyph 22 wide still fits at x = 1000, while one 23 wide
    // starts a new shelf.
    if (x + g->w + padding > width) {
      x = padding;
      y += shelf + padding;
      shelf = 0;
    }
    g->x = x;
    g->y = y;
    x += g->w + padding;
    shelf = std::max(shelf, g->h);
  }
  // A used height of 300 gives 512; exactly 512 stays 512.
  int height = 1;
  while (height < y + shelf + padding) height *= 2;
  return height;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Steps i past the value so that the loop does not read it as an option. When no argument is
    // left the result is empty, which atoi turns into 0.
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--font")
      o.fonts.push_back(next());
    else if (a == "--texts")
      o.texts.push_back(next());
    else if (a == "--out")
      o.out = next();
    else if (a == "--size")
      o.size = std::atoi(next().c_str());
    else if (a == "--outline")
      o.outline = std::atoi(next().c_str());
    else if (a == "--width")
      o.width = std::atoi(next().c_str());
    else
      return Usage();
  }
  if (o.fonts.empty() || o.out.empty() || o.size <= 0 || o.outline < 0 || o.width < 64) return Usage();

  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    std::fprintf(stderr, "make_bitmap_font: FreeType did not start\n");
    return 1;
  }
  std::vector<FT_Face> faces;
  for (const std::string& file : o.fonts) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, o.size) != 0) {
      std::fprintf(stderr, "make_bitmap_font: cannot open %s at %d px\n", file.c_str(), o.size);
      return 1;
    }
    faces.push_back(face);
  }

  bool ok = true;
  const std::set<char32_t> chars = CharacterSet(o, ok);
  const int r = o.outline;
  // The first face alone sets the line metrics, in 1/64 pixel, hence the shifts by 6. The
  // descender is negative below the baseline: ascender 30, descender -8 and r = 2 give base 32 and
  // line height 42.
  const FT_Size_Metrics& metrics = faces[0]->size->metrics;
  const int ascender = static_cast<int>(metrics.ascender >> 6);
  const int descender = static_cast<int>(metrics.descender >> 6);
  const int base = ascender + r;
  const int lineHeight = ascender - descender + 2 * r;

  std::vector<Glyph> glyphs;
  for (char32_t c : chars) {
    Glyph g;
    g.code = c;
    g.face = -1;
    // The order of the --font options is the priority. FreeType returns index 0 for a character
    // the face lacks, so 0 moves the search on to the next face.
    for (size_t f = 0; f < faces.size() && g.face < 0; ++f) {
      if (const FT_UInt index = FT_Get_Char_Index(faces[f], c)) {
        g.face = static_cast<int>(f);
        g.index = index;
      }
    }
    if (g.face < 0) {
      std::fprintf(stderr, "make_bitmap_font: no face has U+%04X\n", static_cast<unsigned>(c));
      ok = false;
      continue;
    }
    FT_Face face = faces[static_cast<size_t>(g.face)];
    if (FT_Load_Glyph(face, g.index, FT_LOAD_RENDER) != 0) {
      std::fprintf(stderr, "make_bitmap_font: cannot render U+%04X\n", static_cast<unsigned>(c));
      ok = false;
      continue;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
      Outline(g, slot->bitmap, r);
      // Both offsets move back by r because the box grew by r. With base 32, bitmap_top 24 and r =
      // 2, yoffset is 6.
      g.xoffset = slot->bitmap_left - r;
      g.yoffset = base - slot->bitmap_top - r;
    }
    // Half the outline more than the face's advance: neighbouring outlines meet but do not pile up.
    g.xadvance = static_cast<int>(slot->advance.x >> 6) + (r + 1) / 2;
    glyphs.push_back(std::move(g));
  }
  if (!ok) return 2;

  std::vector<Glyph*> order;
  // Pointers are taken only once glyphs is complete, since a growing vector may move its elements.
  // Pack writes each place back through them.
  for (Glyph& g : glyphs) order.push_back(&g);
  const int height = Pack(order, o.width, o.padding);

  // White fill over a dark outline, as straight (not premultiplied) colour.
  engine::Texture page(o.width, height);
  std::vector<std::uint8_t>& px = page.mutableRgba();
  std::fill(px.begin(), px.end(), 0);
  for (const Glyph& g : glyphs) {
    for (int y = 0; y < g.h; ++y) {
      for (int x = 0; x < g.w; ++x) {
        const float fill = g.fill[static_cast<size_t>(y) * static_cast<size_t>(g.w) + static_cast<size_t>(x)];
        const float edge = g.edge[static_cast<size_t>(y) * static_cast<size_t>(g.w) + static_cast<size_t>(x)];
        // Fill composited over the outline. For fill 0.5 and edge 0.5, alpha is 0.75 and gray
        // 0.667, stored as 191 and 170. Dividing by alpha makes the colour straight, and the test
        // avoids dividing by zero on empty pixels.
        const float alpha = fill + edge * (1 - fill);
        const float gray = alpha > 0 ? fill / alpha : 0;
        std::uint8_t* p = &px[(static_cast<size_t>(g.y + y) * o.width + g.x + x) * 4];
        p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(gray * 255));
        p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
      }
    }
  }

  const std::filesystem::path out(o.out);
  // The text file names the page without a folder, so the two files have to stay side by side.
  const std::string pageName = out.filename().string() + "_0.png";
  std::error_code ec;
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
  if (!page.SavePNG(out.parent_path() / pageName)) return 1;

  std::ostringstream fnt;
  fnt << "info face=\"" << faces[0]->family_name << ' ' << faces[0]->style_name << "\" size=" << o.size
      << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
      << o.padding << ',' << o.padding << " outline=" << r << '\n';
  fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << o.width
      << " scaleH=" << height << " pages=1 packed=0 alphaChnl=0 redChnl=0 greenChnl=0 blueChnl=0\n";
  fnt << "page id=0 file=\"" << pageName << "\"\n";
  fnt << "chars count=" << glyphs.size() << '\n';
  for (const Glyph& g : glyphs)
    fnt << "char id=" << static_cast<unsigned>(g.code) << " x=" << g.x << " y=" << g.y << " width=" << g.w
        << " height=" << g.h << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset
        << " xadvance=" << g.xadvance << " page=0 chnl=15\n";
  // Collected before writing because the count line precedes the pairs.
  std::vector<std::string> kernings;
  for (const Glyph& a : glyphs) {
    for (const Glyph& b : glyphs) {
      // Pairs are ordered, so each combination is tried both ways round. Glyph indices from
      // different faces cannot be compared, so such pairs get no kerning.
      if (a.face != b.face || !FT_HAS_KERNING(faces[static_cast<size_t>(a.face)])) continue;
      FT_Vector k{};
      if (FT_Get_Kerning(faces[static_cast<size_t>(a.face)], a.index, b.index, FT_KERNING_DEFAULT, &k) != 0)
        continue;
      // Kerning also comes in 1/64 pixel: -64 becomes -1. Pairs that come to 0 are left out, as
      // they would move nothing.
      const long amount = std::lround(k.x / 64.0);
      if (amount == 0) continue;
      kernings.push_back("kerning first=" + std::to_string(static_cast<unsigned>(a.code)) + " second=" +
                         std::to_string(static_cast<unsigned>(b.code)) + " amount=" + std::to_string(amount));
    }
  }
  fnt << "kernings count=" << kernings.size() << '\n';
  for (const std::string& k : kernings) fnt << k << '\n';

  std::ofstream file(out.string() + ".fnt", std::ios::binary);
  file << fnt.str();
  // A failed open leaves the stream in a failed state too, so this one test covers both opening
  // and writing.
  if (!file) {
    std::fprintf(stderr, "make_bitmap_font: cannot write %s.fnt\n", out.string().c_str());
    return 1;
  }
  std::printf("%s.fnt: %zu glyphs, %zu kerning pairs, page %dx%d\n", out.string().c_str(), glyphs.size(),
              kernings.size(), o.width, height);
  for (FT_Face face : faces) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return 0;
}
