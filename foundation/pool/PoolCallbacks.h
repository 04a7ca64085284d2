// Internal to the pools: calls one IPoolCallback hook on an object's components.
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/pool/IPoolCallback.h"

namespace pool_detail {
using Hook = void (IPoolCallback::*)();

inline void NotifyTree(engine::GameObject* go, Hook hook) {
  for (IPoolCallback* cb : go->GetComponentsInChildren<IPoolCallback>()) (cb->*hook)();
}
inline void NotifySelf(engine::GameObject* go, Hook hook) {
  for (IPoolCallback* cb : go->GetComponents<IPoolCallback>()) (cb->*hook)();
}
}  // namespace pool_detail
