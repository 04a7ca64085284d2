// The key/value preferences store: int, float and string values kept in one file in the user's
// data folder. Saving is atomic (temporary file, flush, rename), so a crash never leaves half a
// profile behind; a corrupt file is reported, kept aside for inspection, and the store starts empty.
// A file that can't be read is left alone and this run never saves over it. While a store has
// loaded its file it holds a lock beside it, so a second copy of the game on the same profile
// runs read-only instead of racing the first one's saves.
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
  ~PreferencesStore();
  PreferencesStore(PreferencesStore&& other) noexcept;
  PreferencesStore& operator=(PreferencesStore&& other) noexcept;
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // A profile is a few KB; these are far above it and keep a hostile file from eating memory.
  static constexpr size_t kMaxFileBytes = 4u << 20;
  static constexpr size_t kMaxKeys = 20000;

  // False when the file was corrupt (kept aside; the store is then empty) or could not be read
  // (left alone; the store is empty and read-only). A file another copy of the game holds is read,
  // and the store is read-only.
  bool Load();
  // False when writing failed (the previous file is then untouched) or the store is read-only.
  bool Save();
  // Set by Load when saving could destroy data: another copy holds the profile, or the file could
  // not be read. Save then writes nothing.
  bool readOnly() const { return lockedOut_ || unreadable_; }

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
  bool Lock();  // true when this store holds the profile's lock
  bool Reject(const std::string& why);
  void RemoveStaleTemporaries() const;

  std::filesystem::path file_;
  std::unordered_map<std::string, Value> values_;
  bool dirty_ = false;
  int lockFd_ = -1;
  bool lockedOut_ = false;   // another copy of the game holds the lock
  bool unreadable_ = false;  // the file is there but could not be read
  bool notSavedReported_ = false;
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
