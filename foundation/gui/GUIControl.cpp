/*
 * Drives a tree of tweens and child controls towards one of two rest states. Show and Hide set
 * this control's tweens going, pass the call down to the children with the delays added up, then
 * start a routine that polls the tree through IsShown and IsHidden and reports once it rests.
 * Those tests read each tween's enabled flag and factor, so the immediate paths place a tween and
 * then disable it. Routines need an active object, so a call made under an inactive parent is
 * turned into an immediate one.
 */
#include "foundation/gui/GUIControl.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/debug/CustomDebug.h"

namespace {

// Unset and flagged entries are left out of the rest tests, so an endless decorative tween can't
// keep the control animating. The duration sums don't use this filter.
bool Counts(const GUIControl::TweenData& entry) {
  return entry.tween && !entry.tween.get()->notUsedForScreenAnimatingCondition;
}
bool Counts(const GUIControl::ControlData& entry) {
  return entry.control && !entry.control.get()->notUsedForScreenAnimatingCondition;
}

}  // namespace

float GUIControl::Offset(float variance) {
  if (variance == 0) return 0;
  return engine::Random::Range(-variance / 2, variance / 2);
}

Tweener* GUIControl::TweenOf(const TweenData& entry) const {
  Tweener* tween = entry.tween.get();
  if (!tween) CustomDebug::LogError(gameObject()->name() + ": Tween on GUIControl component not set!", this);
  return tween;
}

GUIControl* GUIControl::ChildOf(const ControlData& entry) const {
  GUIControl* child = entry.control.get();
  if (!child)
    CustomDebug::LogError(gameObject()->name() + ": Child control on GUIControl component not set!", this);
  return child;
}

engine::Transform* GUIControl::CachedTransform() {
  if (!cachedTransform_) cachedTransform_ = engine::Ref<engine::Transform>(transform());
  return cachedTransform_.get();
}

// The object is activated before the hierarchy test, so that test fails only when a parent is
// inactive. The repeated call passes immediately as true, which ends the recursion after one step.
void GUIControl::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  gameObject()->SetActive(true);
  for (auto& object : deactivateOnHideObjects)
    if (object) object.get()->SetActive(true);
  if (!gameObject()->activeInHierarchy() && !immediately) {
    Show(std::move(onFinished), true, delay, callInvokes);
    return;
  }
  ShowTweenData(immediately, delay);
  // Delays add up on the way down: a delay of 0.5 and an entry's showDelay of 0.2 give the child
  // 0.7, to which its own entries add theirs. Children get an empty callback because this
  // control's routine already watches them through IsShown.
  for (auto& entry : controlsData)
    if (GUIControl* child = ChildOf(entry))
      child->Show(Callback{}, immediately, entry.showDelay + Offset(entry.showDelayVariance) + delay,
                  callInvokes);
  if (gameObject()->activeInHierarchy()) {
    StartAnimation({std::move(onFinished), callInvokes, false});
  } else if (onFinished) {
    // Under an inactive parent no routine can run; the show is complete at once, as an
    // immediate hide is.
    onFinished(this);
  }
}

void GUIControl::ShowTweenData(bool immediately, float delay) {
  for (auto& entry : tweensData) {
    Tweener* tween = TweenOf(entry);
    if (!tween) continue;
    if (immediately) {
      tween->SetEndStateImmediately();
      // An enabled tween counts as still moving in IsShown and IsHidden, whatever its factor.
      tween->set_enabled(false);
    } else {
      tween->scaleDuration = entry.showDurationScale;
      // A show starts over from the begin state even when it interrupts a hide halfway.
      tween->SetBeginStateImmediately();
      tween->SetEndState(entry.showDelay + Offset(entry.showDelayVariance) + delay, nullptr);
    }
  }
}

void GUIControl::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  if (!gameObject()->activeInHierarchy() && !immediately) {
    Hide(std::move(onFinished), true, delay, callInvokes);
    return;
  }
  HideControls(immediately, delay, callInvokes);
  // An immediate hide starts no routine: the callback runs before the call returns, and the
  // control's own object stays active, as the collapse test belongs to the routine.
  if (immediately) {
    DeactivateObjectsToHide();
    if (onFinished) onFinished(this);
    return;
  }
  StartAnimation({std::move(onFinished), callInvokes, true});
}

// Hides the tweens and children without a completion routine for this control; the children go
// through their full Hide and start their own.
void GUIControl::HideControls(bool immediately, float delay, bool callInvokes) {
  HideTweenData(immediately, delay);
  for (auto& entry : controlsData)
    if (GUIControl* child = ChildOf(entry))
      child->Hide(Callback{}, immediately, entry.hideDelay + Offset(entry.hideDelayVariance) + delay,
                  callInvokes);
}

