// A packaged resource referred to by its project path (Assets/Resources/Sounds/hit.wav), with the
// resources-folder and streaming-assets paths worked out from it once and cached.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/data/Json.h"
#include "foundation/render/Asset.h"

class AssetLink : public Asset {
 public:
  static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
  static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

  std::string name;                // file name without extension
  std::string assetGUID;           // the editor's identifier
  std::string fullPath;            // project path; resolved from assetGUID when empty
  std::string resourcePath;        // cached
  std::string streamingAssetPath;  // cached

  AssetLink() = default;
  explicit AssetLink(const AssetObject& object) { SetAsset(object); }
  explicit AssetLink(std::string_view path);

  const std::string& FullPath();
  // "Assets/Resources/Sounds/hit.wav" -> "Sounds/hit"; empty without "Resources/" in the path.
  const std::string& ResourcePath();
  // The absolute path in the streaming-assets folder; empty without "StreamingAssets/".
  const std::string& StreamingAssetPath();
  std::string StreamingAssetPathRelative();

  AssetObject asset() override;
  // The editor fills the link from an object; at run time nothing changes.
  virtual void SetAsset(const AssetObject& /*object*/) {}

  static const JsonRecordInfo& JsonDescription();
};

// Asset identifiers to project paths. Only the editor fills the map.
class GUIDMapper {
 public:
  static constexpr int GUID_LENGTH = 32;
  static inline std::map<std::string, std::string> guidMap;
  static inline bool isParse = false;

  // The mapped path; empty (logged) when the identifier is unknown.
  static std::string GUIDToAssetPath(const std::string& guid);
  static void RuntimeInitialize() {}
};
