/*
 * Loads borders keyed by sprite name and looks them up, answering with default borders for an
 * unknown name.
 */
#include "foundation/render/vorlSliceBorders.h"

vorlSliceBorders vorlSliceBordersCollector::GetBordersForID(const std::string& name) {
  const auto& map = borders.CachedDictionary();
  auto found = map.find(name);
  return found == map.end() ? vorlSliceBorders{} : found->second;
}

void vorlSliceBordersCollector::ReadFields(const SettingsFields& fields) {
  for (const SettingsFields& pair : fields.Objects("borders")) {
    vorlSliceBordersPair entry;
    // An entry with no readable key is skipped; one without pairValue is kept with 0.4 on every
    // side.
    if (!pair.Read("pairKey", entry.pairKey)) continue;
    if (auto value = pair.Object("pairValue")) {
      value->Read("borderTop", entry.pairValue.borderTop);
      value->Read("borderBottom", entry.pairValue.borderBottom);
      value->Read("borderLeft", entry.pairValue.borderLeft);
      value->Read("borderRight", entry.pairValue.borderRight);
    }
    borders.pairData.push_back(std::move(entry));
  }
}
