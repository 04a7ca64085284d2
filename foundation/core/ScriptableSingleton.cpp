/*
 * Reads a settings asset as JSON text and hands back its fields, or nothing when the text is
 * missing, cannot be parsed or is tagged for another type. It also keeps the list of drop
 * functions that clears the cached settings.
 */
#include "foundation/core/ScriptableSingleton.h"

#include <vector>

#include "engine/resources/Resources.h"

namespace settings_detail {

namespace {
// A function-local static is built on first use, so registering works even during static
// initialisation.
std::vector<void (*)()>& CacheDroppers() {
  static std::vector<void (*)()> droppers;
  return droppers;
}
}  // namespace

void TrackCache(void (*drop)()) { CacheDroppers().push_back(drop); }

std::optional<SettingsFields> LoadAsset(const std::string& resourcePath, const std::string& typeName) {
  std::optional<std::string> text = engine::Resources::LoadText(resourcePath + ".json");
  if (!text) return std::nullopt;
  std::optional<SettingsFields> fields = SettingsFields::Parse(*text, resourcePath + ".json");
  if (!fields) return std::nullopt;
  // An asset written for another class counts as absent.
  const std::string tag = fields->TypeTag();
  if (!tag.empty() && tag != typeName) {
    engine::Log::Error("Settings asset ", resourcePath, " holds a ", tag, ", not a ", typeName);
    return std::nullopt;
  }
  return fields;
}

}  // namespace settings_detail

void DropAllCachedSettings() {
  for (void (*drop)() : settings_detail::CacheDroppers()) drop();
}
