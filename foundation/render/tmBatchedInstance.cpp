/*
 * Collects parts and merges their meshes into one. Add and Remove only change the list and mark
 * the instance modified, which registers it with the manager; the merging itself happens in
 * Recombine. Recombine drops dead parts, sorts if needed, hides the parts' own renderers and
 * combines the meshes, then lets PostRecombine finish the result. The skinned variant uses that
 * step to give the combined mesh bones, so its parts can move without another merge.
 */
#include "foundation/render/tmBatchedInstance.h"

#include <algorithm>

#include "foundation/render/tmBatchObject.h"
#include "foundation/render/tmBatchingManager.h"

bool tmBatchedInstance::CanAdd(tmBatchObject* part) {
  std::shared_ptr<engine::Mesh> m = part ? part->Mesh() : nullptr;
  const int count = m ? m->vertexCount() : 0;
  // The comparison is strict, so the total stays at 65534 or below. A part without a mesh counts
  // as 0 vertices.
  return vertexCount + count < kVertexLimit;
}

void tmBatchedInstance::Add(tmBatchObject* part) {
  std::shared_ptr<engine::Mesh> m = part ? part->Mesh() : nullptr;
  if (!m) return;
  // A part is listed once; a second Add would count its vertices twice. The vertex limit is not
  // tested here but in TryAdd.
  if (std::any_of(parts.begin(), parts.end(), [part](const Part& p) { return p.object.get() == part; }))
    return;
  part->set_BatchInstance(this);
  parts.push_back({part, m->vertexCount()});
  set_Modified(true);
  set_OrderDirty(true);
  vertexCount += m->vertexCount();
  if (part->ForcedBatching()) forcedParts.insert(part);
}

bool tmBatchedInstance::TryAdd(tmBatchObject* part) {
  if (!CanAdd(part)) return false;
  Add(part);
  return true;
}

void tmBatchedInstance::Remove(tmBatchObject* part) {
  auto it =
      std::find_if(parts.begin(), parts.end(), [part](const Part& p) { return p.object.get() == part; });
  if (it == parts.end()) return;
  // Its own renderer comes back at once, before the combined mesh is rebuilt without it.
  part->set_Batched(false);
  part->set_BatchInstance(nullptr);
  // The count it added, not its current one: its mesh may have changed since.
  vertexCount -= it->counted;
  parts.erase(it);
  std::erase_if(batchedParts, [part](const engine::Ref<tmBatchObject>& p) { return p.get() == part; });
  set_Modified(true);
  forcedParts.erase(part);
}

void tmBatchedInstance::AddToForced(tmBatchObject* part) { forcedParts.insert(part); }
void tmBatchedInstance::RemoveFromForced(tmBatchObject* part) { forcedParts.erase(part); }

void tmBatchedInstance::ForcedBatchChanged(tmBatchObject* part) {
  if (part->ForcedBatching()) {
    AddToForced(part);
  } else {
    RemoveFromForced(part);
  }
}

void tmBatchedInstance::set_Modified(bool value) {
  // Only the change from false to true registers, so repeated edits before the next Recombine
  // queue the instance once.
  if (value && !modified) {
    if (tmBatchingManager* manager = tmBatchingManager::InstanceIfExist()) {
      manager->RegisterModifiedBatchedInstance(this);
    }
  }
  modified = value;
}

void tmBatchedInstance::set_OrderDirty(bool value) {
  // A new order only shows after a merge, so the instance becomes modified as well.
  if (value && !orderDirty) set_Modified(true);
  orderDirty = value;
}

std::vector<tmBatchObject*> tmBatchedInstance::BatchedParts() const {
  std::vector<tmBatchObject*> out;
  for (const auto& p : batchedParts) {
    if (p) out.push_back(p.get());
  }
  return out;
}

std::vector<tmBatchObject*> tmBatchedInstance::Parts() const {
  std::vector<tmBatchObject*> out;
  for (const Part& p : parts) {
    if (p.object) out.push_back(p.object.get());
  }
  return out;
}

const std::shared_ptr<engine::Mesh>& tmBatchedInstance::Mesh() {
  // Created on first use; set_Mesh also hands it to the filter or skinned renderer, so later calls
  // need only fill it.
  if (!mesh) set_Mesh(engine::Mesh::Create());
  return mesh;
}

