// The one door to the preferences store for typed values. Nothing is cached: every get reads the
// store and every set writes it; a write reaches the disk at the next save (an explicit Save, a
// set with saveImmediately, DeleteKey or DeleteAll).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

class CustomPlayerPrefs {
 public:
  static constexpr int DEFAULT_INT_VALUE = 0;
  static constexpr float DEFAULT_FLOAT_VALUE = 0.0f;
  static constexpr int TRUE_INT_VALUE = 1;
  static constexpr int FALSE_INT_VALUE = 0;
  static inline std::string DefaultStringValue;

  static void SetBool(std::string_view key, bool value, bool saveImmediately = false);
  static void SetInt(std::string_view key, int value, bool saveImmediately = false);
  static void SetFloat(std::string_view key, float value, bool saveImmediately = false);
  static void SetString(std::string_view key, std::string_view value, bool saveImmediately = false);
  // Stored as the decimal text of DateTime::ToBinary.
  static void SetDateTime(std::string_view key, engine::DateTime value, bool saveImmediately = false);

  // True only when the stored integer is exactly 1.
  static bool GetBool(std::string_view key);
  static int GetInt(std::string_view key);
  static int GetInt(std::string_view key, int defaultValue);
  static float GetFloat(std::string_view key);
  static float GetFloat(std::string_view key, float defaultValue);
  static std::string GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  // The default when the key is missing or empty, or (logged) when its text is no encoded date.
  static engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);  // always saves
  static void DeleteAll();                      // always saves
  static void Save();
};
