/*
 * Typed access on top of PlayerPrefs. Booleans go through the integer calls and date-times through
 * the string calls, so those types share the storage and the save step of the calls beneath them.
 * Setters write to the store first and save only when asked; the deleting calls save every time.
 * Reading a date-time checks the text in stages and falls back to the caller's default.
 */
#include "foundation/core/CustomPlayerPrefs.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"

using engine::PlayerPrefs;

namespace {
// A stored value quoted in the log: a damaged profile can hold megabytes in one value.
std::string_view LogPrefix(std::string_view text) {
  constexpr size_t kMax = 40;
  return text.size() <= kMax ? text : text.substr(0, kMax);
}

// Called after the write, so that the save includes the new value.
void SaveIf(bool saveImmediately) {
  if (saveImmediately) CustomPlayerPrefs::Save();
}
}  // namespace

void CustomPlayerPrefs::SetBool(std::string_view key, bool value, bool saveImmediately) {
  SetInt(key, value ? TRUE_INT_VALUE : FALSE_INT_VALUE, saveImmediately);
}

void CustomPlayerPrefs::SetInt(std::string_view key, int value, bool saveImmediately) {
  PlayerPrefs::SetInt(key, value);
  SaveIf(saveImmediately);
}

void CustomPlayerPrefs::SetFloat(std::string_view key, float value, bool saveImmediately) {
  PlayerPrefs::SetFloat(key, value);
  SaveIf(saveImmediately);
}

void CustomPlayerPrefs::SetString(std::string_view key, std::string_view value, bool saveImmediately) {
  PlayerPrefs::SetString(key, value);
  SaveIf(saveImmediately);
}

void CustomPlayerPrefs::SetDateTime(std::string_view key, engine::DateTime value, bool saveImmediately) {
  // Kept as text because the 64-bit number would not fit the store's int.
  SetString(key, std::to_string(value.ToBinary()), saveImmediately);
}

// A missing key reads as 0 and so as false.
bool CustomPlayerPrefs::GetBool(std::string_view key) { return GetInt(key) == TRUE_INT_VALUE; }

int CustomPlayerPrefs::GetInt(std::string_view key) { return GetInt(key, DEFAULT_INT_VALUE); }
int CustomPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue);
}

float CustomPlayerPrefs::GetFloat(std::string_view key) { return GetFloat(key, DEFAULT_FLOAT_VALUE); }
float CustomPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return PlayerPrefs::GetFloat(key, defaultValue);
}

std::string CustomPlayerPrefs::GetString(std::string_view key) { return GetString(key, DefaultStringValue); }
std::string CustomPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return PlayerPrefs::GetString(key, defaultValue);
}

engine::DateTime CustomPlayerPrefs::GetDateTime(std::string_view key, engine::DateTime defaultValue) {
  // The empty default makes a missing key and an empty value look alike; both return the default
  // without a log line.
  const std::string text = GetString(key, "");
  if (text.empty()) return defaultValue;
  std::int64_t binary = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  // from_chars stops at the first character that does not fit, so "123abc" parses as 123 with
  // `end` at the "a"; comparing `end` refuses such text. Numbers too large for 64 bits are caught
  // by `error`.
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error(
        "Preference '", key, "' holds no date-time: '", LogPrefix(text),
        text.size() > LogPrefix(text).size() ? "...' (" + std::to_string(text.size()) + " characters)" : "'",
        "; using the default");
    return defaultValue;
  }
  // A well-formed number can still encode no valid date, which comes back as an empty optional.
  std::optional<engine::DateTime> value = engine::DateTime::FromBinary(binary);
  if (!value) {
    engine::Log::Error("Preference '", key, "' holds a date-time out of range: ", LogPrefix(text),
                       "; using the default");
    return defaultValue;
  }
  return *value;
}

bool CustomPlayerPrefs::HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }

void CustomPlayerPrefs::DeleteKey(std::string_view key) {
  PlayerPrefs::DeleteKey(key);
  // Saved at once, so the deletion does not wait for a later save.
  Save();
}

void CustomPlayerPrefs::DeleteAll() {
  PlayerPrefs::DeleteAll();
  Save();
}

void CustomPlayerPrefs::Save() {
  // A failed save is only logged; callers get no result to check.
  if (!PlayerPrefs::Save()) engine::Log::Error("The preferences could not be saved");
}
