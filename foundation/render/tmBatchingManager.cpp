/*
 * Merges objects that share a root, a material and a skinned flag into batch instances, so that a
 * group is drawn as one combined mesh. BatchObject files each object under a key in batchTable and
 * creates an instance when no listed one accepts it. Combining is separate from joining: instances
 * put on the modified list are recombined in Flush, within a vertex budget. StaticBatch runs the
 * whole path at once for one hierarchy, then keeps the baked meshes and removes the batching
 * components and the source objects.
 */
#include "foundation/render/tmBatchingManager.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "foundation/render/tmBatchObject.h"
#include "foundation/render/tmBatchRender.h"
#include "foundation/render/tmManager.h"
#include "foundation/render/tmTextureRender.h"
#include "foundation/render/vorlSystem.h"

namespace {

const char* BoolText(bool v) { return v ? "True" : "False"; }

// Only a leading prefix is cut; the same text further inside the name stays.
std::string WithoutInternalPrefix(std::string name) {
  const std::string& prefix = vorlSystem::guidPrefix;
  if (name.starts_with(prefix)) name.erase(0, prefix.size());
  return name;
}

// The search resumes at the cut, so neighbouring matches all go: "Hall_Batch_Batch_a" becomes
// "Hall_a". The pattern must not be empty, since an empty one is found again at the same place and
// the loop would not end.
void EraseAll(std::string& text, const std::string& what) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
  }
}

}  // namespace

tmBatchedInstance* tmBatchingManager::BatchObject(tmBatchObject* batchObject, bool move) {
  return BatchObject(batchObject, transform(), move);
}

// An object can be in one instance at a time and needs both a mesh and a material before it joins,
// so atlas renderers have to be rebuilt first, as StaticBatch does. A null root stands for the
// manager's own transform. The first listed instance whose CanAdd accepts the object is used, and
// a new one is made when none does.
tmBatchedInstance* tmBatchingManager::BatchObject(tmBatchObject* batchObject, engine::Transform* root,
                                                  bool /*move*/) {
  if (!batchObject) return nullptr;
  std::shared_ptr<engine::Mesh> mesh = batchObject->Mesh();
  std::shared_ptr<engine::Material> material = batchObject->Material();
  if (batchObject->BatchInstance() || !mesh || !material) {
    // Seen by developers: a batch object that cannot join is an authoring mistake.
    engine::Log::Error("invalid batch object : ", batchObject->gameObject()->name(),
                       "  reason: instance:", BoolText(batchObject->BatchInstance() != nullptr),
                       ", mesh:", BoolText(!mesh), ", material:", BoolText(!material));
    return nullptr;
  }
  bool shouldMove = false;
  if (!root) {
    root = transform();
    shouldMove = true;
  }
  const bool skinned = batchObject->BatchingType() == tmBatchingType::Skinning;
  // The material counts by address, not by content: two equal copies give two keys and never share
  // a batch. Atlas users therefore need the one shared copy that tmManager::GetSharedMaterial
  // hands out for a given hash key.
  const std::string key = std::to_string(root->GetInstanceID()) +
                          std::to_string(tmManager::HashCode(material.get())) + BoolText(skinned);
  // Indexing creates an empty list for a new key. The reference stays valid while other keys are
  // added, because std::map does not move its elements.
  std::vector<engine::Ref<tmBatchedInstance>>& list = batchTable[key];

  tmBatchedInstance* instance = nullptr;
  // One key can hold several instances, since a candidate may refuse the object. Entries whose
  // instance is gone test false and are skipped.
  for (auto& candidate : list) {
    if (candidate && candidate->CanAdd(batchObject)) {
      instance = candidate.get();
      break;
    }
  }
  if (!instance) {
    const std::string name = "Batch_" + root->gameObject()->name() + "_" +
                             WithoutInternalPrefix(material->name) + "_" + BoolText(skinned);
    engine::GameObject* go = engine::GameObject::Create(name, root);
    // Set up before it wakes, so the atlas renderer retains the right collections.
    go->SetActive(false);
    go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    // The layer comes from the object that caused the batch to be created; later members do not
    // change it.
    go->set_layer(batchObject->gameObject()->layer());
    if (skinned) {
      instance = go->AddComponent<tmSkinnedBatchedInstance>();
    } else {
      instance = go->AddComponent<tmBatchedInstance>();
    }
    instance->shouldMove = shouldMove;
    instance->Created();  // its renderer exists even under an inactive root
    if (engine::Renderer* r = instance->CachedRender()) r->set_sharedMaterial(material);
    // The batch gets its own atlas renderer with the same collection and texture ids as its first
    // member, so its use of the atlas does not depend on the source objects, which StaticBatch
    // destroys.
    if (tmTextureRenderBase* atlas = batchObject->CachedTextureRender()) {
      auto* render = go->AddComponent<tmBatchRender>();
      render->material = atlas->material;
      render->mainTexCollectionGUID = atlas->mainTexCollectionGUID;
      render->mainTextureID = atlas->mainTextureID;
      render->lightmapCollectionGUID = atlas->lightmapCollectionGUID;
      render->lightmapTextureID = atlas->lightmapTextureID;
    }
    go->SetActive(true);
    list.emplace_back(instance);
    engine::Ref<tmBatchedInstance> ref(instance);
    // The handler captures the key by value and looks the list up again, because the list may have
    // changed or gone by the time the instance is destroyed. It also sweeps out other dead
    // references under that key.
    subscriptions_ += instance->OnDestroyEvent.Add([this, key, ref] {
      auto it = batchTable.find(key);
      if (it == batchTable.end()) return;
      std::erase_if(it->second,
                    [&ref](const engine::Ref<tmBatchedInstance>& i) { return !i || i.get() == ref.get(); });
    });
  }
  instance->Add(batchObject);
  return instance;
}

