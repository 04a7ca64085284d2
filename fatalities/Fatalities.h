// A fighter's fatality templates, in the order its manager prefers them; an entry may be empty.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class Fatalities : public engine::Behaviour {
 public:
  std::vector<engine::TemplateRef> fatalityTemplates;
};
