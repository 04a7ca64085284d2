// A control that keeps bouncing while shown: one bounce is one forward run of the scale tween on
// its own object, repeated after a pause (optionally spread at random, and longer once per
// session) while looping and active.
#pragma once

#include "foundation/gui/GUIControl.h"
#include "foundation/tween/TweenScale.h"

class GUIBounceControl : public GUIControl {
 public:
  engine::Ref<TweenScale> bounceTween;
  bool loopBounce = false;
  float startDelay = 0;
  float middleDelay = 0;
  bool randomMiddleDelay = false;
  float randomMiddleDelayPercent = 0;
  float duration = 0.8f;
  float bounceSessionTime = -1;
  float bounceSessionDelay = -1;

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;

  void Play();
  void Stop(bool immediately);
  void SetLoop(bool looped) { loopBounce = looped; }
  // Found on the object once, added when missing.
  TweenScale* BounceTween();
  bool IsActive() const { return isActive_; }
  float SessionTime() const { return sessionTime; }
  void BounceDone(ITweener* tween);

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float sessionTime = 0;
  bool isActive_ = false;
};
