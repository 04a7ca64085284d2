// Bitmap font data as the toolkit keeps it, read from a BMFont text file and its page image.
// Glyph geometry is in units (texels / pixelsPerUnit), y up, relative to the pen at a line's top.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class vorlSpriteCollectionData;

struct vorlFontChar {
  Vector3 p0, p1;    // top-left and bottom-right corners
  Vector3 uv0, uv1;  // texture coordinates at p0 and p1
  bool flipped = false;
  Vector2 gradientUv[4];
  float advance = 0;
  int channel = 0;
};

struct vorlFontKerning {
  int c0 = 0, c1 = 0;
  float amount = 0;
};

class vorlFontData {
 public:
  static constexpr int kCurrentVersion = 2;
  int version = kCurrentVersion;
  float lineHeight = 0;
  float baseLine = 0;  // from a line's top down to the baseline
  std::unordered_map<int, vorlFontChar> charDict;
  bool useDictionary = true;
  std::vector<vorlFontKerning> kerning;
  float largestWidth = 0;
  std::shared_ptr<Material> material;
  std::shared_ptr<Texture> gradientTexture;
  bool textureGradients = false;
  int gradientCount = 1;
  Vector2 texelSize{1, 1};
  float invOrthoSize = 1;
  float halfTargetHeight = 1;
  bool isPacked = false;
  bool premultipliedAlpha = false;
  Vector2 spriteCollectionOffset;  // the custom mesh offset
  std::shared_ptr<vorlSpriteCollectionData> spriteCollection;
  std::string name;

  const vorlFontChar* GetChar(int code) const;
  float GetKerning(int first, int second) const;

  // Parses BMFont text ("info", "common", "char", "kerning" lines); page images are not loaded.
  // Null and a logged error when the text has no common line or no glyphs.
  static std::shared_ptr<vorlFontData> ParseBMFont(std::string_view text, int textureWidth, int textureHeight,
                                                   float pixelsPerUnit = 100.0f, std::string* pageFile = nullptr);
  // The .fnt text and its first page image, the image found beside the text.
  static std::shared_ptr<vorlFontData> LoadBMFont(std::string_view text, std::shared_ptr<Texture> page,
                                                  float pixelsPerUnit = 100.0f);
  // A font file under content/resources, e.g. "engine-test/testfont.fnt".
  static std::shared_ptr<vorlFontData> LoadResource(const std::string& path, float pixelsPerUnit = 100.0f);

 private:
  std::unordered_map<long long, float> kerningMap_;
  friend class vorlFontDataBuilder;
};

}  // namespace engine
