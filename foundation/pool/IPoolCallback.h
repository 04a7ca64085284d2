// Notifications a pooled object's components get as the object leaves or enters its pool.
#pragma once

class IPoolCallback {
 public:
  virtual ~IPoolCallback() = default;
  // On the object and its children, as it is handed out.
  virtual void OnCreateFromPool() = 0;
  // On the object and its children, as it is parked.
  virtual void OnReturnToPool() = 0;
  // On the object itself only, after OnCreateFromPool.
  virtual void OnPop() = 0;
  // On the object itself only, after OnReturnToPool.
  virtual void OnPush() = 0;
};
