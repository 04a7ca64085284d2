// Texture collections: where each source texture lies inside an atlas, and per platform the atlas
// image itself, loaded while renderers hold it.
//
// A collection is packaged as a resource link,
// content/resources/tmResources/tm<collectionGuid><postfix>.json:
//   {"collection": {
//      "collectionGuid": "ui", "assetGuid": "...", "platform": "iPhone",
//      "atlasAssetGUID": "...", "assetPath": "ui@2x.png", "useStreamingAssets": true,
//      "forcedScale": 1, "importSettings": {"border": 0, "generateMipMaps": false, "format": "RGBA32"},
//      "textureDefenitions": [{"textureName": "button", "textureGuid": "b1", "assetGuid": "...",
//                              "uv": [x, y, w, h], "offset": [x, y, w, h]}]}}
// "platform" names a configured platform; "format" is one of RGBA32, RGB24, RGB565, Alpha8. With
// "useStreamingAssets" the atlas is read from content/streaming/tmAtlases/<assetPath>, else from
// the packaged resources at <assetPath> (no extension).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "foundation/render/tmSettings.h"

class SettingsFields;
class tmTextureRenderBase;

class tmTextureDefenition {
 public:
  std::string textureName;
  std::string textureGuid;
  std::string assetGuid;
  std::uint64_t originalTimestamp = 0;
  std::uint64_t platformTimestamp = 0;
  engine::Rect uv;
  engine::Rect offset;

  // `uv` corrected by `offset` (centres and sizes added).
  engine::Rect CorrectedUV() const;
};

class tmAtlasImportSettings {
 public:
  int border = 0;
  bool generateMipMaps = false;
  engine::TextureFormat format = engine::TextureFormat::RGBA32;
};

class tmTextureCollectionBase {
 public:
  virtual ~tmTextureCollectionBase() = default;

  std::vector<tmTextureDefenition> textureDefenitions;
  std::string assetGuid;
  std::string collectionGuid;
  tmAtlasImportSettings importSettings;
  float forcedScale = 1;
  bool useStreamingAssets = false;
  std::string name;

  const tmTextureDefenition* GetTextureDefenitionByID(const std::string& id) const;
  const tmTextureDefenition* GetTextureDefenitionByName(const std::string& textureName) const;
};

class tmTextureCollectionPlatform : public tmTextureCollectionBase,
                                    public std::enable_shared_from_this<tmTextureCollectionPlatform> {
 public:
  ~tmTextureCollectionPlatform() override;

  tmPlatform platform;
  std::string atlasAssetGUID;
  std::string assetPath;
  std::shared_ptr<engine::Texture> atlas;
  engine::RoutineHandle unloading;
  std::set<const tmTextureRenderBase*> renderRefs;
  static inline int CollectionWaitingForLoadCount = 0;

  // Counted once per renderer.
  void Add(const tmTextureRenderBase* render);
  void Remove(const tmTextureRenderBase* render);

  int RetainCount() const { return retainCount_; }
  void set_RetainCount(int value);
  void LoadTexture();
  void UnloadTexture();
  const std::shared_ptr<engine::Texture>& Atlas() const { return atlas; }
  const std::string& AssetPath() const { return assetPath; }
  const std::string& AtlasAssetGUID() const { return atlasAssetGUID; }
  // The path and source the atlas is (or would be) loaded from.
  std::string TexturePath() const;

  // Reads the "collection" object of a link file; null (logged) when it is unusable.
  static std::shared_ptr<tmTextureCollectionPlatform> FromFields(const SettingsFields& fields);

 private:
  void OnAtlasArrived(std::shared_ptr<engine::Texture> texture);
  void FinishUnload();

  int retainCount_ = 0;
  bool waiting_ = false;    // a load was asked for and has not answered
  std::string loadedPath_;  // where the current atlas came from
};

// collection + renderer and collection - renderer; a missing collection is ignored.
inline void operator+(const std::shared_ptr<tmTextureCollectionPlatform>& c, const tmTextureRenderBase* r) {
  if (c) c->Add(r);
}
inline void operator-(const std::shared_ptr<tmTextureCollectionPlatform>& c, const tmTextureRenderBase* r) {
  if (c) c->Remove(r);
}

// The authoring side of a collection: which platform collections were built from it.
class tmTextureCollectionPlatformRef {
 public:
  std::string collectionName;
  std::string collectionGuid;
  std::string assetnGuid;
  tmPlatform platform;
};

class tmTextureCollection : public tmTextureCollectionBase {
 public:
  std::vector<tmTextureCollectionPlatformRef> platforms;
};

// The packaged resource that carries one platform collection.
class tmResourceCollectionLink {
 public:
  std::shared_ptr<tmTextureCollectionPlatform> collection;

  // The link at resources `path` (".json" added); null when absent or unreadable (logged).
  static std::shared_ptr<tmResourceCollectionLink> Load(const std::string& path);
};
