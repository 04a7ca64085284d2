/*
 * Turns a source mesh and material into atlas-mapped shared versions obtained from tmManager.
 * Setters record what changed as bits in modifiedFlag, and the first bit registers the renderer
 * with the manager; Rebuild then runs UpdateMaterial and BuildMesh, which clear their bits.
 * Collections are kept as GUIDs and resolved to platform objects on use. A plain renderer holds
 * its collections from OnEnable to OnDisable, a particle one from Awake to OnDestroy.
 */
#include "foundation/render/tmTextureRender.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/render/tmBatchObject.h"
#include "foundation/render/tmManager.h"
#include "foundation/render/tmUtility.h"

std::shared_ptr<engine::Texture> MaterialExtension::GetLightmapTexture(const engine::Material& material) {
  if (!material.HasProperty(LIGHTMAP_KEY)) return nullptr;
  return material.GetTexture(LIGHTMAP_KEY);
}

void MaterialExtension::SetLightmapTexture(engine::Material& material,
                                           std::shared_ptr<engine::Texture> texture) {
  if (material.HasProperty(LIGHTMAP_KEY)) material.SetTexture(LIGHTMAP_KEY, std::move(texture));
}

// --- tmTextureRenderBase -----------------------------------------------------------------------

void tmTextureRenderBase::Awake() {
  // BuildMesh and RenderSharedMesh read these refs without looking them up, so they find no
  // component before Awake has run.
  cachedMeshFilter = GetComponent<engine::MeshFilter>();
  cachedSkinnedMeshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
  SetModifiedFlag(kAllFlags);
}

void tmTextureRenderBase::OnDestroy() {}

// Takes the whole new flag set, not a bit to add, so callers combine it with modifiedFlag
// themselves. Only the step from 0 to non-zero registers: 0 to 2 does, 2 to 6 does not, so
// repeated changes before a rebuild register once.
void tmTextureRenderBase::SetModifiedFlag(int value) {
  if (value != 0 && modifiedFlag == 0) {
    if (tmManager* manager = tmManager::Instance()) manager->RegisterModifiedRender(this);
  }
  modifiedFlag = value;
}

void tmTextureRenderBase::SetMesh(std::shared_ptr<engine::Mesh> m) {
  if (m == mesh) return;
  SetModifiedFlag(modifiedFlag | ModifiedMesh);
  mesh = std::move(m);
}

void tmTextureRenderBase::SetMaterial(std::shared_ptr<engine::Material> m) {
  if (m == material) return;
  material = std::move(m);
  SetModifiedFlag(modifiedFlag | ModifiedMaterial);
  // Runs at once instead of waiting for Rebuild. The new material and its bit must be in place
  // first, because UpdateMaterial reads both.
  UpdateMaterial();
}

void tmTextureRenderBase::SetMainTextureID(const std::string& id) {
  if (id == mainTextureID) return;
  // The material is marked along with the uvs because tmParticleSystemRender puts the texture's
  // region into its material.
  SetModifiedFlag(modifiedFlag | ModifiedMaterial | ModifiedUV1);
  mainTextureID = id;
}

void tmTextureRenderBase::SetLightmapTextureID(const std::string& id) {
  if (id == lightmapTextureID) return;
  SetModifiedFlag(modifiedFlag | ModifiedMaterial | ModifiedUV2);
  lightmapTextureID = id;
}

// Resolves the GUID on first use and keeps the result. A failed lookup leaves the pointer null, so
// the next call tries again.
const std::shared_ptr<tmTextureCollectionPlatform>& tmTextureRenderBase::MainTexCollection() {
  if (!mainTexCollection && !mainTexCollectionGUID.empty()) {
    if (tmManager* manager = tmManager::Instance()) {
      mainTexCollection = manager->GetMainTexPlatformCollection(mainTexCollectionGUID);
    }
  }
  return mainTexCollection;
}

void tmTextureRenderBase::set_MainTexCollection(std::shared_ptr<tmTextureCollectionPlatform> c) {
  if (c == mainTexCollection) return;
  mainTexCollection = std::move(c);
  // Stored without a platform postfix, so the same GUID can be resolved on another platform: with
  // "@2x" configured, "ui@2x" is kept as "ui".
  mainTexCollectionGUID =
      mainTexCollection ? tmUtility::PlatformlessPath(mainTexCollection->collectionGuid) : "";
  SetModifiedFlag(modifiedFlag | ModifiedMaterial);
}

const std::shared_ptr<tmTextureCollectionPlatform>& tmTextureRenderBase::LightmapCollection() {
  if (!lightmapCollection && !lightmapCollectionGUID.empty()) {
    if (tmManager* manager = tmManager::Instance()) {
      lightmapCollection = manager->GetLightmapPlatformCollection(lightmapCollectionGUID);
    }
  }
  return lightmapCollection;
}

