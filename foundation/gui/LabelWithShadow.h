// A label drawn over a shadow copy of itself; setting the text sets both, the shadow first.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/render/vorlTextMesh.h"

class LabelWithShadow : public engine::Behaviour {
 public:
  engine::Ref<vorlTextMesh> label;
  engine::Ref<vorlTextMesh> shadow;

  std::string Text() const { return label ? label.get()->text() : std::string(); }
  void set_Text(const std::string& text) {
    if (shadow) shadow.get()->set_text(text);
    if (label) label.get()->set_text(text);
  }
};
