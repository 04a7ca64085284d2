/*
 * Keeps timed calls in three lists: new tasks wait in one, cancelled ones are noted in another,
 * and Step applies both to the active list before walking it once. Each task adds up its own time
 * and runs its callback when its interval is reached. Adding and cancelling therefore take effect
 * at the start of the next Step, while pausing and re-timing change the task at once.
 */
#include "foundation/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/debug/CustomDebug.h"

namespace {
// Switching the toolkit's input on or off cancels every task held for its manager.
const bool kToolkitInputHook = [] {
  engine::vorlUIManager::cancelHeldTasks = [](engine::Object* owner) {
    // InstanceIfExist keeps a cancel request from creating a scheduler that would have nothing to
    // cancel.
    if (Scheduler* scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(owner);
  };
  return true;
}();
}  // namespace

bool SchedulerTask::IsTargetAlive() const {
  engine::Object* target = Target.get();
  if (!engine::IsAlive(target)) return false;
  // A component can still be alive while its object is being destroyed, so both are checked; other
  // kinds of owner count by their own state alone.
  if (auto* component = dynamic_cast<engine::Component*>(target))
    return engine::IsAlive(component->gameObject());
  return true;
}

void SchedulerTask::Update(float dt) {
  if (!IsTargetAlive()) return;
  // A paused task gathers no time, so it resumes with the wait it had left.
  if (!Method || Paused) return;
  Elapsed += dt;
  if (Elapsed < Interval) return;
  // Keeps the excess so that repeats don't drift: with interval 0.5, reaching 0.65 leaves 0.15 and
  // the next call is due after 0.35.
  Elapsed -= Interval;
  // Dropped before the call, so a callback that fails cannot make a one-shot call fire again.
  if (Autoremove) {
    Scheduler* scheduler = scheduler_ ? scheduler_.get() : Scheduler::InstanceIfExist();
    if (scheduler) scheduler->UnscheduleTask(shared_from_this());
  }
  Method();
}

float SchedulerTask::GetRemainingTime() const {
  // After a long step the carried time can exceed the interval: interval 2 with 2.5 elapsed gives
  // -0.5, which is returned as 0.
  return std::max(0.0f, std::min(Interval - Elapsed, Interval));
}

Scheduler::TaskPtr Scheduler::CallMethodWithDelay(engine::Object* target, SchedulerMethod selector,
                                                  float delay) {
  auto task = std::make_shared<SchedulerTask>(target, std::move(selector), delay, true);
  task->scheduler_ = this;
  addList.push_back(task);
  return task;
}

bool Scheduler::IsRemoving(const TaskPtr& task) const {
  return std::find(removeList.begin(), removeList.end(), task) != removeList.end();
}

void Scheduler::ScheduleMethod(engine::Object* target, SchedulerMethod selector, float pInterval) {
  bool found = false;
  ForEachTask([&](const TaskPtr& task) {
    // A task already unscheduled this frame is on its way out; re-scheduling makes a new one.
    if (!task->Matches(target, selector) || IsRemoving(task)) return;
    CustomDebug::Log("Scheduler: update interval for mathod " + selector.ToString() +
                         " from: " + std::to_string(task->Interval) + " to: " + std::to_string(pInterval),
                     DebugGroup::All);
    // Re-timing restarts the wait from zero but leaves a paused task paused.
    task->Interval = pInterval;
    task->Elapsed = 0;
    found = true;
  });
  if (found) return;
  auto task = std::make_shared<SchedulerTask>(target, std::move(selector), pInterval, false);
  task->scheduler_ = this;
  addList.push_back(task);
}

// Pending tasks are searched too, so a call added earlier in the frame can be cancelled before it
// first runs.
void Scheduler::UnscheduleMethod(engine::Object* target, const SchedulerMethod& selector) {
  ForEachTask([&](const TaskPtr& task) {
    if (task->Matches(target, selector)) removeList.push_back(task);
  });
}

void Scheduler::UnscheduleAllMethodForTarget(engine::Object* target) {
  ForEachTask([&](const TaskPtr& task) {
    if (task->IsOwnedBy(target)) removeList.push_back(task);
  });
}

void Scheduler::UnscheduleTask(const TaskPtr& unTask) {
  if (unTask) removeList.push_back(unTask);
}

void Scheduler::PauseMethod(engine::Object* target, const SchedulerMethod& selector) {
  ForEachTask([&](const TaskPtr& task) {
    if (task->Matches(target, selector)) task->Paused = true;
  });
}

void Scheduler::UnpauseMethod(engine::Object* target, const SchedulerMethod& selector) {
  ForEachTask([&](const TaskPtr& task) {
    if (task->Matches(target, selector)) task->Paused = false;
  });
}

void Scheduler::PauseAllMethodForTarget(engine::Object* target) {
  ForEachTask([&](const TaskPtr& task) {
    if (task->IsOwnedBy(target)) task->Paused = true;
  });
}

void Scheduler::UnpauseAllMethodForTarget(engine::Object* target) {
  ForEachTask([&](const TaskPtr& task) {
    if (task->IsOwnedBy(target)) task->Paused = false;
  });
}

void Scheduler::Update() { Step(engine::Time::deltaTime()); }

void Scheduler::Step(float dt) {
  // Additions go in before removals, so a task both added and cancelled since the last step is
  // found and dropped. The other way round, its removal would be lost and it would run.
  if (!addList.empty()) {
    mSchedulers.insert(mSchedulers.end(), addList.begin(), addList.end());
    addList.clear();
  }
  for (const TaskPtr& task : removeList) {
    auto it = std::find(mSchedulers.begin(), mSchedulers.end(), task);
    // The same task may be listed twice or be gone already; then there is nothing to erase.
    if (it != mSchedulers.end()) mSchedulers.erase(it);
  }
  removeList.clear();
  // Tasks of destroyed owners can never run again; keeping them would grow the list forever.
  std::erase_if(mSchedulers, [](const TaskPtr& task) { return !task->IsTargetAlive(); });

  const size_t count = mSchedulers.size();
  for (size_t i = 0; i < count; ++i) {
    // Copy: the task must outlive its own call even if this scheduler goes with its owner.
    TaskPtr task = mSchedulers[i];
    try {
      task->Update(dt);
    } catch (const std::exception& e) {
      engine::Log::Error("Scheduler: a scheduled call of ", task->Method.ToString(), " failed: ", e.what());
    } catch (...) {
      engine::Log::Error("Scheduler: a scheduled call of ", task->Method.ToString(), " failed");
    }
  }
}
