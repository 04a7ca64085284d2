// One delayed or repeating call of the scheduler, identified by its owner and its callback.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "foundation/core/BoundCallback.h"

using SchedulerMethod = BoundCallback<>;
class Scheduler;

class SchedulerTask : public std::enable_shared_from_this<SchedulerTask> {
 public:
  SchedulerTask(engine::Object* pTarget, SchedulerMethod pName, float pInterval)
      : SchedulerTask(pTarget, std::move(pName), pInterval, false) {}
  SchedulerTask(engine::Object* pTarget, SchedulerMethod pName, float pInterval, bool pAutoremove)
      : Target(pTarget), Method(std::move(pName)), Interval(pInterval), Autoremove(pAutoremove) {}

  engine::Ref<engine::Object> Target;
  SchedulerMethod Method;
  float Interval = 0;
  float Elapsed = 0;
  bool Autoremove = false;
  bool Paused = false;

  // One step of dt scaled seconds: at most one call, the time beyond the interval carried over.
  void Update(float dt);
  float GetRemainingTime() const;

  // The owner exists and is not being destroyed (nor, for a component, its object).
  bool IsTargetAlive() const;
  bool Matches(const engine::Object* target, const SchedulerMethod& method) const {
    return IsOwnedBy(target) && Method == method;
  }
  bool IsOwnedBy(const engine::Object* target) const { return target && Target.get() == target; }

 private:
  friend class Scheduler;
  engine::Ref<Scheduler> scheduler_;  // the scheduler that runs this task
};
