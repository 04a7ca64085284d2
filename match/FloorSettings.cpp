/*
 * Loads terrain settings, picks the entry for a number of wins and bounds the values for building.
 * Loading does not apply the level and straight-count bounds; the user of an entry calls Sanitized
 * for that.
 */
#include "match/FloorSettings.h"

#include <algorithm>

#include "engine/resources/Resources.h"

FloorSettings FloorSettings::Sanitized() const {
  FloorSettings s = *this;
  // Swapped before clamping, so a minimum of 20 and a maximum of -3 become -3 and 16.
  if (s.minHeight > s.maxHeight) std::swap(s.minHeight, s.maxHeight);
  s.minHeight = std::clamp(s.minHeight, -kLevelLimit, kLevelLimit);
  s.maxHeight = std::clamp(s.maxHeight, -kLevelLimit, kLevelLimit);
  s.minStraightParts = std::max(0, s.minStraightParts);
  // Compared with the corrected minimum: 4 and 2 become 4 and 4.
  s.maxStraightParts = std::max(s.minStraightParts, s.maxStraightParts);
  return s;
}

FloorSettings FloorSettings::ForWins(const std::vector<FloorSettings>& list, int wins) {
  const FloorSettings* best = nullptr;
  for (const FloorSettings& s : list) {
    // The list may be in any order: with entries at 0, 10 and 5, 7 wins pick 5. Of equal entries
    // the first stays.
    if (s.winsCount <= wins && (!best || s.winsCount > best->winsCount)) best = &s;
  }
  return best ? *best : FloorSettings{};
}

const JsonRecordInfo& FloorSettings::JsonDescription() {
  using F = FloorSettings;
  static const JsonRecordInfo info = JsonRecord<F>("FloorSettings")
                                         .Field("winsCount", &F::winsCount, JsonFieldOptions::AtLeast(0))
                                         .Field("maxHeight", &F::maxHeight)
                                         .Field("minHeight", &F::minHeight)
                                         .Field("minStraightParts", &F::minStraightParts)
                                         .Field("maxStraightParts", &F::maxStraightParts)
                                         .Build();
  return info;
}

std::vector<FloorSettings> FloorSettings::LoadList(std::string_view resource) {
  std::vector<FloorSettings> list;
  if (std::optional<std::string> text = engine::Resources::LoadText(resource)) {
    Json::ReadContent(*text, list, resource);
  } else {
    engine::Log::Error("FloorSettings: no floor settings file ", resource);
  }
  if (list.empty()) list.push_back(FloorSettings{});
  return list;
}