// Listing an instance once means that several changes before a flush cost one recombine.
void tmBatchingManager::RegisterModifiedBatchedInstance(tmBatchedInstance* instance) {
  for (const auto& listed : modifiedBatchInstances) {
    if (listed.get() == instance) return;
  }
  modifiedBatchInstances.emplace_back(instance);
}

// The limit is tested after each recombine, so the last instance may overshoot it: with a limit of
// 1000 and sizes 600, 500 and 300, the first two run (1100) and the third waits for a later flush.
// A limit of 1 therefore handles one non-empty unforced instance per call. Forced instances run
// without adding to the total, and dead references are just dropped. A limit below 1 skips this
// walk and leaves only the forced pass.
void tmBatchingManager::Flush(int vertexLimit) {
  if (modifiedBatchInstances.empty()) return;
  if (vertexLimit >= 1) {
    std::size_t walked = 0;
    long long total = 0;
    while (walked < modifiedBatchInstances.size()) {
      tmBatchedInstance* instance = modifiedBatchInstances[walked].get();
      ++walked;
      if (instance) {
        instance->Recombine();
        if (!instance->ForcedBatching()) total += instance->VertexCount();
      }
      if (total >= vertexLimit) break;
    }
    modifiedBatchInstances.erase(modifiedBatchInstances.begin(),
                                 modifiedBatchInstances.begin() + static_cast<std::ptrdiff_t>(walked));
  }
  // Forced instances beyond the budget are gathered in a second list first, because erasing from
  // modifiedBatchInstances while iterating over it would invalidate the loop.
  forcedInstancesToRemove.clear();
  for (auto& ref : modifiedBatchInstances) {
    if (ref && ref->ForcedBatching()) forcedInstancesToRemove.push_back(ref);
  }
  for (auto& ref : forcedInstancesToRemove) {
    if (ref) ref->Recombine();
    std::erase_if(modifiedBatchInstances,
                  [&ref](const engine::Ref<tmBatchedInstance>& i) { return i.get() == ref.get(); });
  }
  forcedInstancesToRemove.clear();
}

void tmBatchingManager::StaticBatch(engine::GameObject* rootObject) {
  if (!rootObject) return;
  engine::Transform* root = rootObject->transform();
  // Atlas renderers under the root are rebuilt before any object is batched, because BatchObject
  // turns away objects without a mesh or material and groups the rest by the material they have at
  // that moment.
  std::vector<tmTextureRenderBase*> renders = rootObject->GetComponentsInChildren<tmTextureRenderBase>(true);
  if (tmManager* manager = tmManager::Instance()) manager->Flush(renders);

  std::vector<tmBatchObject*> objects = rootObject->GetComponentsInChildren<tmBatchObject>(true);
  std::vector<tmBatchedInstance*> collected;
  for (tmBatchObject* b : objects) {
    if (b->BatchInstance() || b->BatchingType() != tmBatchingType::Static) continue;
    tmBatchedInstance* instance = BatchObject(b, root, false);
    if (instance && std::find(collected.begin(), collected.end(), instance) == collected.end()) {
      collected.push_back(instance);
    }
  }
  // Combining must finish here, since the naming and detaching below work on the combined meshes.
  // The modified list is shared, so waiting instances from other roots are recombined too.
  Flush(INT_MAX);

  std::set<std::string> given;
  for (tmBatchedInstance* instance : collected) {
    const std::shared_ptr<engine::Mesh>& mesh = instance->Mesh();
    std::string name = rootObject->name() + "_" + mesh->name;
    EraseAll(name, "_Batch");
    EraseAll(name, "_batch");
    if (name.size() > 120) name.resize(120);
    // A name already given in this call gets the vertex count appended, so "Hall_a" may be
    // followed by "Hall_a_512". The suffix comes after the cut to 120 characters and can make the
    // name longer than that.
    if (!given.insert(name).second) name += "_" + std::to_string(mesh->vertexCount());
    mesh->name = name;
  }
  for (tmBatchedInstance* instance : collected) {
    // The baked mesh stays with the object's renderer when the component goes.
    instance->DetachMesh();
    engine::Object::Destroy(instance);
  }
  for (tmBatchObject* b : objects) {
    if (b->BatchingType() == tmBatchingType::Static) engine::Object::Destroy(b->gameObject());
  }
}

void tmBatchingManager::Unbatch(engine::GameObject* rootObject) {
  if (!rootObject) return;
  for (tmBatchedInstance* instance : rootObject->GetComponentsInChildren<tmBatchedInstance>(true)) {
    instance->Clear();
  }
}