void tmTextureRenderBase::set_LightmapCollection(std::shared_ptr<tmTextureCollectionPlatform> c) {
  if (c == lightmapCollection) return;
  lightmapCollection = std::move(c);
  lightmapCollectionGUID =
      lightmapCollection ? tmUtility::PlatformlessPath(lightmapCollection->collectionGuid) : "";
  SetModifiedFlag(modifiedFlag | ModifiedMaterial);
}

void tmTextureRenderBase::set_MainTexCollectionGUID(const std::string& guid) {
  if (guid == mainTexCollectionGUID) return;
  SetModifiedFlag(modifiedFlag | ModifiedMaterial);
  mainTexCollectionGUID = guid;
  // The getter looks up only while the pointer is null, so the old collection is dropped before
  // the call. An empty GUID leaves no collection.
  mainTexCollection.reset();
  MainTexCollection();
}

void tmTextureRenderBase::set_LightmapCollectionGUID(const std::string& guid) {
  if (guid == lightmapCollectionGUID) return;
  SetModifiedFlag(modifiedFlag | ModifiedMaterial);
  lightmapCollectionGUID = guid;
  lightmapCollection.reset();
  LightmapCollection();
}

std::string tmTextureRenderBase::MainTextureName() {
  const tmTextureDefenition* d = MainTextureDefenition();
  return d ? d->textureName : std::string();
}

void tmTextureRenderBase::set_MainTextureName(const std::string& textureName) {
  if (!MainTexCollection()) return;
  // The getter above has filled mainTexCollection. An unknown name leaves the current texture ID
  // unchanged.
  if (const tmTextureDefenition* d = mainTexCollection->GetTextureDefenitionByName(textureName)) {
    SetMainTextureID(d->textureGuid);
  }
}

const tmTextureDefenition* tmTextureRenderBase::MainTextureDefenition() {
  return MainTexCollection() ? mainTexCollection->GetTextureDefenitionByID(mainTextureID) : nullptr;
}

const tmTextureDefenition* tmTextureRenderBase::LightmapTextureDefenition() {
  return LightmapCollection() ? lightmapCollection->GetTextureDefenitionByID(lightmapTextureID) : nullptr;
}

const std::shared_ptr<engine::Mesh>& tmTextureRenderBase::SharedMesh() {
  if (!sharedMesh) {
    // BuildMesh does no work unless a mesh bit is set, so one is forced here. The result can still
    // be null, for instance without a source mesh.
    SetModifiedFlag(modifiedFlag | ModifiedMesh);
    BuildMesh();
  }
  return sharedMesh;
}

const std::shared_ptr<engine::Material>& tmTextureRenderBase::SharedMaterial() {
  if (!sharedMaterial) {
    SetModifiedFlag(modifiedFlag | ModifiedMaterial);
    UpdateMaterial();
  }
  return sharedMaterial;
}

std::shared_ptr<engine::Mesh> tmTextureRenderBase::RenderSharedMesh() const {
  if (cachedMeshFilter) return cachedMeshFilter->sharedMesh();
  if (cachedSkinnedMeshRenderer) return cachedSkinnedMeshRenderer->sharedMesh();
  return nullptr;
}

engine::Renderer* tmTextureRenderBase::CachedRenderer() {
  if (!cachedRenderer) cachedRenderer = GetComponent<engine::Renderer>();
  return cachedRenderer.get();
}

void tmTextureRenderBase::Reset() {
  if (mesh) return;
  if (auto m = RenderSharedMesh()) mesh = std::move(m);
}

void tmTextureRenderBase::BuildMesh() {
  constexpr int kMeshFlags = ModifiedMesh | ModifiedUV1 | ModifiedUV2;
  // Null without a source mesh, without a main texture ID or when no such texture is found; the
  // component then keeps the mesh it shows.
  const tmTextureDefenition* main = mesh && !mainTextureID.empty() ? MainTextureDefenition() : nullptr;
  if (main && (modifiedFlag & kMeshFlags) != 0) {
    if (tmManager* manager = tmManager::Instance()) {
      manager->MeshInstance(mesh, sharedMesh, main, LightmapTextureDefenition(), false);
      if (cachedMeshFilter) {
        cachedMeshFilter->set_sharedMesh(sharedMesh);
      } else if (cachedSkinnedMeshRenderer) {
        cachedSkinnedMeshRenderer->set_sharedMesh(sharedMesh);
      }
    }
  }
  // Clears 1, 4 and 8 but leaves the material bit, so 15 becomes 2. This happens even when nothing
  // was built.
  SetModifiedFlag(modifiedFlag & ~kMeshFlags);
}

