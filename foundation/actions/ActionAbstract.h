// Base of every action: something that changes one target a little on each step it is given.
#pragma once

#include <memory>

#include "foundation/actions/StepRoutine.h"

namespace Actions {

class ActionAbstract {
 public:
  virtual ~ActionAbstract() = default;
  ActionAbstract(const ActionAbstract&) = delete;
  ActionAbstract& operator=(const ActionAbstract&) = delete;

  bool IsActive() const { return isActive; }
  bool IsFinish() const { return isFinish; }

  // From inactive: active, not finished, with a fresh routine.
  void StartAction();
  // From active: inactive, finished, no routine.
  void StopAction();
  // One step of `delta` seconds while active.
  void UpdateAction(float delta);

 protected:
  // A new action is active and gets its routine on its first step (the derived part must exist).
  ActionAbstract() = default;
  // A fresh step routine, reading `deltaTime` on each step.
  virtual StepRoutine Action() = 0;

  bool isActive = true;
  bool isFinish = false;
  float deltaTime = 0.0f;
  StepRoutine action;

 private:
  bool routinePending = true;  // constructed, routine not made yet
  bool stepping = false;
};

using ActionPtr = std::shared_ptr<ActionAbstract>;

}  // namespace Actions
