// Base of components whose object lives in an ObjectPoolRoot.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/pool/IPoolCallback.h"

class ObjectPoolRoot;
class ObjectPoolManager;

class ObjectFromPool : public engine::Behaviour, public IPoolCallback {
 public:
  // Empty defaults let a subclass override just the hooks it needs.
  void OnCreateFromPool() override {}
  void OnReturnToPool() override {}
  void OnPop() override {}
  void OnPush() override {}

  bool inPool() const { return inPool_; }
  // Changes the flag and nothing else; parking and reactivating are done by ObjectPoolRoot, which
  // calls this along the way.
  void set_inPool(bool value) { inPool_ = value; }
  engine::Transform* CachedTransform();
  // Resolved through the manager on first use.
  ObjectPoolRoot* PoolReference();
  ObjectPoolManager* CachedPoolManager();

  void ReturnToPool();

 private:
  bool inPool_ = false;
  engine::Ref<engine::Transform> cachedTransform;
  // Tested with alive() before use, so a root or manager that has been destroyed is looked up
  // again.
  engine::Ref<ObjectPoolRoot> poolReference;
  engine::Ref<ObjectPoolManager> cachedPoolManager;
};
