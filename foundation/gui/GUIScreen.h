// A screen of the GUI stack: a control with a type, and the font its text labels are set to.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/vorl/vorlFontData.h"
#include "foundation/gui/GUIControl.h"
#include "foundation/gui/GUITypes.h"

class vorlTextMesh;

class GUIScreen : public GUIControl {
 public:
  GUIScreenType type = GUIScreenType::None;
  std::shared_ptr<engine::vorlFontData> textFont;
  std::vector<engine::Ref<vorlTextMesh>> textLabels;

  GUIScreenType Type() const { return type; }
  // Every text mesh of the scene, kept in textLabels and given the screen's font.
  void SetFontDataAll();
  // The screen's font, at 100 times the mesh's scale.
  void SetFontData(vorlTextMesh* mesh);

  // Runs once before the screen's first frame; screens override it.
  void Start() override {}
};
