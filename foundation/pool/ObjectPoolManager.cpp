/*
 * Maps template names to ObjectPoolRoot objects created under the manager. FindPool only looks up,
 * while PoolForObject adds a missing root; given an item, it goes by the source template first and
 * the object's name second.
 */
#include "foundation/pool/ObjectPoolManager.h"

#include "engine/core/Log.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/pool/ObjectFromPool.h"
#include "foundation/pool/ObjectPoolRoot.h"

ObjectPoolRoot* ObjectPoolManager::FindPool(const engine::TemplateRef& poolTemplate) const {
  if (!poolTemplate) return nullptr;
  auto it = poolRoots.find(poolTemplate->name);
  // A destroyed root counts as missing, so PoolForObject makes a new one.
  return it != poolRoots.end() && it->second.alive() ? it->second.get() : nullptr;
}

ObjectPoolRoot* ObjectPoolManager::PoolForObject(const engine::TemplateRef& poolTemplate) {
  // The name is the identity: a second template called "Coin" gets the root made for the first.
  if (ObjectPoolRoot* existing = FindPool(poolTemplate)) return existing;
  if (!poolTemplate) {
    engine::Log::Error("ObjectPoolManager: no template to make a pool for");
    return nullptr;
  }
  engine::GameObject* go = engine::GameObject::Create(poolTemplate->name, transform());
  go->transform()->set_position(engine::Vector3::zero());
  auto* root = go->AddComponent<ObjectPoolRoot>();
  root->poolTemplate = poolTemplate;
  // Assignment also replaces the entry of a destroyed root, which an insert would leave in place.
  poolRoots[poolTemplate->name] = root;
  return root;
}

ObjectPoolRoot* ObjectPoolManager::PoolForObject(ObjectFromPool* item) {
  if (!item) return nullptr;
  if (const engine::TemplateRef& source = item->gameObject()->sourceTemplate()) return PoolForObject(source);
  // Not made from a template: only an existing root of the same name can take it.
  auto it = poolRoots.find(item->gameObject()->name());
  if (it != poolRoots.end() && it->second.alive()) return it->second.get();
  CustomDebug::LogWarning("No pool for an object made without a template : " + item->gameObject()->name(),
                          item);
  return nullptr;
}
