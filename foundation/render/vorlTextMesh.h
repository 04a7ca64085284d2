// Every text label of the game: a text in the game's bitmap font that may be a localisation key,
// fitted to a maximum width (scaled down, wrapped at spaces or cut with "..."), with numbers
// grouped or shortened and <color=...> markup on top of the toolkit's inline colour commands.
//
//   auto* label = go->AddComponent<vorlTextMesh>();  // the game's font at scale 50
//   label->set_text("ui.result.flag.record");        // shown in the current language
//   label->set_MaxTextLength(300);
//   label->set_BreakMode(vorlTextMeshData::LineBreakMode::LineBreak);
//
// Setters only mark the mesh; the toolkit's update manager builds it once, late in the frame.
// The engine's own engine::vorlTextMesh is the toolkit's plain stock label and stays as it is.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/vorl/vorlFontData.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "foundation/gui/ILayoutCellHandler.h"
#include "foundation/render/vorlBaseMesh.h"
#include "foundation/render/vorlTextMeshData.h"

class vorlTextMesh : public vorlBaseMesh, public ILayoutCellHandler {
 public:
  enum class UpdateFlags { UpdateNone = 0, UpdateAll = 1 };

  static inline const std::string kFontResourcePath = "corvanta/templates/Fontdata";
  // The font's texels per unit: at the labels' scale of 50 one texel is one virtual pixel.
  static constexpr float kFontPixelsPerUnit = 50;
  static constexpr float kDefaultScale = 50;
  static constexpr float kAimingLabelScale = 70;

  // The game's font, loaded once per resources folder; null (logged) when it is missing.
  static std::shared_ptr<engine::vorlFontData> GameFont();

  // --- settings whose change formats the text again
  const std::string& text() const { return data.text; }
  void set_text(std::string value);
  const std::shared_ptr<engine::vorlFontData>& font() const { return data.font; }
  void set_font(std::shared_ptr<engine::vorlFontData> value);
  engine::Vector3 scale() const { return data.scale; }
  void set_scale(engine::Vector3 value);
  float Spacing() const { return data.spacing; }
  void set_Spacing(float value);
  float MaxTextLength() const { return data.maxTextLength; }
  void set_MaxTextLength(float value);
  float MaxTextHeight() const { return data.maxTextHeight; }
  void set_MaxTextHeight(float value);
  vorlTextMeshData::LineBreakMode BreakMode() const { return data.breakMode; }
  void set_BreakMode(vorlTextMeshData::LineBreakMode value);
  bool ShouldScaleInCellSize() const { return data.shouldScaleInCellSize; }
  void set_ShouldScaleInCellSize(bool value);
  bool DisableNumberGrouping() const { return data.disableNumberGrouping; }
  void set_DisableNumberGrouping(bool value);
  bool UseShortNumbers() const { return data.useShortNumbers; }
  void set_UseShortNumbers(bool value);

  // --- settings of the geometry only; the formatted text stays
  engine::Color color() const { return data.color; }
  void set_color(engine::Color value);
  engine::Color color2() const { return data.color2; }
  void set_color2(engine::Color value);
  bool useGradient() const { return data.useGradient; }
  void set_useGradient(bool value);
  vorlTextMeshData::TextAnchor anchor() const { return data.anchor; }
  void set_anchor(vorlTextMeshData::TextAnchor value);
  bool kerning() const { return data.kerning; }
  void set_kerning(bool value);
  int textureGradient() const { return data.textureGradient; }
  void set_textureGradient(int value);
  float LineSpacing() const { return data.lineSpacing; }
  void set_LineSpacing(float value);
  int SortingOrder();
  void set_SortingOrder(int value);
  int prewarmedCharactersCount() const { return data.prewarmedCharactersCount; }
  void set_prewarmedCharactersCount(int value);

  const vorlColoredText& FormattedText() { return data.FormattedText(); }
  vorlTextMeshData& Data() { return data; }
  const std::shared_ptr<engine::vorlFontData>& FontInst() const { return data.font; }
  // Measured, not read from the mesh: valid before the mesh is built.
  engine::Bounds CurrentMeshBounds();
  engine::Bounds GetEstimatedMeshBoundsForString(const std::string& str);

  void SetNeedUpdate(UpdateFlags flags);
  void RebuildAll();
  void ForceBuild() { RebuildAll(); }
  void UpdateMaterial();
  void RoundShiftChanged() override;
  // The geometry build the update manager runs for a queued mesh; false without a font.
  bool DoNotUse__CommitInternal();
  void CommitQueued();
  bool IsQueued() const { return queued_; }

  void RepositionForCell(const LayoutCellInfo& info) override;
  // The four vertices of the last character of the mesh as built (zero before any build).
  std::array<engine::Vector3, 4> LastLetterVertices() const;
  void MakePixelPerfect();
  bool UsesSpriteCollection(const engine::vorlSpriteCollectionData* collection) const;

  int currentNumberOfCharacters() const { return currentNumberOfCharacters_; }

  void Awake() override;

 private:
  // Marks the mesh; with `discardText` the formatted text is made again.
  void Changed(bool discardText);
  template <class T>
  void SetIfChanged(T& field, const T& value, bool discardText) {
    if (field == value) return;
    field = value;
    Changed(discardText);
  }

  vorlTextMeshData data;
  int currentNumberOfCharacters_ = 0;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector2> uvs;
  std::vector<engine::Vector2> uv2;
  std::vector<engine::Color32> colors;
  std::vector<engine::Color32> untintedColors;
  std::vector<int> triangles;
  UpdateFlags updateFlags = UpdateFlags::UpdateNone;
  bool queued_ = false;
};
