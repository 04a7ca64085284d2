// The key/value preferences store: int, float and string values kept in one file in the user's
// data folder. Saving is atomic (temporary file, flush, rename), so a crash never leaves half a
// profile behind; a corrupt file is reported, kept aside for inspection, and the store starts empty.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class PreferencesStore {
 public:
  // A store backed by `file`; nothing is read until Load.
  explicit PreferencesStore(std::filesystem::path file);
  // A store that lives in memory only (Save does nothing).
  PreferencesStore();

  bool Load();  // false when the file was corrupt (the store is then empty)
  bool Save();  // false when writing failed; the previous file is then untouched

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }
  size_t size() const { return values_.size(); }

  // The default location: $THROWDOWN_DATA_DIR, else $XDG_DATA_HOME/throwdown, else
  // ~/.local/share/throwdown; the file is "prefs.json" in it.
  static std::filesystem::path DefaultFile();

 private:
  using Value = std::variant<int, float, std::string>;
  std::filesystem::path file_;
  std::unordered_map<std::string, Value> values_;
  bool dirty_ = false;
};

// The game-wide store, reached like the engine's static preferences API.
class PlayerPrefs {
 public:
  static PreferencesStore& Store();
  // Replaces the store (tests point it at a temporary file or memory).
  static void Use(PreferencesStore store);

  static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }
};

}  // namespace engine
