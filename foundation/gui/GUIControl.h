// Every animated piece of the GUI: a component owning its tweens and child controls, each with
// show and hide delays, that shows or hides the whole tree with one call and reports the end
// through a completion callback. Completion is polled every 0.1 s by a routine started with each
// call; a control that is already at rest calls back before the call returns.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "foundation/tween/Tweener.h"

class GUIControl : public engine::Behaviour {
 public:
  using Callback = std::function<void(GUIControl*)>;
  static constexpr float kPollSeconds = 0.1f;
  static constexpr float kShownFactor = 0.999f;
  static constexpr float kHiddenFactor = 0.001f;
  static constexpr float kCollapsedScale = 0.01f;

  struct ShowableObject {
    float showDelay = 0;
    float showDelayVariance = 0;
    float hideDelay = 0;
    float hideDelayVariance = 0;
  };
  struct TweenData : ShowableObject {
    engine::Ref<Tweener> tween;
    float showDurationScale = 1;
    float hideDurationScale = 1;
  };
  struct ControlData : ShowableObject {
    engine::Ref<GUIControl> control;
  };
  // What a show or hide hands to its completion routine. `afterHide` tells the routine whether a
  // hide started it: only then may it switch the objects-to-hide off.
  struct ActionWithInvokes {
    Callback onFinished;
    bool callInvokes = false;
    bool afterHide = false;
  };

  // Authored.
  std::vector<TweenData> tweensData;
  std::vector<ControlData> controlsData;
  bool notUsedForScreenAnimatingCondition = false;
  bool isAnimatingIgnoreTimeScale = false;
  std::vector<engine::Ref<engine::GameObject>> deactivateOnHideObjects;

  // The short forms call the full ones through the virtual table, so an override of the full
  // show (or hide) serves every form.
  virtual void Show() { Show(Callback{}); }
  virtual void ShowImmediately() { Show(Callback{}, true, true); }
  virtual void Show(Callback onFinished) { Show(std::move(onFinished), false, true); }
  virtual void Show(Callback onFinished, bool immediately, bool callInvokes) {
    Show(std::move(onFinished), immediately, 0.0f, callInvokes);
  }
  virtual void Show(Callback onFinished, bool immediately, float delay, bool callInvokes);
  virtual void Hide() { Hide(Callback{}); }
  virtual void HideImmediately() { Hide(Callback{}, true, true); }
  virtual void Hide(Callback onFinished) { Hide(std::move(onFinished), false, true); }
  virtual void Hide(Callback onFinished, bool immediately, bool callInvokes) {
    Hide(std::move(onFinished), immediately, 0.0f, callInvokes);
  }
  virtual void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes);
  virtual void HideControls() { HideControls(false, 0, true); }
  virtual void HideControls(bool immediately, float delay, bool callInvokes);
  virtual void StartAnimation(ActionWithInvokes action);
  virtual engine::Routine WaitForRealTimeSeconds(float time);
  virtual void ShowTweenData(bool immediately, float delay);
  virtual void HideTweenData(bool immediately, float delay);
  virtual void BackButtonPressed() {}

  bool IsShown() const;
  bool IsHidden() const;
  bool IsAnimating() const { return !IsHidden() && !IsShown(); }
  float ShowDuration() const;
  float HideDuration() const;

  void ActivateControl();
  void DeactivateControl();
  void DeactivateObjectsToHide();

  std::vector<TweenData>& TweensData() { return tweensData; }
  std::vector<ControlData>& ControlsData() { return controlsData; }
  bool NotUsedForScreenAnimatingCondition() const { return notUsedForScreenAnimatingCondition; }
  void set_NotUsedForScreenAnimatingCondition(bool v) { notUsedForScreenAnimatingCondition = v; }
  engine::Transform* CachedTransform();

 private:
  engine::Routine AnimationRoutine(ActionWithInvokes action);
  // A uniform offset in [-variance/2, +variance/2]; exactly 0 for no variance.
  static float Offset(float variance);
  // The entry's tween or child; an unset one is reported and skipped.
  Tweener* TweenOf(const TweenData& entry) const;
  GUIControl* ChildOf(const ControlData& entry) const;

  engine::Ref<engine::Transform> cachedTransform_;
};
