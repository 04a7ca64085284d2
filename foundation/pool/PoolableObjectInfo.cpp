/*
 * While a copy is in use, Update compares its position and age with the enabled limits and sends
 * it to its pool through ObjectPool::Push, which sets inPool.
 */
#include "foundation/pool/PoolableObjectInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/pool/PoolManager.h"

void PoolableObjectInfo::Awake() { cachedTransform = transform(); }

void PoolableObjectInfo::Update() {
  if (inPool) return;
  if (checkX || checkRightX || checkY || checkZ) {
    const engine::Vector3 p = (cachedTransform ? cachedTransform : transform())->position();
    // The comparisons are strict: with the default z limit of -30, a copy at -30.5 goes back and
    // one at -30 stays.
    if ((checkX && p.x < distanceToPutToPoolX) || (checkRightX && p.x > distanceToPutToPoolRightX) ||
        (checkY && p.y < distanceToPutToPoolY) || (checkZ && p.z < distanceToPutToPoolZ)) {
      ReturnToPool();
    }
  }
  // Tested again because the position check may have just parked the copy.
  if (!inPool && checkLifeTime) {
    lifeTimeCounter += engine::Time::deltaTime();
    if (lifeTimeCounter >= lifeTime) {
      lifeTimeCounter = 0.0f;
      ReturnToPool();
    }
  }
}

void PoolableObjectInfo::ReturnToPool() {
  ObjectPool* pool = poolReference.get();
  if (!engine::IsAlive(pool) || inPool) return;
  pool->Push(gameObject());
}

void PoolableObjectInfo::CheckPool() {
  if (poolReference.alive()) return;
  const engine::TemplateRef& source = gameObject()->sourceTemplate();
  // An object without a source template keeps an empty reference, so GetPool returns null.
  if (!source) return;
  if (PoolManager* manager = PoolManager::Instance()) poolReference = manager->PoolForObject(source);
}

ObjectPool* PoolableObjectInfo::GetPool() {
  CheckPool();
  return poolReference.get();
}
