/*
 * Wraps the show and hide of GUIControl with the touch blocker, the input gate and a timer on real
 * time. Hide takes an input hold and counts it in pendingHides_; the hide's end, or OnDestroy if
 * that end is not reached, gives it back. Update advances the timer only between Show and Hide.
 */
#include "foundation/gui/GUIPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "foundation/gui/GUIInputGate.h"
#include "foundation/gui/GUIPopupManager.h"

// The qualified call skips overrides of Show, so a subclass can call this from its own Show
// without recursing. The caller's callback runs before the manager is asked to hide, and the queue
// is kept.
void GUIPopup::ShowAndLeave(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  GUIPopup::Show(
      [onFinished = std::move(onFinished)](GUIControl* control) {
        if (onFinished) onFinished(control);
        if (GUIPopupManager* popups = GUIPopupManager::InstanceIfExist()) popups->HideActivePopup(false);
      },
      immediately, delay, callInvokes);
}

void GUIPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  if (touchBlocker) touchBlocker.get()->set_enabled(true);
  if (useRealTimer) {
    isRealTimerEnable = true;
    lastRealTime = engine::Time::realtimeSinceStartup();
    realTimerTime = 0;
  }
  GUIControl::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void GUIPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  GUIInputGate::HoldInput();
  ++pendingHides_;
  if (touchBlocker) touchBlocker.get()->set_enabled(false);
  if (useRealTimer) {
    isRealTimerEnable = false;
    realTimerTime = 0;
  }
  GUIControl::Hide(
      [this, onFinished = std::move(onFinished)](GUIControl* control) {
        if (onFinished) onFinished(control);
        // The count drops together with the release, so OnDestroy cannot release the same hold
        // twice. Listeners are told last, when the object is already off, because the manager
        // destroys the popup in answer.
        --pendingHides_;
        GUIInputGate::ReleaseInput();
        gameObject()->SetActive(false);
        OnPopupHide.Invoke(this);
      },
      immediately, delay, callInvokes);
}

void GUIPopup::OnEnable() {
  if (closeButton) closeClick_ = closeButton.get()->OnClick.Add([this] { CloseButton_OnClick(); });
}

void GUIPopup::OnDisable() { closeClick_.Reset(); }

void GUIPopup::Update() {
  if (!isRealTimerEnable) return;
  const float now = engine::Time::realtimeSinceStartup();
  // Time is counted in steps of 0.00001 s and the remainder is carried over in actual: 0.0166678 s
  // adds 0.01666 and leaves 0.0000078 for the next frame.
  const float d = std::max(0.0f, now - lastRealTime) + actual;
  realTime = lastRealTime = now;
  const float q = std::floor(d * 100000.0f) * 0.00001f;
  actual = d - q;
  // One frame adds at most a second, so a long stall does not make the timer leap.
  realTimerTime += std::min(q, 1.0f);
}

void GUIPopup::OnDestroy() {
  // A popup destroyed while hiding never reaches its hide's end; give its input holds back.
  for (; pendingHides_ > 0; --pendingHides_) GUIInputGate::ReleaseInput();
  GUIControl::OnDestroy();
}
