/*
 * Keeps returned items on a last-in, first-out stack and reuses them before making new ones. Push
 * and Pop call the hooks on the ObjectFromPool item itself, without searching its children or
 * other components.
 */
#include "foundation/pool/ObjectPoolRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/pool/ObjectFromPool.h"

void ObjectPoolRoot::Awake() { cachedTransform = transform(); }

void ObjectPoolRoot::Push(ObjectFromPool* item) {
  if (!engine::IsAlive(item) || item->inPool()) return;
  // Marked before the hooks, so a ReturnToPool call from inside one does not stack the item twice.
  item->set_inPool(true);
  stack.emplace_back(item);
  item->OnReturnToPool();
  item->OnPush();
  engine::Transform* t = item->CachedTransform();
  t->set_position(kParkingPosition);
  // cachedTransform is null until Awake has run; the fallback covers an earlier push.
  t->SetParent(cachedTransform ? cachedTransform : transform(), true);
  item->gameObject()->SetActive(false);
}

ObjectFromPool* ObjectPoolRoot::Pop() {
  ObjectFromPool* item = nullptr;
  while (!item && !stack.empty()) {
    engine::Ref<ObjectFromPool> top = stack.back();
    stack.pop_back();
    if (top.alive()) item = top.get();  // copies destroyed while parked are skipped
  }
  // A new copy is never stacked first, but gets the same activation and hooks as a reused one.
  if (!item) item = CreateNewObject();
  if (!item) return nullptr;
  item->gameObject()->SetActive(true);
  item->set_inPool(false);
  item->OnCreateFromPool();
  item->OnPop();
  return item;
}

ObjectFromPool* ObjectPoolRoot::CreateNewObject() {
  if (!poolTemplate || !poolTemplate->valid()) {
    engine::Log::Error("Missing template in pool : ", name());
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(poolTemplate);
  if (!go) return nullptr;
  go->set_name(poolTemplate->name);
  auto* item = go->GetComponent<ObjectFromPool>();
  if (!item) {
    engine::Log::Error("Pool template without ObjectFromPool : ", poolTemplate->name);
    // The unusable instance is removed so that failed attempts do not pile up in the scene; the
    // caller gets null.
    engine::Object::Destroy(go);
  }
  return item;
}

int ObjectPoolRoot::GetStackLenght() {
  std::erase_if(stack, [](const engine::Ref<ObjectFromPool>& r) { return !r.alive(); });
  return static_cast<int>(stack.size());
}
