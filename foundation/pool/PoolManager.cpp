/*
 * Keeps the pools in a list and in a map keyed by template name. Awake registers pools found among
 * the children, PoolForObject adds missing ones at run time, and RemoveObjectPool takes a pool out
 * of both.
 */
#include "foundation/pool/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/pool/ObjectPool.h"

void PoolManager::Awake() {
  SceneSingleton<PoolManager>::Awake();
  for (ObjectPool* pool : GetComponentsInChildren<ObjectPool>(true)) {
    if (!pool->poolTemplate) {
      CustomDebug::LogError("Missing template in pool : " + pool->name(), this);
      continue;
    }
    const std::string& key = pool->poolTemplate->name;
    // The first pool registered for a name wins; a later one stays in the scene but cannot be
    // found here.
    if (FindPool(pool->poolTemplate)) {
      CustomDebug::LogError("Duplicate : " + key, this);
      continue;
    }
    pools.emplace_back(pool);
    poolMap[key] = pool;
  }
}

engine::Transform* PoolManager::PoolObjectsRoot() {
  if (!poolObjectsRoot.alive()) poolObjectsRoot = engine::GameObject::Create("PoolObjectsRoot")->transform();
  return poolObjectsRoot.get();
}

ObjectPool* PoolManager::FindPool(const engine::TemplateRef& poolTemplate) const {
  if (!poolTemplate) return nullptr;
  auto it = poolMap.find(poolTemplate->name);
  return it != poolMap.end() && it->second.alive() ? it->second.get() : nullptr;
}

ObjectPool* PoolManager::PoolForObject(const engine::TemplateRef& poolTemplate) {
  if (ObjectPool* existing = FindPool(poolTemplate)) return existing;
  if (!poolTemplate) {
    engine::Log::Error("PoolManager: no template to make a pool for");
    return nullptr;
  }
  // Only the list needs clearing: FindPool treats dead map entries as missing, and the assignment
  // below replaces the one for this name.
  std::erase_if(pools, [](const engine::Ref<ObjectPool>& p) { return !p.alive(); });

  // The suffix is only in the object's name: template "Coin" gives an object "CoinPool" under the
  // key "Coin".
  engine::GameObject* go = engine::GameObject::Create(poolTemplate->name + "Pool", transform());
  go->transform()->set_position(engine::Vector3::zero());
  auto* pool = go->AddComponent<ObjectPool>();
  // A pool made here starts with no copies, so without this its first Pop would return null.
  pool->autoExtend = true;
  pool->poolTemplate = poolTemplate;
  pools.emplace_back(pool);
  poolMap[poolTemplate->name] = pool;
  return pool;
}

void PoolManager::RemoveObjectPool(ObjectPool* pool) {
  if (!pool) return;
  std::erase_if(pools, [pool](const engine::Ref<ObjectPool>& p) { return p.get() == pool; });
  // Compared by pointer, not name, so removing a rejected duplicate leaves the registered pool's
  // entry alone.
  std::erase_if(poolMap, [pool](const auto& entry) { return entry.second.get() == pool; });
}
