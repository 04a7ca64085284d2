/*
 * Looks up the transform, manager and pool root on demand and caches them, so that a return runs
 * from the item through the manager to ObjectPoolRoot::Push.
 */
#include "foundation/pool/ObjectFromPool.h"

#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/pool/ObjectPoolRoot.h"

engine::Transform* ObjectFromPool::CachedTransform() {
  if (!cachedTransform) cachedTransform = transform();
  return cachedTransform.get();
}

ObjectPoolRoot* ObjectFromPool::PoolReference() {
  if (!poolReference.alive()) {
    if (ObjectPoolManager* manager = CachedPoolManager()) poolReference = manager->PoolForObject(this);
  }
  return poolReference.get();
}

ObjectPoolManager* ObjectFromPool::CachedPoolManager() {
  if (!cachedPoolManager.alive()) cachedPoolManager = ObjectPoolManager::Instance();
  return cachedPoolManager.get();
}

void ObjectFromPool::ReturnToPool() {
  // ObjectPoolRoot sets the flag in Push and clears it in Pop, so a repeated return stops here.
  if (inPool_) return;
  if (ObjectPoolRoot* root = PoolReference()) root->Push(this);
}
