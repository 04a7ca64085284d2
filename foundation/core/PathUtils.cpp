/*
 * Builds paths by joining strings with "/" and "."; the file system is not consulted. The table,
 * PNG and CAF calls differ only in the extension they pass to GetStreamingAssetsFilePath.
 */
#include "foundation/core/PathUtils.h"

#include "engine/resources/Resources.h"

std::string PathUtils::GetStreamingAssetsPath() { return engine::Resources::StreamingAssetsPath().string(); }

std::string PathUtils::AppendPathComponent(std::string_view str, std::string_view pathComponent) {
  std::string out(str);
  // The separator is added whatever `str` ends with, so pass it without a trailing "/".
  out += '/';
  out += pathComponent;
  return out;
}

std::string PathUtils::AppendPathExtention(std::string_view str, std::string_view pathExtention) {
  std::string out(str);
  out += '.';
  out += pathExtention;
  return out;
}

std::string PathUtils::GetStreamingAssetsFilePath(std::string_view fileName, std::string_view extention,
                                                  std::string_view directory) {
  std::string path = GetStreamingAssetsPath();
  // Empty parts are skipped, so no stray "/" or "." appears. Directory "t", file "a" and extension
  // "csv" give the root followed by "/t/a.csv".
  if (!directory.empty()) path = AppendPathComponent(path, directory);
  path = AppendPathComponent(path, fileName);
  if (!extention.empty()) path = AppendPathExtention(path, extention);
  return path;
}

std::string PathUtils::GetStreamingAssetsTable(std::string_view fileName, std::string_view directory) {
  return GetStreamingAssetsFilePath(fileName, "csv", directory);
}

std::string PathUtils::GetStreamingAssetsPNG(std::string_view fileName, std::string_view directory) {
  return GetStreamingAssetsFilePath(fileName, "png", directory);
}

std::string PathUtils::GetStreamingAssetsCAF(std::string_view fileName, std::string_view directory) {
  return GetStreamingAssetsFilePath(fileName, "caf", directory);
}

std::string PathUtils::RemoveLastPathComponent(std::string_view str) {
  // Also keeps size() - 2 below from wrapping around.
  if (str.size() <= 1) return {};
  // A trailing "/" is not a separator of its own, so the search starts one character earlier.
  size_t slash = str.rfind('/', str.size() - 2);
  // Both "a/b" and "a/b/" give "a". With no separator, or only the leading one as in "/a", the
  // result is empty.
  if (slash == std::string_view::npos || slash == 0) return {};
  return std::string(str.substr(0, slash));
}

std::string PathUtils::ShellString(std::string_view str) {
  std::string out = "\"";
  out += str;
  out += '"';
  return out;
}
