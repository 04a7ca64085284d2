// Runs routines for code that has no behaviour of its own, on one hidden host object.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

class AsyncOperationExtension {
 public:
  static engine::RoutineHandle StartSequence(engine::Routine iterator);
  // Waits a frame at a time until the operation is done, then calls `finished` (when given).
  static engine::RoutineHandle StartSequence(std::shared_ptr<engine::AsyncOperation> task,
                                             std::function<void()> finished);
  // Nothing when the handle is empty or the host is gone.
  static void StopSequence(const engine::RoutineHandle& handle);
  // Makes the host when it is absent.
  static void Initialize();

  static engine::Behaviour* host() { return behaviour.get(); }

 private:
  static engine::Routine RunTaskInner(std::shared_ptr<engine::AsyncOperation> task,
                                      std::function<void()> finished);
  static inline engine::Ref<engine::Behaviour> behaviour;
};
