// A popup: a control that blocks touches behind it while shown, closes on its close button or the
// back key, and keeps an optional real-time timer. Its hide holds GUI input off until it has
// finished, then switches the popup's object off and raises OnPopupHide. Popups wait for their
// animations on real time, so a popup over the paused game still finishes.
#pragma once

#include "engine/core/Event.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIControl.h"
#include "foundation/gui/GUITypes.h"

class GUIPopup : public GUIControl {
 public:
  GUIPopup() { isAnimatingIgnoreTimeScale = true; }

  engine::Event<GUIPopup*> OnPopupHide;
  PopupType typePopup = PopupType::None;
  engine::Ref<engine::BoxCollider> touchBlocker;
  engine::Ref<engine::vorlUIItem> closeButton;
  bool useRealTimer = false;

  PopupType TypePopup() const { return typePopup; }
  float RealTimerTime() const { return realTimerTime; }
  bool IsRealTimerEnable() const { return isRealTimerEnable; }

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void BackButtonPressed() override { CloseButton_OnClick(); }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void CloseButton_OnClick() { Hide(); }

 protected:
  // A popup with nothing to show: it shows as usual and, once shown, the manager hides it.
  void ShowAndLeave(Callback onFinished, bool immediately, float delay, bool callInvokes);

  bool isRealTimerEnable = false;
  float realTimerTime = 0;
  float realTime = 0;
  float lastRealTime = 0;
  float actual = 0;

 private:
  engine::Subscription closeClick_;
  int pendingHides_ = 0;
};