void tmBatchedInstance::set_Mesh(std::shared_ptr<engine::Mesh> m) {
  mesh = std::move(m);
  if (mesh) mesh->name = "batch_" + gameObject()->name();
  if (auto* filter = GetComponent<engine::MeshFilter>()) filter->set_sharedMesh(mesh);
  if (engine::SkinnedMeshRenderer* skinned = CachedSkinnedRender()) skinned->set_sharedMesh(mesh);
}

std::shared_ptr<engine::Material> tmBatchedInstance::SharedMaterial() {
  engine::Renderer* r = CachedRender();
  return r ? r->sharedMaterial() : nullptr;
}

engine::Renderer* tmBatchedInstance::CachedRender() {
  if (!cachedRenderer) cachedRenderer = GetComponent<engine::Renderer>();
  return cachedRenderer.get();
}

engine::SkinnedMeshRenderer* tmBatchedInstance::CachedSkinnedRender() {
  if (!cachedSkinnedRenderer) cachedSkinnedRenderer = GetComponent<engine::SkinnedMeshRenderer>();
  return cachedSkinnedRenderer.get();
}

void tmBatchedInstance::Recombine() {
  // Parts destroyed without leaving are dropped first.
  std::erase_if(parts, [this](const Part& p) {
    if (p.object) return false;
    // A dead part can no longer call Remove, so its vertices are given back here. The sort and the
    // merge below rely on the surviving parts being present.
    vertexCount -= p.counted;
    return true;
  });
  if (orderDirty && !parts.empty()) {
    // Larger z comes first, and equal z keeps the order of joining: 2, 5, 5 becomes 5, 5, 2. The
    // merged triangles follow this order.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
      return a.object->transform()->position().z > b.object->transform()->position().z;
    });
  }
  orderDirty = false;

  batchedParts.clear();
  for (const Part& p : parts) {
    std::shared_ptr<engine::Mesh> m = p.object->Mesh();
    // Parts without vertices stay listed but are left out of the merge.
    if (m && m->vertexCount() > 0) batchedParts.emplace_back(p.object);
  }

  if (batchedParts.empty()) {
    Mesh()->Clear();
    ClearMesh();
  } else {
    // UpdatePosition may have shifted the instance. It must be back at the origin before toLocal
    // is read, or the parts would be placed relative to the old position.
    transform()->set_position(engine::Vector3(0, 0, 0));
    const engine::Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    if (tempCombos.size() < batchedParts.size()) tempCombos.resize(batchedParts.size());
    // tempCombos only grows and may hold entries from a larger merge, so the exact number goes
    // into a list of its own.
    std::vector<engine::CombineInstance> combos(batchedParts.size());
    for (std::size_t i = 0; i < batchedParts.size(); ++i) {
      tmBatchObject* part = batchedParts[i].get();
      part->set_Batched(true);
      tempCombos[i].mesh = part->Mesh();
      tempCombos[i].subMeshIndex = 0;
      // Part space to world, then world to instance space. With an unturned, unscaled instance, a
      // vertex at x = 1 in a part moved to x = 3 lands at 4.
      tempCombos[i].transform = toLocal * part->transform()->localToWorldMatrix();
      combos[i] = tempCombos[i];
    }
    // The flags merge everything into one submesh and apply the transforms set above.
    Mesh()->CombineMeshes(combos, true, true);
    Mesh()->RecalculateBounds();
    PostRecombine(combos);
  }
  // Cleared last, so that the next change registers the instance again.
  modified = false;
}

void tmBatchedInstance::Clear() {
  for (const Part& p : parts) {
    // Parts already destroyed have no renderer to give back.
    if (!p.object) continue;
    p.object->set_Batched(false);
    p.object->set_BatchInstance(nullptr);
  }
  parts.clear();
  batchedParts.clear();
  if (mesh) mesh->Clear();
  vertexCount = 0;
}

void tmBatchedInstance::UpdatePosition(float delta) {
  if (!shouldMove) return;
  engine::Vector3 p = transform()->position();
  p.z -= delta;
  transform()->set_position(p);
}

void tmBatchedInstance::Awake() { Created(); }

void tmBatchedInstance::Created() {
  if (!GetComponent<engine::MeshFilter>()) gameObject()->AddComponent<engine::MeshFilter>();
  if (!GetComponent<engine::MeshRenderer>()) gameObject()->AddComponent<engine::MeshRenderer>();
}

void tmBatchedInstance::OnEnable() { OnActivated.Invoke(this); }
void tmBatchedInstance::OnDisable() { OnDisabled.Invoke(this); }

void tmBatchedInstance::OnDestroy() {
  // Without a running engine the parts and mesh are left alone, but the event is still sent.
  if (engine::Engine::CurrentOrNull()) {
    Clear();
    mesh.reset();
  }
  OnDestroyEvent.Invoke();
}

