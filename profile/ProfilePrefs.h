// Checked reads of the profile's stored numbers. The store answers a value of another kind (a word
// where a number belongs, left by a damaged file or an older build) with the default; these reads
// say so in the log, so a broken profile value is visible instead of silently zero. Writes go
// through CustomPlayerPrefs with an immediate save.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"

namespace profile_prefs {

int ReadInt(std::string_view key, int defaultValue = 0);
float ReadFloat(std::string_view key, float defaultValue = 0.0f);
bool ReadBool(std::string_view key);
// A signed 64-bit integer kept as decimal text; nullopt when missing or empty, nullopt (logged)
// when the text is no such number.
std::optional<int64_t> ReadInt64Text(std::string_view key);

// A stored counter (wins, matches, sessions, coins...): whole numbers from 0 to kMaxCount. The bound
// leaves room for the game's sums and increments of counters, which never overflow. A stored count
// out of range (a damaged or edited file) is read as the nearest bound, with one logged warning: the
// store then holds the bound, which the next save keeps.
inline constexpr int kMaxCount = 1073741823;  // 2^30 - 1: two counts add up without overflow
int ReadCount(std::string_view key, int max = kMaxCount);
// Writes the count held within [0, kMaxCount], with an immediate save.
void WriteCount(std::string_view key, int value);

void WriteInt(std::string_view key, int value);
void WriteFloat(std::string_view key, float value);
void WriteBool(std::string_view key, bool value);
void WriteDateTime(std::string_view key, engine::DateTime value);

}  // namespace profile_prefs
