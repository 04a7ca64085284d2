// Paths of files in the streaming-assets folder and small path-text helpers.
#pragma once

#include <string>
#include <string_view>

class PathUtils {
 public:
  static std::string GetStreamingAssetsPath();
  static std::string GetDataRoot() { return GetStreamingAssetsPath(); }

  static std::string AppendPathComponent(std::string_view str, std::string_view pathComponent);
  static std::string AppendPathExtention(std::string_view str, std::string_view pathExtention);

  // folder[/directory]/fileName[.extention]
  static std::string GetStreamingAssetsFilePath(std::string_view fileName, std::string_view extention,
                                                std::string_view directory = {});
  static std::string GetStreamingAssetsTable(std::string_view fileName, std::string_view directory = {});
  static std::string GetStreamingAssetsPNG(std::string_view fileName, std::string_view directory = {});
  static std::string GetStreamingAssetsCAF(std::string_view fileName, std::string_view directory = {});

  // "a/b/c" -> "a/b", "a/b/" -> "a"; empty for one character or when only a leading "/" is left.
  static std::string RemoveLastPathComponent(std::string_view str);
  static std::string ShellString(std::string_view str);
};
