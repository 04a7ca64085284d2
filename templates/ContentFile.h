// The one way the template builders read their authored JSON files: every refused value is a logged
// error naming the file, the field and the value, and any of them fails the load.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/data/Json.h"

// Reads the packaged file `resource` (named without its ".json") into `out`. False when the file is
// missing, is no JSON, holds another kind of value or has any value that does not fit.
template <class T>
bool ReadContentFile(std::string_view resource, T& out) {
  const std::string file = std::string(resource) + ".json";
  std::optional<std::string> text = engine::Resources::LoadText(resource);
  if (!text) {
    engine::Log::Error(file, ": the content file is missing");
    return false;
  }
  int errors = 0;
  return Json::ReadContent(*text, out, file, &errors) && errors == 0;
}

// The member of `names` called `name`: logs "<file>: <what> \"<name>\" is unknown" and gives
// nothing when there is none.
template <class E, size_t N>
std::optional<E> NamedValue(const std::pair<std::string_view, E> (&names)[N], std::string_view name,
                            std::string_view file, std::string_view what) {
  for (const auto& [n, value] : names)
    if (n == name) return value;
  engine::Log::Error(file, ": ", what, " \"", name, "\" is unknown");
  return std::nullopt;
}
