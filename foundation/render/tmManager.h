// The atlas manager: platform collections by id, one material copy per source material and atlas
// pair, meshes with their uvs moved into the atlas, and the list of renderers waiting for a rebuild.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/render/tmTextureCollection.h"

class tmTextureRenderBase;

class tmManager : public SceneSingleton<tmManager> {
 public:
  // Resolved collections by platform path; they live until Clear.
  std::map<std::string, std::shared_ptr<tmTextureCollectionPlatform>> collectionMap;
  std::map<std::string, std::shared_ptr<engine::Material>> materialMap;
  // Shared materials that show a collection's atlas as main texture or as lightmap.
  std::map<const tmTextureCollectionPlatform*, std::vector<std::weak_ptr<engine::Material>>> mainTextureMap;
  std::map<const tmTextureCollectionPlatform*, std::vector<std::weak_ptr<engine::Material>>> lightmapMap;
  // Remapped meshes by key, held weakly.
  std::map<std::string, std::weak_ptr<engine::Mesh>> meshMap;
  // Source meshes changed in place, with the textures they were remapped for.
  std::map<const engine::Mesh*, std::string> destroyedMeshes;
  // Source meshes that are copied rather than changed in place.
  std::set<const engine::Mesh*> keepImMemoryMeshes;

  std::shared_ptr<tmTextureCollectionPlatform> GetMainTexPlatformCollection(
      const std::string& collectionGuid);
  std::shared_ptr<tmTextureCollectionPlatform> GetLightmapPlatformCollection(
      const std::string& collectionGuid);
  // The given platform first, then every configured one; logs when none has it.
  std::shared_ptr<tmTextureCollectionPlatform> GetPlatformCollectionWithFallback(
      const std::string& collectionGuid, const tmPlatform& platform);
  std::shared_ptr<tmTextureCollectionPlatform> GetPlatformCollection(const std::string& collectionGuid,
                                                                     const tmPlatform& platform);

  void MeshInstance(const std::shared_ptr<engine::Mesh>& source, std::shared_ptr<engine::Mesh>& sharedMesh,
                    const tmTextureDefenition* main, const tmTextureDefenition* lightmap,
                    bool makeNoLongerReadable);
  static void RemapUV(engine::Mesh& mesh, const tmTextureDefenition* main,
                      const tmTextureDefenition* lightmap);
  // True when a new copy was made.
  bool GetSharedMaterial(const std::shared_ptr<engine::Material>& source,
                         const std::shared_ptr<tmTextureCollectionPlatform>& main,
                         const std::shared_ptr<tmTextureCollectionPlatform>& lightmap,
                         const std::string& hashKey, std::shared_ptr<engine::Material>& copy);

  void TextureLoadedForCollection(const tmTextureCollectionPlatform& collection);
  void TextureWillUnloadForCollection(const tmTextureCollectionPlatform& collection);

  void RegisterModifiedRender(tmTextureRenderBase* render);
  void Flush();
  void Flush(const std::vector<tmTextureRenderBase*>& renders);
  bool hasNew() const { return hasNew_; }

  void Clear();
  void ClearMaterials();

  // The number a source object is known by in keys.
  static std::uintptr_t HashCode(const void* object) { return reinterpret_cast<std::uintptr_t>(object); }

 private:
  std::vector<engine::Ref<tmTextureRenderBase>> modifiedRenders_;
  bool hasNew_ = false;
  // Uvs of meshes remapped in place, as they were authored, so a second texture can start from them.
  std::map<const engine::Mesh*, std::pair<std::vector<engine::Vector2>, std::vector<engine::Vector2>>>
      originalUVs_;
};
