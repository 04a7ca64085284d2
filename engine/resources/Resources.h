// Packaged content: the resources folder (content/resources) and the streaming-assets folder
// (content/streaming). Paths are relative to those folders; a path that would leave them is
// refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // content/: $THROWDOWN_CONTENT, else next to the executable, else the source tree's.
  static const std::filesystem::path& ContentRoot();
  static void SetContentRoot(std::filesystem::path root);  // tests

  static std::filesystem::path ResourcesPath();  // content/resources
  static std::filesystem::path StreamingAssetsPath();  // content/streaming

  // A packaged resource by path with or without its extension ("corvanta/templates/Fontdata").
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
  static std::optional<std::filesystem::path> Locate(std::string_view path);
  static bool Exists(std::string_view path) { return Locate(path).has_value(); }

  // Files of the streaming-assets folder, by exact relative path.
  static std::optional<std::string> ReadStreamingText(std::string_view relativePath);
  static std::optional<std::vector<std::uint8_t>> ReadStreamingBytes(std::string_view relativePath);
  static bool StreamingExists(std::string_view relativePath);
  static bool WriteStreamingText(std::string_view relativePath, std::string_view text);

  // A path inside `base`, or nothing when `relative` is absolute or climbs out.
  static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& base, std::string_view relative);

  // A regular file of at most kMaxFileBytes; anything else is nothing (logged unless missing).
  static constexpr size_t kMaxFileBytes = 64u << 20;
  static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file);
  // The same with the bound of the file's kind (a text table, a sound clip).
  static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file,
                                                           size_t maxBytes);
  // A lookup by stem reads at most this many names of a folder (a packaged folder holds a few dozen).
  static constexpr size_t kMaxFolderEntries = 100000;
};

}  // namespace engine
