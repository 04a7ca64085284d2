// Terrain settings, chosen by the player's progress: the level range of the height profile and how
// many straight pieces stand between slopes.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/data/Json.h"

struct FloorSettings {
  // Levels beyond this from 0 are refused: each level below a piece is a row of tiles.
  static constexpr int kLevelLimit = 16;

  int winsCount = 0;  // the duels count from which these settings apply
  int maxHeight = 1;
  int minHeight = -1;
  int minStraightParts = 1;  // straight pieces needed before a slope may follow
  int maxStraightParts = 5;  // straight pieces after which a slope must follow

  // The same settings made safe to build from: levels swapped into order and kept within
  // kLevelLimit, straight counts not below 0 and the minimum not above the maximum.
  FloorSettings Sanitized() const;

  // The entry with the largest winsCount not above `wins`; the defaults when none qualifies.
  static FloorSettings ForWins(const std::vector<FloorSettings>& list, int wins);

  // The authored list in a packaged JSON file; the default settings alone when it is missing or
  // holds nothing usable (logged).
  static std::vector<FloorSettings> LoadList(std::string_view resource);

  static const JsonRecordInfo& JsonDescription();
};
