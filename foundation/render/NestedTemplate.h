// Marks an object with a template identifier; tools give it a fresh one, nothing reads it in play.
#pragma once

#include <string>

#include "engine/core/Component.h"

class NestedTemplate : public engine::Behaviour {
 public:
  std::string templateGuid;

  // A new random identifier in the standard 8-4-4-4-12 lower-case form.
  static std::string GenerateNewGUID();
  // What the tools call when the component is added or reset.
  void Reset() { templateGuid = GenerateNewGUID(); }
};
