/*
 * Derives the resources and streaming-assets paths from one project path, which comes from the
 * constructor, stored data or GUIDMapper. asset() loads by the resources path. Derived paths are
 * cached in fields that are also part of the JSON record, so changing fullPath later does not
 * refresh them.
 */
#include "foundation/render/AssetLink.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "foundation/core/PathUtils.h"

AssetLink::AssetLink(std::string_view path)
    : name(std::filesystem::path(std::string(path)).stem().string()), fullPath(path) {}

const std::string& AssetLink::FullPath() {
  // An unknown identifier leaves fullPath empty, so the next call looks it up, and logs, again.
  if (fullPath.empty()) fullPath = GUIDMapper::GUIDToAssetPath(assetGUID);
  return fullPath;
}

const std::string& AssetLink::ResourcePath() {
  if (!resourcePath.empty()) return resourcePath;
  const std::string& full = FullPath();
  size_t folder = full.find(RESOURCE_FOLDER);
  // Returns the still empty field, since the result is a reference and must not refer to a local.
  if (folder == std::string::npos) return resourcePath;
  size_t start = folder + RESOURCE_FOLDER.size();
  size_t dot = full.rfind('.');
  // A path whose last full stop lies before the folder's end has no extension to cut.
  size_t end = (dot == std::string::npos || dot < start) ? full.size() : dot;
  // For "Assets/Resources/Sounds/hit.wav" the folder is found at 7, start is 17 and the dot is at
  // 27, so 10 characters remain: "Sounds/hit".
  resourcePath = full.substr(start, end - start);
  return resourcePath;
}

const std::string& AssetLink::StreamingAssetPath() {
  if (!streamingAssetPath.empty()) return streamingAssetPath;
  std::string relative = StreamingAssetPathRelative();
  if (relative.empty()) return streamingAssetPath;
  streamingAssetPath = PathUtils::AppendPathComponent(PathUtils::GetStreamingAssetsPath(), relative);
  return streamingAssetPath;
}

std::string AssetLink::StreamingAssetPathRelative() {
  const std::string& full = FullPath();
  size_t folder = full.find(STREAMING_ASSETS_FOLDER);
  if (folder == std::string::npos) return {};
  // The extension stays, unlike in ResourcePath: "Assets/StreamingAssets/Video/intro.mp4" gives
  // "Video/intro.mp4".
  return full.substr(folder + STREAMING_ASSETS_FOLDER.size());
}

AssetObject AssetLink::asset() {
  const std::string& path = ResourcePath();
  if (path.empty()) return {};
  // Nothing is kept here; each call asks ResourceLoaders again, with the kind that type() reports.
  return ResourceLoaders::Load(path, type());
}

const JsonRecordInfo& AssetLink::JsonDescription() {
  // Built on the first call and shared by later ones, so the returned reference stays valid.
  static const JsonRecordInfo info = JsonRecord<AssetLink>("AssetLink")
                                         .Field("name", &AssetLink::name)
                                         .Field("assetGUID", &AssetLink::assetGUID)
                                         .Field("fullPath", &AssetLink::fullPath)
                                         .Field("resourcePath", &AssetLink::resourcePath)
                                         .Field("streamingAssetPath", &AssetLink::streamingAssetPath)
                                         .Build();
  return info;
}

std::string GUIDMapper::GUIDToAssetPath(const std::string& guid) {
  // find is used because operator[] would add an empty entry for an unknown identifier.
  auto found = guidMap.find(guid);
  if (found != guidMap.end()) return found->second;
  engine::Log::Error("can't find path for Guid : ", guid);
  return {};
}
