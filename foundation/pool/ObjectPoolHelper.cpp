/*
 * Clone tries the registered pool, then a newly made one if allowed, and finally plain
 * instantiation. ReturnToPool chooses between parking and destroying by whether the object has a
 * PoolableObjectInfo.
 */
#include "foundation/pool/ObjectPoolHelper.h"

#include "engine/core/Engine.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/PoolableObjectInfo.h"

engine::GameObject* ObjectPoolHelper::Clone(const engine::TemplateRef& t, bool autocreatepool,
                                            const std::function<void(engine::GameObject*)>& preAction) {
  if (!t || !t->valid() || !engine::Engine::CurrentOrNull()) return nullptr;

  // A template's own pool is the one registered under its name.
  ObjectPool* pool = nullptr;
  if (PoolManager* manager = PoolManager::InstanceIfExist()) pool = manager->FindPool(t);
  if (!pool && autocreatepool) {
    if (PoolManager* manager = PoolManager::Instance()) pool = manager->PoolForObject(t);
  }
  engine::GameObject* go = pool ? pool->Pop(preAction) : nullptr;
  // Reached without a pool, or when the pool is empty and may not grow. No PoolableObjectInfo is
  // added here, so unless the template brings one, ReturnToPool destroys this instance.
  if (!go) {
    go = engine::Instantiate(t);
    if (go) go->set_name(t->name);
  }
  return go;
}

void ObjectPoolHelper::ReturnToPool(engine::GameObject* t) {
  if (!engine::IsAlive(t)) return;
  if (auto* info = t->GetComponent<PoolableObjectInfo>()) {
    info->ReturnToPool();
  } else {
    engine::Object::Destroy(t);
  }
}
