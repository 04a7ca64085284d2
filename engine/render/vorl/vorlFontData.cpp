/*
 * Turns BMFont text into a font whose glyph quads, advances and kerning are in world units, and
 * pairs it with its page texture. LoadResource parses the text twice: first to learn the page
 * image's name, then, through LoadBMFont, against the loaded image's real size. ParseBMFont does
 * the work line by line, with Fields splitting a line into strings and Int reading numbers out of
 * them. It fills the glyph and kerning maps that GetChar and GetKerning later search.
 */
#include "engine/render/vorl/vorlFontData.h"

#include <charconv>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// key=value pairs of one BMFont line; values may be quoted.
std::unordered_map<std::string, std::string> Fields(std::string_view line) {
  std::unordered_map<std::string, std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t eq = line.find('=', i);
    if (eq == std::string_view::npos) break;
    const size_t sp = line.find(' ', i);
    // In "char id=65" the space at 4 comes before the '=' at 7, so the scan restarts at 5 and the
    // key is "id", not "char id".
    if (sp != std::string_view::npos && sp < eq) {  // a bare word (the line's tag)
      i = sp + 1;
      continue;
    }
    std::string key(line.substr(i, eq - i));
    size_t v = eq + 1;
    std::string value;
    if (v < line.size() && line[v] == '"') {
      // A quoted value may hold spaces, as face names do; without a closing quote it runs to the
      // end of the line.
      const size_t close = line.find('"', v + 1);
      value = std::string(line.substr(v + 1, (close == std::string_view::npos ? line.size() : close) - v - 1));
      i = close == std::string_view::npos ? line.size() : close + 1;
    } else {
      const size_t end = line.find(' ', v);
      value = std::string(line.substr(v, (end == std::string_view::npos ? line.size() : end) - v));
      i = end == std::string_view::npos ? line.size() : end;
    }
    out[key] = value;
  }
  return out;
}

// A key that is absent, not a number or out of int's range gives def, because from_chars leaves v
// untouched on failure.
int Int(const std::unordered_map<std::string, std::string>& f, const char* key, int def = 0) {
  auto it = f.find(key);
  if (it == f.end()) return def;
  int v = def;
  const char* b = it->second.data();
  std::from_chars(b, b + it->second.size(), v);
  return v;
}

// The first code fills the upper 32 bits and the second the lower. The cast to unsigned stops a
// negative b from sign-extending over the upper half.
long long KerningKey(int a, int b) { return (static_cast<long long>(a) << 32) | static_cast<unsigned>(b); }

}  // namespace

const vorlFontChar* vorlFontData::GetChar(int code) const {
  auto it = charDict.find(code);
  return it == charDict.end() ? nullptr : &it->second;
}

// The order of the pair matters, and a pair the font doesn't list gets 0.
float vorlFontData::GetKerning(int first, int second) const {
  auto it = kerningMap_.find(KerningKey(first, second));
  return it == kerningMap_.end() ? 0.0f : it->second;
}

