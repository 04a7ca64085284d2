// Runs calls later on scaled game time: once after a delay, or repeatedly at an interval. Changes
// made during a frame's walk (also from inside a callback) are batched to the next frame's start,
// so the active list never changes while it is walked.
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/SceneSingleton.h"
#include "foundation/core/SchedulerTask.h"

class Scheduler : public SceneSingleton<Scheduler> {
 public:
  using TaskPtr = std::shared_ptr<SchedulerTask>;

  // Always adds one more task, even when an equal one exists.
  TaskPtr CallMethodWithDelay(engine::Object* target, SchedulerMethod selector, float delay);
  // A repeating call; a matching task is re-timed instead of added.
  void ScheduleMethod(engine::Object* target, SchedulerMethod selector, float pInterval);
  void ScheduleMethod(engine::Object* target, SchedulerMethod selector) {
    ScheduleMethod(target, std::move(selector), 0.0f);
  }
  void UnscheduleMethod(engine::Object* target, const SchedulerMethod& selector);
  void UnscheduleAllMethodForTarget(engine::Object* target);
  void UnscheduleTask(const TaskPtr& unTask);
  void PauseMethod(engine::Object* target, const SchedulerMethod& selector);
  void UnpauseMethod(engine::Object* target, const SchedulerMethod& selector);
  void PauseAllMethodForTarget(engine::Object* target);
  void UnpauseAllMethodForTarget(engine::Object* target);

  // The per-frame step, on the engine's scaled frame time.
  void Update() override;
  void Step(float dt);

  const std::vector<TaskPtr>& activeTasks() const { return mSchedulers; }
  const std::vector<TaskPtr>& pendingTasks() const { return addList; }

 private:
  bool IsRemoving(const TaskPtr& task) const;
  template <class Fn>
  void ForEachTask(Fn&& fn) {
    for (const TaskPtr& t : mSchedulers) fn(t);
    for (const TaskPtr& t : addList) fn(t);
  }

  std::vector<TaskPtr> mSchedulers;
  std::vector<TaskPtr> addList;
  std::vector<TaskPtr> removeList;
};
