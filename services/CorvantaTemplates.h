// The publisher's template holder: the templates the game takes from the publisher's package (its
// managers, the news button, the settings-button block, the fighter that replaces the spawner's
// first, extra popups). Loaded once from the packaged template "Corvanta/Prefabs/CorvantaHelper"
// and kept across scene loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class CorvantaTemplates : public engine::Behaviour {
 public:
  static constexpr std::string_view kTemplateName = "Corvanta/Prefabs/CorvantaHelper";

  std::string spriteCollection;  // name of the publisher's sprite collection
  engine::TemplateRef settingsButtons;
  engine::TemplateRef corvantaManagers;  // made first when the main scene starts
  engine::TemplateRef newsFeedButton;
  engine::TemplateRef newRobinHood;  // in place of the spawner's first fighter template
  engine::TemplateRef userIDTemplate;
  std::vector<engine::TemplateRef> corvantaPopupTemplates;

  // Loads the holder on first use (or when the cached one is gone); null, logged, when the
  // template is not registered.
  static CorvantaTemplates* Instance();
  // The name of the fighter template that replaces the spawner's first; empty without one.
  std::string NewRobinHoodTemplateName() const { return newRobinHood ? newRobinHood->name : std::string(); }

 private:
  static inline engine::Ref<CorvantaTemplates> cached_;
};