void GUIControl::HideTweenData(bool immediately, float delay) {
  for (auto& entry : tweensData) {
    Tweener* tween = TweenOf(entry);
    if (!tween) continue;
    if (immediately) {
      tween->SetBeginStateImmediately();
      tween->set_enabled(false);
    } else {
      tween->scaleDuration = entry.hideDurationScale;
      tween->SetBeginState(entry.hideDelay + Offset(entry.hideDelayVariance) + delay, nullptr);
    }
  }
}

void GUIControl::StartAnimation(ActionWithInvokes action) {
  StartRoutine(AnimationRoutine(std::move(action)));
}

engine::Routine GUIControl::AnimationRoutine(ActionWithInvokes action) {
  // The state is tested before the first wait. A control with no counted entries is both shown and
  // hidden, so it isn't animating and finishes at once.
  while (IsAnimating()) {
    if (isAnimatingIgnoreTimeScale)
      co_await WaitForRealTimeSeconds(kPollSeconds);
    else
      co_await engine::WaitForSeconds(kPollSeconds);
  }
  // The callback runs before the hidden test, so a callback that shows the control again is taken
  // into account before anything is switched off.
  if (action.onFinished) action.onFinished(this);
  // A show of a control without tweens also rests "hidden"; it must not switch off what it has
  // just switched on, so only a hide's routine does.
  if (action.afterHide && IsHidden()) {
    DeactivateObjectsToHide();
    const engine::Vector3 scale = CachedTransform()->localScale();
    // One collapsed axis is enough: a control shrunk to a scale of 0 is deactivated, while one
    // that faded out at scale 1 stays active.
    if (scale.x < kCollapsedScale || scale.y < kCollapsedScale) gameObject()->SetActive(false);
  }
}

engine::Routine GUIControl::WaitForRealTimeSeconds(float time) {
  const float end = engine::Time::realtimeSinceStartup() + time;
  while (engine::Time::realtimeSinceStartup() < end) co_await engine::NextFrame{};
}

// A disabled tween at 0.9995 counts as shown, one at 0.95 does not. With nothing to count the
// answer is true, here and in IsHidden.
bool GUIControl::IsShown() const {
  for (const auto& entry : tweensData) {
    if (!Counts(entry)) continue;
    const Tweener* tween = entry.tween.get();
    if (tween->enabled() || tween->Factor() <= kShownFactor) return false;
  }
  for (const auto& entry : controlsData)
    if (Counts(entry) && !entry.control.get()->IsShown()) return false;
  return true;
}

bool GUIControl::IsHidden() const {
  for (const auto& entry : tweensData) {
    if (!Counts(entry)) continue;
    const Tweener* tween = entry.tween.get();
    if (tween->enabled() || tween->Factor() >= kHiddenFactor) return false;
  }
  for (const auto& entry : controlsData)
    if (Counts(entry) && !entry.control.get()->IsHidden()) return false;
  return true;
}

// Takes the longest branch, not the sum: a tween with delay 0.2, duration 0.5 and scale 2 needs
// 1.2, a child with delay 0.3 and duration 1 needs 1.3, so the result is 1.3. The random variance
// is not included.
float GUIControl::ShowDuration() const {
  float result = 0;
  for (const auto& entry : tweensData)
    if (entry.tween)
      result = std::max(result, entry.showDelay + entry.tween.get()->duration * entry.showDurationScale);
  for (const auto& entry : controlsData)
    if (entry.control) result = std::max(result, entry.showDelay + entry.control.get()->ShowDuration());
  return result;
}

float GUIControl::HideDuration() const {
  float result = 0;
  for (const auto& entry : tweensData)
    if (entry.tween)
      result = std::max(result, entry.hideDelay + entry.tween.get()->duration * entry.hideDurationScale);
  for (const auto& entry : controlsData)
    if (entry.control) result = std::max(result, entry.hideDelay + entry.control.get()->HideDuration());
  return result;
}

// Switches objects on through the whole tree without playing or placing a tween.
void GUIControl::ActivateControl() {
  gameObject()->SetActive(true);
  for (auto& entry : tweensData)
    if (entry.tween) entry.tween.get()->gameObject()->SetActive(true);
  for (auto& entry : controlsData)
    if (entry.control) entry.control.get()->ActivateControl();
}

void GUIControl::DeactivateControl() {
  gameObject()->SetActive(false);
  for (auto& entry : tweensData)
    if (entry.tween) entry.tween.get()->gameObject()->SetActive(false);
  for (auto& entry : controlsData)
    if (entry.control) entry.control.get()->DeactivateControl();
}

void GUIControl::DeactivateObjectsToHide() {
  for (auto& object : deactivateOnHideObjects)
    if (object) object.get()->SetActive(false);
}
