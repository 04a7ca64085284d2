// The settings of one text mesh and its formatted text: localised, colour markup read, numbers
// grouped or shortened, and fitted to a maximum width (and height) by the chosen break mode.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/vorl/vorlFontData.h"
#include "foundation/render/vorlColoredText.h"

class vorlTextMeshData {
 public:
  enum class LineBreakMode { ScaleDown = 0, LineBreak = 1, ThreeDots = 2, DoNothing = 3 };
  // Rows upper, middle, lower by columns left, centre, right.
  enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
  };

  // Put between the groups of a long number; it becomes a space once the text is fitted, so a
  // grouped number never wraps inside.
  static constexpr char32_t kGroupMark = U'\x11';

  std::shared_ptr<engine::vorlFontData> font;
  std::string text;
  engine::Vector3 scale{1, 1, 1};
  float spacing = 0;
  float maxTextLength = 0;  // 0 or less: unlimited
  float maxTextHeight = 0;  // used only when scaling into a cell
  LineBreakMode breakMode = LineBreakMode::ScaleDown;
  float lineSpacing = 0;  // percent of the line height
  bool disableNumberGrouping = false;
  bool useShortNumbers = false;
  engine::Color color = engine::Color::white();
  engine::Color color2 = engine::Color::white();
  bool useGradient = false;
  int textureGradient = 0;
  TextAnchor anchor = TextAnchor::LowerLeft;
  int renderLayer = 0;
  bool kerning = false;
  int prewarmedCharactersCount = 0;
  bool shouldScaleInCellSize = false;
  engine::Vector3 lineBreakScale{1, 1, 1};  // worked out by formatting
  std::optional<vorlColoredText> formattedTextCache;

  engine::Vector3 TotalScale() const { return engine::Vector3::Scale(scale, lineBreakScale); }
  float ActualLineHeight() const;
  float ActualLineSpaceHeight() const { return ActualLineHeight() * (1 + lineSpacing / 100); }
  // The game never runs on retina assets, so the authored spacing is used as it is.
  float Spacing() const { return spacing; }

  // The formatted text, formatted now when not cached.
  const vorlColoredText& FormattedText();
  void FormatTextImpl();
  // Number forms, grouping and fitting, on text whose markup is already read.
  void ConvertString(vorlColoredText& t);

  // Each step on its own, for the conversion above.
  static void ApplyShortNumbers(vorlColoredText& t);
  static void GroupNumbers(vorlColoredText& t);
  void BreakLines(vorlColoredText& t) const;
  void CutWithThreeDots(vorlColoredText& t) const;
};
