/*
 * Typed access to the player preferences that notices when a key holds a value of another kind.
 * Such a value is logged and read as the default, so callers always get a usable result. Booleans
 * and counts are built on ReadInt and share its check. The write helpers save at once, while the
 * correction inside ReadCount does not.
 */
#include "profile/ProfilePrefs.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "foundation/core/CustomPlayerPrefs.h"

namespace profile_prefs {
namespace {
// Two reads with different defaults tell a stored value of another kind from a stored number.
bool HoldsOtherKind(std::string_view key) {
  // A stored 7 fails the first comparison, and a stored 0 passes it but fails the second. Only a
  // value that cannot be read as an integer echoes both defaults. HasKey is needed because an
  // absent key echoes them too.
  return CustomPlayerPrefs::HasKey(key) && CustomPlayerPrefs::GetInt(key, 0) == 0 &&
         CustomPlayerPrefs::GetInt(key, 1) == 1;
}
bool HoldsOtherKindThanFloat(std::string_view key) {
  return CustomPlayerPrefs::HasKey(key) && CustomPlayerPrefs::GetFloat(key, 0.0f) == 0.0f &&
         CustomPlayerPrefs::GetFloat(key, 1.0f) == 1.0f;
}
}  // namespace

int ReadInt(std::string_view key, int defaultValue) {
  if (HoldsOtherKind(key)) {
    engine::Log::Error("Profile value '", key, "' is not a whole number; reading ", defaultValue);
    return defaultValue;
  }
  return CustomPlayerPrefs::GetInt(key, defaultValue);
}

float ReadFloat(std::string_view key, float defaultValue) {
  if (HoldsOtherKindThanFloat(key)) {
    // A whole number where a float belongs is still a number: take it.
    if (CustomPlayerPrefs::GetInt(key, 0) == CustomPlayerPrefs::GetInt(key, 1)) {
      // Both integer reads agreed, so the number is really stored: 3 becomes 3.0. Beyond 16777216
      // a float can no longer hold every whole number, so large values may be rounded.
      return static_cast<float>(CustomPlayerPrefs::GetInt(key, 0));
    }
    engine::Log::Error("Profile value '", key, "' is not a number; reading ", defaultValue);
    return defaultValue;
  }
  return CustomPlayerPrefs::GetFloat(key, defaultValue);
}

// Only exactly 1 is true; a stored 2 reads as false.
bool ReadBool(std::string_view key) { return ReadInt(key, CustomPlayerPrefs::FALSE_INT_VALUE) == 1; }

std::optional<int64_t> ReadInt64Text(std::string_view key) {
  const std::string text = CustomPlayerPrefs::GetString(key, "");
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must use up the whole text: "12abc" stops early and is refused, and a number too large
  // for 64 bits sets the error.
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("Profile value '", key, "' is not a 64-bit number: '", text.substr(0, 40), "'");
    return std::nullopt;
  }
  return value;
}

int ReadCount(std::string_view key, int max) {
  const int stored = ReadInt(key, 0);
  // The upper bound must not be below 0, as std::clamp requires ordered limits. With a max of 10,
  // a stored 12 reads as 10 and -3 reads as 0.
  const int count = std::clamp(stored, 0, max);
  if (count != stored) {
    engine::Log::Warning("Profile count '", key, "' holds ", stored, ", outside 0 to ", max, "; reading ",
                         count);
    CustomPlayerPrefs::SetInt(key, count, false);  // said once: the store now holds the bound
  }
  return count;
}

// Clamps on the way in as well, so a negative count is stored as 0.
void WriteCount(std::string_view key, int value) { WriteInt(key, std::clamp(value, 0, kMaxCount)); }

void WriteInt(std::string_view key, int value) { CustomPlayerPrefs::SetInt(key, value, true); }
void WriteFloat(std::string_view key, float value) { CustomPlayerPrefs::SetFloat(key, value, true); }
void WriteBool(std::string_view key, bool value) { CustomPlayerPrefs::SetBool(key, value, true); }
void WriteDateTime(std::string_view key, engine::DateTime value) {
  CustomPlayerPrefs::SetDateTime(key, value, true);
}

}  // namespace profile_prefs
