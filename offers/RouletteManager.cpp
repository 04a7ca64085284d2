#include "offers/RouletteManager.h"

#include <algorithm>

#include "foundation/core/CustomPlayerPrefs.h"

int RouletteManager::KeysCount() { return std::max(0, CustomPlayerPrefs::GetInt(kKeysCountKey, 0)); }

void RouletteManager::set_KeysCount(int value) {
  CustomPlayerPrefs::SetInt(kKeysCountKey, std::max(0, value), true);
}
