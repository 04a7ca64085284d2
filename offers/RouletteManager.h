// The chest roulette: the chest keys the player holds, the weight tables and the draw of a
// chest's reward.
#pragma once

#include <string_view>

#include "foundation/core/SceneSingleton.h"

class RouletteManager : public SceneSingleton<RouletteManager> {
 public:
  static constexpr std::string_view kKeysCountKey = "Number_keys";

  // The chest keys held (stored).
  static int KeysCount();
  static void set_KeysCount(int value);
};
