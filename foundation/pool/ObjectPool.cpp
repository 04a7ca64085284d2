/*
 * Parks and reissues copies of one template through a last-in, first-out stack. Push marks and
 * stacks a copy, notifies it, then moves and deactivates it; Pop reactivates one and makes a new
 * copy only if autoExtend allows. Each copy's PoolableObjectInfo holds the inPool flag that both
 * keep up to date.
 */
#include "foundation/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/pool/PoolCallbacks.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/PoolableObjectInfo.h"

void ObjectPool::Start() {
  Parent = transform();
  for (int i = 0; i < preInstantiateCount; ++i) {
    engine::GameObject* go = CreateNewObject();
    // Stopping at the first failure logs a missing template once instead of preInstantiateCount
    // times.
    if (!go) break;
    Push(go);
  }
}

void ObjectPool::Push(engine::GameObject* go) {
  if (!engine::IsAlive(go)) return;
  auto* info = go->GetComponent<PoolableObjectInfo>();
  if (!info) {
    info = go->AddComponent<PoolableObjectInfo>();
    info->poolReference = this;
  }
  // A second push of a parked copy would hand it out twice.
  if (info->inPool) return;
  // Set before the hooks run, so a hook that asks for the return again is ignored.
  info->inPool = true;
  PushObject(go);

  // The hooks come before the move, so they still see where the copy was when it was returned.
  pool_detail::NotifyTree(go, &IPoolCallback::OnReturnToPool);
  pool_detail::NotifySelf(go, &IPoolCallback::OnPush);

  go->transform()->set_position(kParkingPosition);
  engine::Transform* holder = Parent.get();
  // Without a Parent, as when a copy is pushed before Start has set it, the manager's shared root
  // holds the copy.
  if (!holder) {
    if (PoolManager* manager = PoolManager::Instance()) holder = manager->PoolObjectsRoot();
  }
  go->transform()->SetParent(holder, true);
  go->SetActive(false);
  currentCount = static_cast<int>(stack.size());
}

engine::GameObject* ObjectPool::Pop(const std::function<void(engine::GameObject*)>& preAction) {
  engine::GameObject* go = nullptr;
  while (!go && !stack.empty()) go = PopObject();  // copies destroyed while parked are skipped
  if (!go) {
    currentCount = 0;
    if (!autoExtend) return nullptr;
    go = CreateNewObject();
    if (!go) return nullptr;
  }

  go->SetActive(true);
  if (auto* info = go->GetComponent<PoolableObjectInfo>()) info->inPool = false;
  if (preAction) preAction(go);
  // preAction is caller code and may have destroyed the copy.
  if (engine::IsAlive(go)) {
    pool_detail::NotifyTree(go, &IPoolCallback::OnCreateFromPool);
    pool_detail::NotifySelf(go, &IPoolCallback::OnPop);
  }
  currentCount = static_cast<int>(stack.size());
  return go;
}

int ObjectPool::GetObjectsCount() {
  // Destroyed copies are dropped first: 5 entries with 2 destroyed count as 3, while currentCount
  // is just the stack size after the last Push or Pop.
  DropDestroyed();
  return static_cast<int>(stack.size());
}

int ObjectPool::GetStackLenght() { return GetObjectsCount(); }

void ObjectPool::PushObject(engine::GameObject* go) { stack.emplace_back(go); }

engine::GameObject* ObjectPool::PopObject() {
  if (stack.empty()) return nullptr;
  engine::Ref<engine::GameObject> top = stack.back();
  stack.pop_back();
  // Null means either an empty stack or a destroyed copy, which is why Pop also tests the stack
  // before trying again.
  return top.alive() ? top.get() : nullptr;
}

engine::GameObject* ObjectPool::PopObjectForUnload() { return PopObject(); }

engine::GameObject* ObjectPool::CreateNewObject() {
  if (!poolTemplate || !poolTemplate->valid()) {
    engine::Log::Error("Missing template in pool : ", name());
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(poolTemplate);
  if (!go) return nullptr;
  go->set_name(poolTemplate->name);
  // A template may bring its own PoolableObjectInfo with limits already set; that one is kept.
  auto* info = go->GetComponent<PoolableObjectInfo>();
  if (!info) info = go->AddComponent<PoolableObjectInfo>();
  info->poolReference = this;
  return go;
}

void ObjectPool::DropDestroyed() {
  std::erase_if(stack, [](const engine::Ref<engine::GameObject>& r) { return !r.alive(); });
}
