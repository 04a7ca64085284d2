// The publisher services' root: its own main-thread queue, drained each frame, which the older
// rate bridge hands its work to.
#pragma once

#include <atomic>
#include <functional>

#include "engine/core/Component.h"
#include "services/CallbackEvents.h"

class CorvantaManager : public engine::Behaviour {
 public:
  // The services root, or null. Read by library threads too.
  static CorvantaManager* InstanceIfExist() { return instance_.load(); }

  // Any thread.
  void AddCallbackToQueue(std::function<void()> action) { callbackEvents.AddEvent(std::move(action)); }
  CallbackEvents& queue() { return callbackEvents; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline std::atomic<CorvantaManager*> instance_{nullptr};
  CallbackEvents callbackEvents;
};
