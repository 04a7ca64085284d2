// A font check: gives the first label in the scene this font and a text of Latin letters, digits
// and Chinese characters.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/vorl/vorlFontData.h"

class vorlTextMesh;

class SetMeshRenderer : public engine::Behaviour {
 public:
  static constexpr const char* kText = "123qwe开始游戏";
  std::shared_ptr<engine::vorlFontData> fontData;
  engine::Ref<engine::Behaviour> textMesh;  // the label found

  void Start() override;
};