void tmTextureRenderBase::UpdateMaterial() {
  if ((modifiedFlag & ModifiedMaterial) != 0 && material) {
    // Empties the textures of the source material object itself, so anything else holding that
    // object sees the change.
    material->set_mainTexture(nullptr);
    MaterialExtension::SetLightmapTexture(*material, nullptr);
    sharedMaterial = MaterialInstance(material, MainTexCollection(), LightmapCollection());
    if (engine::Renderer* r = CachedRenderer(); r && sharedMaterial) r->set_sharedMaterial(sharedMaterial);
  }
  SetModifiedFlag(modifiedFlag & ~ModifiedMaterial);
}

std::shared_ptr<engine::Material> tmTextureRenderBase::MaterialInstance(
    const std::shared_ptr<engine::Material>& source, const std::shared_ptr<tmTextureCollectionPlatform>& main,
    const std::shared_ptr<tmTextureCollectionPlatform>& lightmap) {
  tmManager* manager = tmManager::Instance();
  if (!source || !manager) return source;
  // Renderers that agree on the source material and both collections form the same key and so ask
  // for the same shared material.
  const std::string key = "mat" + std::to_string(tmManager::HashCode(source.get())) +
                          (main ? main->collectionGuid : "") + (lightmap ? lightmap->collectionGuid : "");
  std::shared_ptr<engine::Material> copy;
  if (manager->GetSharedMaterial(source, main, lightmap, key, copy)) {
    copy->name = source->name + "_" + (main ? main->name : "") + (lightmap ? lightmap->name : "");
  }
  return copy;
}

// Starting from 15, UpdateMaterial leaves 13 and BuildMesh leaves 0, so the next change registers
// the renderer again.
void tmTextureRenderBase::Rebuild() {
  UpdateMaterial();
  BuildMesh();
}

void tmTextureRenderBase::RetainCollections() {
  MainTexCollection() + this;
  LightmapCollection() + this;
}

void tmTextureRenderBase::ReleaseCollections() {
  // Reads the fields, not the getters, so that letting go never looks up a collection that was not
  // resolved.
  mainTexCollection - this;
  lightmapCollection - this;
}

// --- tmTextureRender ---------------------------------------------------------------------------

tmBatchObject* tmTextureRender::batchObject() {
  if (!batchLookedUp_) {
    batchLookedUp_ = true;
    batchObject_ = GetComponent<tmBatchObject>();
  }
  return batchObject_.get();
}

void tmTextureRender::Rebuild() {
  tmTextureRenderBase::Rebuild();
  // Comes after the base rebuild so that the batch object is rebuilt with the renewed mesh and
  // material in place.
  if (tmBatchObject* b = batchObject()) b->Rebuild();
}

void tmTextureRender::OnEnable() {
  RetainCollections();
  SetModifiedFlag(modifiedFlag | ModifiedMaterial);
}

void tmTextureRender::OnDisable() {
  if (tmBatchObject* b = batchObject()) b->Unbatch();
  ReleaseCollections();
}

// --- tmParticleSystemRender --------------------------------------------------------------------

void tmParticleSystemRender::Awake() {
  // Held exactly once, whatever ran before.
  ReleaseCollections();
  RetainCollections();
  tmTextureRenderBase::Awake();
}

void tmParticleSystemRender::OnDestroy() {
  ReleaseCollections();
  tmTextureRenderBase::OnDestroy();
}

std::shared_ptr<engine::Material> tmParticleSystemRender::MaterialInstance(
    const std::shared_ptr<engine::Material>& source, const std::shared_ptr<tmTextureCollectionPlatform>& main,
    const std::shared_ptr<tmTextureCollectionPlatform>& lightmap) {
  tmManager* manager = tmManager::Instance();
  if (!source || !manager) return source;
  const int queue = useRenderQueue ? renderQueue : source->renderQueue;
  engine::Rect rect;
  if (const tmTextureDefenition* d = MainTextureDefenition()) rect = d->CorrectedUV();
  // Queue and region are stored in the material, so they belong in the key: two systems showing
  // different textures of one atlas need separate materials. std::to_string writes six decimals,
  // so 0.25 enters as 0.250000.
  const std::string key = "mat" + std::to_string(tmManager::HashCode(source.get())) +
                          (main ? main->collectionGuid : "") + (lightmap ? lightmap->collectionGuid : "") +
                          std::to_string(queue) + std::to_string(rect.x) + std::to_string(rect.y) +
                          std::to_string(rect.width) + std::to_string(rect.height);
  std::shared_ptr<engine::Material> copy;
  if (manager->GetSharedMaterial(source, main, lightmap, key, copy)) {
    copy->name = source->name + "_" + (main ? main->name : "") + (lightmap ? lightmap->name : "");
    // Particles cannot have their uvs moved: show the region through the texture transform.
    copy->set_mainTextureOffset({rect.x, rect.y});
    // For a region at 0.5, 0.25 sized 0.25 by 0.25, a particle uv of 1, 1 lands on 0.75, 0.5.
    copy->set_mainTextureScale({rect.width, rect.height});
    if (useRenderQueue) copy->renderQueue = renderQueue;
  }
  return copy;
}
