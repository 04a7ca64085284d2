/*
 * Keeps one hidden object alive to run routines on. Both StartSequence forms first call
 * Initialize, so callers need no setup and a lost host is replaced on the next start. An operation
 * is wrapped in RunTaskInner and then runs like any other routine.
 */
#include "foundation/core/AsyncOperationExtension.h"

#include "engine/core/GameObject.h"

namespace {
// Adds nothing to Behaviour; it is only a concrete type to attach.
class SequenceHost final : public engine::Behaviour {};
}  // namespace

void AsyncOperationExtension::Initialize() {
  if (behaviour.alive()) return;
  engine::GameObject* go = engine::GameObject::Create("AsyncOperationExtension");
  go->hideFlags = engine::HideFlags::HideAndDontSave;
  // Without this a scene change would destroy the host together with its running routines.
  engine::GameObject::DontDestroyOnLoad(go);
  behaviour = go->AddComponent<SequenceHost>();
}

engine::RoutineHandle AsyncOperationExtension::StartSequence(engine::Routine iterator) {
  Initialize();
  return behaviour->StartRoutine(std::move(iterator));
}

engine::RoutineHandle AsyncOperationExtension::StartSequence(std::shared_ptr<engine::AsyncOperation> task,
                                                             std::function<void()> finished) {
  Initialize();
  return behaviour->StartRoutine(RunTaskInner(std::move(task), std::move(finished)));
}

void AsyncOperationExtension::StopSequence(const engine::RoutineHandle& handle) {
  // No host is made here, since a new one would have nothing to stop.
  if (!handle || !behaviour) return;
  behaviour->StopRoutine(handle);
}

// Both parameters are taken by value, so the coroutine frame keeps the operation and the callback
// alive between frames. A null task counts as done, and `finished` is then called without waiting
// a frame.
engine::Routine AsyncOperationExtension::RunTaskInner(std::shared_ptr<engine::AsyncOperation> task,
                                                      std::function<void()> finished) {
  while (task && !task->isDone()) co_await engine::NextFrame{};
  if (finished) finished();
}
