/*
 * Moves a mesh object in and out of combined meshes as it is enabled, disabled or changed. Joining
 * goes through tmBatchingManager, while leaving goes straight to the instance recorded in
 * batchInstance. That instance calls back set_BatchInstance and set_Batched, and the latter
 * switches the object's own renderer, so the object is not drawn twice.
 */
#include "foundation/render/tmBatchObject.h"

#include "foundation/render/tmBatchedInstance.h"
#include "foundation/render/tmBatchingManager.h"
#include "foundation/render/tmSettings.h"
#include "foundation/render/tmTextureRender.h"

namespace {
// The kinds that OnEnable registers and Unbatch removes; Static passes through Batch only when
// something calls it.
bool Registers(tmBatchingType t) { return t == tmBatchingType::Skinning || t == tmBatchingType::Dynamic; }
}  // namespace

void tmBatchObject::set_BatchingType(tmBatchingType type) {
  if (type == batchingType) return;
  // Unbatch decides by the old kind, so it must run before the new one is stored.
  Unbatch();
  batchingType = type;
  Batch();
}

void tmBatchObject::set_BatchInstance(tmBatchedInstance* instance) { batchInstance = instance; }

void tmBatchObject::set_Batched(bool value) {
  batched = value;
  if (engine::Renderer* r = CachedRenderer()) r->set_enabled(!value);
}

engine::MeshFilter* tmBatchObject::MeshFilter() {
  if (!cachedMeshFilter) cachedMeshFilter = GetComponent<engine::MeshFilter>();
  return cachedMeshFilter.get();
}

engine::SkinnedMeshRenderer* tmBatchObject::SkinnedMeshRender() {
  if (!skinnedMeshRender) {
    // Set even when nothing is found, so a missing component is looked up only once; MeshFilter()
    // and CachedRenderer() search again until they find one.
    skinnedMeshRender = true;
    cachedSkinnedRenderer = GetComponent<engine::SkinnedMeshRenderer>();
  }
  return cachedSkinnedRenderer.get();
}

engine::Renderer* tmBatchObject::CachedRenderer() {
  if (!cachedRenderer) cachedRenderer = GetComponent<engine::Renderer>();
  return cachedRenderer.get();
}

tmTextureRenderBase* tmBatchObject::CachedTextureRender() {
  if (!hasTextureRender) {
    hasTextureRender = true;
    cachedTextureRender = GetComponent<tmTextureRenderBase>();
  }
  return cachedTextureRender.get();
}

std::shared_ptr<engine::Mesh> tmBatchObject::Mesh() {
  if (engine::MeshFilter* f = MeshFilter()) return f->sharedMesh();
  if (engine::SkinnedMeshRenderer* s = SkinnedMeshRender()) return s->sharedMesh();
  return nullptr;
}

std::shared_ptr<engine::Material> tmBatchObject::Material() {
  engine::Renderer* r = CachedRenderer();
  return r ? r->sharedMaterial() : nullptr;
}

void tmBatchObject::Batch() {
  if (!isActiveAndEnabled() || !gameObject()->activeInHierarchy()) return;
  if (batchingType == tmBatchingType::None || !tmSettings::Instance()->batching) return;
  if (tmBatchingManager* manager = tmBatchingManager::Instance())
    manager->BatchObject(this, root.get(), false);
}

void tmBatchObject::Unbatch() {
  // A Static part stays in its instance here, even when it is disabled; OnDestroy removes it.
  if (!Registers(batchingType)) return;
  if (tmBatchedInstance* instance = batchInstance.get()) instance->Remove(this);
}

void tmBatchObject::Rebuild() {
  Unbatch();
  Batch();
}

void tmBatchObject::MarkMeshModified() {
  if (tmBatchedInstance* instance = batchInstance.get()) instance->set_Modified(true);
}

void tmBatchObject::SetUp() {
  // Kinds are assigned directly here, without leaving or joining a batch.
  if (SkinnedMeshRender()) {
    batchingType = tmBatchingType::None;
    return;
  }
  std::shared_ptr<engine::Mesh> m = Mesh();
  if (!m) return;
  // A mesh with exactly DYNAMIC_BATCHING_LIMIT vertices is already Static. Only the Dynamic choice
  // forgets the root.
  if (m->vertexCount() < tmBatchingManager::DYNAMIC_BATCHING_LIMIT) {
    batchingType = tmBatchingType::Dynamic;
    root.reset();
  } else {
    batchingType = tmBatchingType::Static;
  }
}

void tmBatchObject::OnEnable() {
  if (!Registers(batchingType) || CachedTextureRender()) return;
  if (batchInstance) Unbatch();
  Batch();
}

void tmBatchObject::OnDisable() { Unbatch(); }

void tmBatchObject::OnDestroy() {
  // Whatever its kind, a part that goes must not stay listed in an instance.
  if (tmBatchedInstance* instance = batchInstance.get()) instance->Remove(this);
}