std::shared_ptr<vorlFontData> vorlFontData::ParseBMFont(std::string_view text, int tw, int th, float ppu,
                                                        std::string* pageFile) {
  auto font = std::make_shared<vorlFontData>();
  if (ppu <= 0) ppu = 100.0f;
  const float unit = 1.0f / ppu;
  bool haveCommon = false;
  int offPage = 0;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    // getline splits at '\n' only, so a CRLF file would leave '\r' on the last value or on the
    // tag.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string tag = line.substr(0, line.find(' '));
    const auto f = Fields(line);
    if (tag == "info") {
      auto it = f.find("face");
      if (it != f.end()) font->name = it->second;
    } else if (tag == "common") {
      haveCommon = true;
      font->lineHeight = Int(f, "lineHeight") * unit;
      font->baseLine = Int(f, "base") * unit;
      font->isPacked = Int(f, "packed") != 0;
      // The caller's page size wins; scaleW and scaleH only fill in for a size of 0 or less. In
      // that case the common line must precede the char lines, which are skipped while the size is
      // unknown.
      if (tw <= 0) tw = Int(f, "scaleW", 1);
      if (th <= 0) th = Int(f, "scaleH", 1);
    } else if (tag == "page") {
      auto it = f.find("file");
      if (pageFile && it != f.end() && Int(f, "id") == 0) *pageFile = it->second;
    } else if (tag == "char") {
      const int id = Int(f, "id", -1), x = Int(f, "x"), y = Int(f, "y"), w = Int(f, "width"), h = Int(f, "height");
      if (id < 0 || w < 0 || h < 0 || tw <= 0 || th <= 0) continue;
      // The glyph must lie on its page; compared without adding, so no sum of two values can overflow.
      if (x < 0 || y < 0 || x > tw || y > th || w > tw - x || h > th - y) {
        ++offPage;
        continue;
      }
      vorlFontChar c;
      const float xo = Int(f, "xoffset") * unit, yo = Int(f, "yoffset") * unit;
      // BMFont offsets run downwards, hence the minus signs. At 100 pixels per unit, offsets 2 and
      // 5 with a 20 by 30 glyph give p0 (0.02, -0.05) and p1 (0.22, -0.35).
      c.p0 = {xo, -yo, 0};
      c.p1 = {xo + w * unit, -yo - h * unit, 0};
      // BMFont counts texels from the image's top.
      c.uv0 = {static_cast<float>(x) / tw, 1.0f - static_cast<float>(y) / th, 0};
      // On a page 256 high, y 64 and height 32 give v 0.75 at the top and 0.625 at the bottom.
      c.uv1 = {static_cast<float>(x + w) / tw, 1.0f - static_cast<float>(y + h) / th, 0};
      c.advance = Int(f, "xadvance") * unit;
      const int chnl = Int(f, "chnl", 15);
      // The mask bits 4, 2, 1 and 8 (red, green, blue, alpha) become indices 0 to 3; other masks,
      // such as 15 for all channels, give 0.
      c.channel = chnl == 4 ? 0 : chnl == 2 ? 1 : chnl == 1 ? 2 : chnl == 8 ? 3 : 0;
      font->largestWidth = std::max(font->largestWidth, c.advance);
      font->charDict[id] = c;
    } else if (tag == "kerning") {
      vorlFontKerning k{Int(f, "first"), Int(f, "second"), Int(f, "amount") * unit};
      font->kerning.push_back(k);
      // For a repeated pair the list keeps both entries, while the map, which GetKerning reads,
      // keeps the last.
      font->kerningMap_[KerningKey(k.c0, k.c1)] = k.amount;
    }
  }
  if (offPage > 0)
    Log::Warning("vorlFontData: ", offPage, " glyph(s) outside the ", tw, "x", th, " page left out");
  if (!haveCommon || font->charDict.empty()) {
    Log::Error("vorlFontData: not a BMFont text file (", haveCommon ? "no glyphs" : "no common line", ")");
    return nullptr;
  }
  font->texelSize = {unit, unit};
  return font;
}

std::shared_ptr<vorlFontData> vorlFontData::LoadBMFont(std::string_view text, std::shared_ptr<Texture> page,
                                                       float ppu) {
  // Without a page the sizes go in as 0, so the parser falls back on those in the common line.
  auto font = ParseBMFont(text, page ? page->width() : 0, page ? page->height() : 0, ppu);
  if (!font) return nullptr;
  font->material = Material::Create("vorl/BlendVertexColor");
  font->material->name = font->name;
  if (page) {
    font->material->set_mainTexture(page);
    font->premultipliedAlpha = page->premultipliedAlpha();
  }
  return font;
}

std::shared_ptr<vorlFontData> vorlFontData::LoadResource(const std::string& path, float ppu) {
  auto file = Resources::Locate(path);
  auto text = file ? Resources::ReadFile(*file) : std::nullopt;
  if (!text) {
    Log::Error("vorlFontData: no font file ", path);
    return nullptr;
  }
  // body only views the bytes in text, so text has to live until the second parse is done.
  const std::string_view body(reinterpret_cast<const char*>(text->data()), text->size());
  std::string pageName;
  // First for the page's name only; the glyphs are checked against the page once it is loaded.
  constexpr int kAnyPage = std::numeric_limits<int>::max();
  // This pass's font is thrown away, since its uvs are scaled to a made-up page size. Text that
  // isn't a font ends the load here, before any image is read.
  if (!ParseBMFont(body, kAnyPage, kAnyPage, ppu, &pageName)) return nullptr;
  std::shared_ptr<Texture> page;
  if (pageName.empty()) {
    Log::Error("vorlFontData: ", path, " names no page image");
  } else if (auto pagePath = Resources::SafeJoin(file->parent_path(), pageName)) {
    page = Texture::LoadFromFile(*pagePath);
  } else {
    Log::Error("vorlFontData: page image ", pageName, " lies outside the font's folder");
  }
  auto font = LoadBMFont(body, page, ppu);
  // A font without its page image is still returned, with its layout intact and a white texture in
  // the page's place.
  if (font && !page) font->material->set_mainTexture(Texture::whiteTexture());
  return font;
}

}  // namespace engine
