/*
 * Resolves atlas collections by guid and platform, and prepares the meshes and materials that draw
 * from them. Results are cached by key, so renderers with the same source and textures share one
 * mesh and one material copy. Collections call back when their atlas arrives or is about to go,
 * and the shared materials are updated in place. Renderers that changed wait in a list until a
 * Flush rebuilds them.
 */
#include "foundation/render/tmManager.h"

#include "engine/core/Log.h"
#include "foundation/render/tmTextureRender.h"
#include "foundation/render/tmUtility.h"

std::shared_ptr<tmTextureCollectionPlatform> tmManager::GetMainTexPlatformCollection(
    const std::string& guid) {
  return GetPlatformCollectionWithFallback(guid, tmSettings::Instance()->CurrentPlatform());
}

std::shared_ptr<tmTextureCollectionPlatform> tmManager::GetLightmapPlatformCollection(
    const std::string& guid) {
  return GetPlatformCollectionWithFallback(guid, tmSettings::Instance()->LightmapPlatform());
}

// The preferred platform may be tried twice, which costs little. The fallback can return an atlas
// of another scale, so callers must not assume that the result belongs to the platform they asked
// for.
std::shared_ptr<tmTextureCollectionPlatform> tmManager::GetPlatformCollectionWithFallback(
    const std::string& guid, const tmPlatform& platform) {
  if (auto c = GetPlatformCollection(guid, platform)) return c;
  for (const tmPlatform& p : tmSettings::Instance()->texturePlatforms) {
    if (auto c = GetPlatformCollection(guid, p)) return c;
  }
  engine::Log::Error("Texture collection not found: ", guid);
  return nullptr;
}

std::shared_ptr<tmTextureCollectionPlatform> tmManager::GetPlatformCollection(const std::string& guid,
                                                                              const tmPlatform& platform) {
  const std::string key = tmUtility::PathForPlatform(guid, platform);
  // An empty path means no link for this pair and is not logged, because the fallback search
  // expects misses. Misses are not cached either, so a later call looks again; only a found
  // collection is stored, and all callers then share that object and its retain count.
  if (key.empty()) return nullptr;
  if (auto it = collectionMap.find(key); it != collectionMap.end()) return it->second;
  std::shared_ptr<tmResourceCollectionLink> link = tmUtility::ResourceLinkByGUID(key);
  if (!link || !link->collection) return nullptr;
  collectionMap[key] = link->collection;
  return link->collection;
}

// Gives the caller a mesh whose uvs fit the given textures. The first use of a source normally
// changes that mesh itself and saves a copy; a source listed in keepImMemoryMeshes, or one already
// changed for another texture, is copied. When source or main is null, the shared argument is left
// as it was.
void tmManager::MeshInstance(const std::shared_ptr<engine::Mesh>& source,
                             std::shared_ptr<engine::Mesh>& shared, const tmTextureDefenition* main,
                             const tmTextureDefenition* lightmap, bool makeNoLongerReadable) {
  if (!source || !main) return;
  // The key joins the source address with the texture guids, so the same mesh on two textures
  // gives two entries, while a repeated request finds the first result. That matters because
  // remapping an already remapped mesh would shrink its uvs a second time.
  const std::string key = "mesh" + std::to_string(HashCode(source.get())) + main->textureGuid +
                          (lightmap ? lightmap->textureGuid : std::string());
  const std::string text = main->textureName + (lightmap ? lightmap->textureName : std::string());

  if (auto it = meshMap.find(key); it != meshMap.end()) {
    if (auto alive = it->second.lock()) {
      shared = alive;
      return;
    }
    meshMap.erase(it);
    destroyedMeshes.erase(source.get());
  }
  bool copy = keepImMemoryMeshes.contains(source.get());
  if (auto recorded = destroyedMeshes.find(source.get()); recorded != destroyedMeshes.end()) {
    if (engine::Engine::CurrentOrNull()) {
      engine::Log::Error("duplicate : ", source->name, "  ", text, " vs ", recorded->second);
    }
    // Its uvs already point into another texture: start a copy from the authored uvs instead.
    copy = true;
  }
  if (!source->isReadable) engine::Log::Error("NOT READABLE = ", source->name);

  if (copy) {
    shared = std::make_shared<engine::Mesh>(*source);
    // The source may hold remapped uvs by now, so the copy takes the saved ones. A source kept in
    // memory and never changed has no saved entry, and its own uvs are still the authored ones.
    if (auto original = originalUVs_.find(source.get()); original != originalUVs_.end()) {
      shared->uv = original->second.first;
      shared->uv2 = original->second.second;
    }
  } else {
    // The uvs are saved before RemapUV overwrites them in the same mesh; afterwards the authored
    // values could not be read from it.
    originalUVs_[source.get()] = {source->uv, source->uv2};
    shared = source;
  }
  shared->name = source->name + "_" + main->textureName;
  meshMap[key] = shared;
  if (!copy) destroyedMeshes[source.get()] = text;
  RemapUV(*shared, main, lightmap);
  // Uploading with true gives up the CPU copy of the mesh data, so it has to follow the remap.
  if (makeNoLongerReadable) shared->UploadMeshData(true);
}