// --- tmSkinnedBatchedInstance ------------------------------------------------------------------

void tmSkinnedBatchedInstance::Created() {
  if (!GetComponent<engine::SkinnedMeshRenderer>()) gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
}

// Runs after the meshes are combined and walks batchedParts in the same order, because the weights
// must line up one to one with the combined vertices.
void tmSkinnedBatchedInstance::PostRecombine(std::vector<engine::CombineInstance>& /*combos*/) {
  tempBones.clear();
  tempBindPoses.clear();
  tempBoneWeights.clear();
  const engine::Matrix4x4 instanceToWorld = transform()->localToWorldMatrix();
  for (const auto& ref : batchedParts) {
    tmBatchObject* part = ref.get();
    std::shared_ptr<engine::Mesh> m = part->Mesh();
    const int base = static_cast<int>(tempBones.size());
    const engine::Matrix4x4 partToLocal = part->transform()->worldToLocalMatrix();
    engine::SkinnedMeshRenderer* own = part->SkinnedMeshRender();
    if (!own) {
      tempBones.push_back(part->transform());
      // Takes a combined vertex back into the part's own space, from where the part's transform,
      // acting as the bone, places it. A part merged at x = 3 has a vertex at 4, so 1 in its own
      // space; moved to x = 10, it draws that vertex at 11.
      tempBindPoses.push_back(partToLocal * instanceToWorld);
      engine::BoneWeight w;
      w.boneIndex0 = base;
      w.weight0 = 1;
      tempBoneWeights.insert(tempBoneWeights.end(), m->vertexCount(), w);
      continue;
    }
    const std::vector<engine::Transform*> bones = own->bones();
    for (std::size_t b = 0; b < bones.size(); ++b) {
      tempBones.push_back(bones[b]);
      const engine::Matrix4x4 bind =
          b < m->bindposes.size() ? m->bindposes[b] : engine::Matrix4x4::identity();
      tempBindPoses.push_back(bind * partToLocal * instanceToWorld);
    }
    for (int v = 0; v < m->vertexCount(); ++v) {
      engine::BoneWeight w =
          v < static_cast<int>(m->boneWeights.size()) ? m->boneWeights[v] : engine::BoneWeight{};
      // Bone numbers count from the part's own list. After a rigid part that took bone 0, base is
      // 1 and the part's bone 1 becomes 2.
      w.boneIndex0 += base;
      w.boneIndex1 += base;
      w.boneIndex2 += base;
      w.boneIndex3 += base;
      tempBoneWeights.push_back(w);
    }
  }
  const std::shared_ptr<engine::Mesh>& combined = Mesh();
  combined->boneWeights = tempBoneWeights;
  combined->bindposes = tempBindPoses;
  if (engine::SkinnedMeshRenderer* skinned = CachedSkinnedRender()) {
    skinned->quality = engine::SkinQuality::Auto;
    skinned->set_bones(tempBones);
    // Needed although Mesh() assigned it on creation: ClearMesh takes the mesh off the renderer
    // and disables it when the batch runs empty.
    skinned->set_sharedMesh(combined);
    skinned->set_localBounds(combined->bounds());
    skinned->set_enabled(combined->vertexCount() > 0);
  }
}

void tmSkinnedBatchedInstance::ClearMesh() {
  if (mesh) {
    mesh->boneWeights.clear();
    mesh->bindposes.clear();
  }
  if (engine::SkinnedMeshRenderer* skinned = CachedSkinnedRender()) {
    skinned->set_bones({});
    skinned->set_sharedMesh(nullptr);
    skinned->set_enabled(false);
  }
}

void tmSkinnedBatchedInstance::LateUpdate() {
  engine::SkinnedMeshRenderer* skinned = CachedSkinnedRender();
  if (!skinned) return;
  // Parts move between merges, so the bounds are gathered anew from their current positions. The
  // box starts as a point at the world origin, which therefore stays inside: a part at x = 10
  // reaching 1 to each side gives x from 0 to 11.
  engine::Bounds b(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 0));
  for (const Part& p : parts) {
    if (!p.object) continue;
    std::shared_ptr<engine::Mesh> m = p.object->Mesh();
    if (!m) continue;
    engine::Bounds moved = m->bounds();
    moved.center = moved.center + p.object->transform()->position();
    b.Encapsulate(moved);
  }
  b.center = b.center - transform()->position();
  skinned->set_localBounds(b);
}
