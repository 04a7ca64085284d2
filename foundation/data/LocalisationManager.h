// The single-language text table: key -> text from a CSV text asset (first column the key, second
// the text). Labels pass their text through LocalizedStringOrSource, so callers may set keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class LocalisationManager {
 public:
  // The live manager registers itself; the text mesh finds it through InstanceIfExist.
  LocalisationManager();
  ~LocalisationManager();
  LocalisationManager(const LocalisationManager&) = delete;
  LocalisationManager& operator=(const LocalisationManager&) = delete;

  static LocalisationManager* InstanceIfExist() { return instance_; }

  // The table's text asset. Until resources are wired it comes from a string or a file.
  std::optional<std::string> keysFile;
  bool LoadKeysFile(const std::string& path);  // false (logged) when the file cannot be read
  // The shipped tables are a few KB; a larger file is refused unread.
  static constexpr size_t kMaxTableBytes = 4u << 20;

  // Built from keysFile on first use and never refreshed.
  const std::unordered_map<std::string, std::string>& AllTexts();
  // The text for the key; the key itself when the table has none.
  std::string GetTextByKey(const std::string& key);
  // `source` unchanged when no manager exists, else its text from the table.
  static std::string LocalizedStringOrSource(const std::string& source);

 private:
  static LocalisationManager* instance_;
  std::optional<std::unordered_map<std::string, std::string>> internal_allTexts;
};