// Maps uvs from the 0 to 1 range of a single texture into its rectangle in the atlas. With a
// rectangle at (0.5, 0) sized 0.25 by 0.25, the corner (1, 1) moves to (0.75, 0.25) and (0, 0) to
// (0.5, 0). The main texture affects uv and the lightmap uv2. With rebuildMesh off, nothing is
// moved.
void tmManager::RemapUV(engine::Mesh& mesh, const tmTextureDefenition* main,
                        const tmTextureDefenition* lightmap) {
  if (!tmSettings::Instance()->rebuildMesh) return;
  auto remap = [](std::vector<engine::Vector2>& uvs, const tmTextureDefenition& d) {
    const engine::Rect r = d.CorrectedUV();
    for (engine::Vector2& p : uvs) p = {r.x + p.x * r.width, r.y + p.y * r.height};
  };
  if (main) remap(mesh.uv, *main);
  if (lightmap) remap(mesh.uv2, *lightmap);
}

// A hit is decided by hashKey alone and ignores the other arguments, so the key must tell apart
// every source and atlas pair. A null source without a cached entry returns false and leaves copy
// untouched.
bool tmManager::GetSharedMaterial(const std::shared_ptr<engine::Material>& source,
                                  const std::shared_ptr<tmTextureCollectionPlatform>& main,
                                  const std::shared_ptr<tmTextureCollectionPlatform>& lightmap,
                                  const std::string& hashKey, std::shared_ptr<engine::Material>& copy) {
  if (auto it = materialMap.find(hashKey); it != materialMap.end()) {
    copy = it->second;
    return false;
  }
  if (!source) return false;
  copy = source->Clone();
  materialMap[hashKey] = copy;
  if (main) {
    // The atlas may still be loading and null here. Listing the copy under its collection lets
    // TextureLoadedForCollection set the texture later.
    copy->set_mainTexture(main->atlas);
    mainTextureMap[main.get()].push_back(copy);
  }
  if (lightmap) {
    MaterialExtension::SetLightmapTexture(*copy, lightmap->atlas);
    lightmapMap[lightmap.get()].push_back(copy);
  }
  return true;
}

// Materials are listed weakly, so one that has been dropped is passed over.
void tmManager::TextureLoadedForCollection(const tmTextureCollectionPlatform& collection) {
  auto main = mainTextureMap.find(&collection);
  if (main != mainTextureMap.end() && !main->second.empty()) {
    for (auto& weak : main->second) {
      if (auto m = weak.lock()) m->set_mainTexture(collection.atlas);
    }
    return;
  }
  if (auto light = lightmapMap.find(&collection); light != lightmapMap.end()) {
    for (auto& weak : light->second) {
      if (auto m = weak.lock()) MaterialExtension::SetLightmapTexture(*m, collection.atlas);
    }
  }
}

// Has to run while the collection still holds its atlas, because materials are recognised by
// comparing textures. One that shows a different texture by now is left alone. Clearing the slots
// releases the references that would keep the texture in memory.
void tmManager::TextureWillUnloadForCollection(const tmTextureCollectionPlatform& collection) {
  if (!collection.atlas) return;
  for (auto& [key, m] : materialMap) {
    if (m->mainTexture() == collection.atlas) m->set_mainTexture(nullptr);
    if (MaterialExtension::GetLightmapTexture(*m) == collection.atlas) {
      MaterialExtension::SetLightmapTexture(*m, nullptr);
    }
  }
}

void tmManager::RegisterModifiedRender(tmTextureRenderBase* render) {
  modifiedRenders_.emplace_back(render);
  hasNew_ = true;
}

// The list is swapped out before the walk, so a renderer that registers during a Rebuild joins the
// new list without disturbing the loop. hasNew_ then stays true and the next call picks it up.
void tmManager::Flush() {
  if (!hasNew_) return;
  std::vector<engine::Ref<tmTextureRenderBase>> listed;
  listed.swap(modifiedRenders_);
  for (auto& r : listed) {
    if (r) r->Rebuild();
  }
  hasNew_ = !modifiedRenders_.empty();
}

// Rebuilds the given renderers at once, whether registered or not, and takes them off the waiting
// list so that the next general flush does not repeat the work.
void tmManager::Flush(const std::vector<tmTextureRenderBase*>& renders) {
  for (tmTextureRenderBase* r : renders) {
    if (!engine::IsAlive(r)) continue;
    r->Rebuild();
    std::erase_if(modifiedRenders_,
                  [r](const engine::Ref<tmTextureRenderBase>& listed) { return listed.get() == r; });
  }
  hasNew_ = !modifiedRenders_.empty();
}

void tmManager::Clear() {
  meshMap.clear();
  materialMap.clear();
  collectionMap.clear();
  // These two maps use raw collection addresses as keys, so they are emptied together with
  // collectionMap, which may hold the last reference to those collections.
  mainTextureMap.clear();
  lightmapMap.clear();
}

void tmManager::ClearMaterials() { materialMap.clear(); }
