// The toolkit's plain text mesh: one text in a bitmap font, laid out on lines from the pen at
// the top-left and moved to its anchor.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlFontData.h"

namespace engine {

class vorlTextMesh : public Behaviour {
 public:
  using Anchor = vorlBaseSprite::Anchor;

  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); Commit(); }
  const std::shared_ptr<vorlFontData>& font() const { return font_; }
  void set_font(std::shared_ptr<vorlFontData> f) { font_ = std::move(f); Commit(); }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; Commit(); }
  Vector3 scale() const { return scale_; }
  void set_scale(Vector3 s) { scale_ = s; Commit(); }
  Anchor anchor() const { return anchor_; }
  void set_anchor(Anchor a) { anchor_ = a; Commit(); }
  float spacing() const { return spacing_; }  // extra advance per character, units
  void set_spacing(float s) { spacing_ = s; Commit(); }
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float s) { lineSpacing_ = s; Commit(); }
  bool kerning() const { return kerning_; }
  void set_kerning(bool k) { kerning_ = k; Commit(); }
  int maxChars() const { return maxChars_; }
  void set_maxChars(int n) { maxChars_ = n; Commit(); }

  // Width of the widest line and height of all lines (positive), in units before the scale.
  Vector2 GetMeshDimensionsForString(std::string_view s) const;
  Bounds GetBounds() const;
  // Rebuilds the mesh now.
  void Commit();
  void ForceBuild() { Commit(); }
  MeshRenderer* renderer() const { return renderer_; }
  void Awake() override { Commit(); }

 private:
  std::string text_;
  std::shared_ptr<vorlFontData> font_;
  Color color_ = Color::white();
  Vector3 scale_{1, 1, 1};
  Anchor anchor_ = Anchor::UpperLeft;
  float spacing_ = 0, lineSpacing_ = 0;
  bool kerning_ = true;
  int maxChars_ = 16;
  MeshFilter* filter_ = nullptr;
  MeshRenderer* renderer_ = nullptr;
};

// The characters of UTF-8 text as code points; a broken sequence gives U+FFFD.
std::u32string vorlDecodeUtf8(std::string_view s);

}  // namespace engine
