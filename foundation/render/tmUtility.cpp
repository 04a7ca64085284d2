/*
 * Rewrites asset names between platforms by removing and adding the postfixes configured in
 * tmSettings, and makes link paths and random identifiers.
 */
#include "foundation/render/tmUtility.h"

#include <random>

#include "foundation/render/tmSettings.h"
#include "foundation/render/tmTextureCollection.h"

std::string tmUtility::PlatformlessPath(const std::string& name) {
  std::string result = name;
  for (const tmPlatform& p : tmSettings::Instance()->texturePlatforms) {
    // An empty postfix matches everywhere and erases nothing, so the inner loop would never end.
    if (p.postfix.empty()) continue;
    // The search resumes where the text was cut, so "ui@2x@2x" loses both postfixes.
    for (std::size_t at = result.find(p.postfix); at != std::string::npos; at = result.find(p.postfix, at)) {
      result.erase(at, p.postfix.size());
    }
  }
  return result;
}

std::string tmUtility::PathForPlatform(const std::string& path, const tmPlatform& platform) {
  if (path.empty()) return path;
  const std::size_t slash = path.find_last_of('/');
  std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string extension;
  // Only the file part is searched, so a dot in a directory name is not taken for an extension.
  if (const std::size_t dot = file.find_last_of('.'); dot != std::string::npos) {
    extension = file.substr(dot);
    file.erase(dot);
  }
  if (!directory.empty()) directory += "/";
  return directory + PlatformlessPath(file) + platform.postfix + extension;
}

std::shared_ptr<tmResourceCollectionLink> tmUtility::ResourceLinkByGUID(const std::string& guid) {
  return tmResourceCollectionLink::Load(tmSettings::ResourceFolder + tmSettings::ResourceLinkPrefix + guid);
}

std::string tmUtility::NewGUID() {
  static std::mt19937_64 generator{std::random_device{}()};
  static const char* digits = "0123456789abcdef";
  std::string out(32, '0');
  for (char& c : out) c = digits[generator() & 15u];
  return out;
}
