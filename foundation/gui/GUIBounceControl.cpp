/*
 * Keeps a bounce going through tween callbacks. Play resets the scale tween and starts a run; when
 * it ends, BounceDone resets it and starts the next after a pause. Both share isActive_, which
 * Stop clears to break the chain, while Update counts the time that decides when the longer
 * session pause is due.
 */
#include "foundation/gui/GUIBounceControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

TweenScale* GUIBounceControl::BounceTween() {
  if (!bounceTween) {
    TweenScale* tween = gameObject()->GetComponent<TweenScale>();
    if (!tween) {
      tween = gameObject()->AddComponent<TweenScale>();
      // Kept disabled so that a freshly added tween does not run before Play starts it.
      tween->set_enabled(false);
    }
    bounceTween = tween;
  }
  return bounceTween.get();
}

void GUIBounceControl::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  GUIControl::Show(std::move(onFinished), immediately, delay, callInvokes);
  Play();
}

void GUIBounceControl::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  GUIControl::Hide(std::move(onFinished), immediately, delay, callInvokes);
  Stop(immediately);
}

void GUIBounceControl::Play() {
  TweenScale* tween = BounceTween();
  tween->duration = duration;
  tween->SetBeginStateImmediately();
  tween->SetEndState(startDelay, TweenCallback(this, &GUIBounceControl::BounceDone));
  sessionTime = 0;
  isActive_ = true;
}

void GUIBounceControl::Stop(bool immediately) {
  isActive_ = false;
  // Otherwise the running bounce plays to its end, where BounceDone finds isActive_ false and
  // starts no other.
  if (!immediately) return;
  TweenScale* tween = BounceTween();
  tween->SetOnFinishedDelegate(nullptr);
  tween->SetBeginStateImmediately();
  tween->set_enabled(false);
}

void GUIBounceControl::BounceDone(ITweener* /*tween*/) {
  TweenScale* tween = BounceTween();
  tween->SetOnFinishedDelegate(nullptr);
  if (!isActive_) return;
  if (!loopBounce || !gameObject()->activeSelf()) {
    isActive_ = false;
    return;
  }
  isActive_ = gameObject()->activeInHierarchy();
  if (!isActive_) return;
  tween->SetBeginStateImmediately();
  float d = middleDelay;
  // A middleDelay of 2 with 50 percent gives a pause between 1 and 3.
  if (randomMiddleDelay)
    d += middleDelay * engine::Random::Range(-randomMiddleDelayPercent, randomMiddleDelayPercent) / 100.0f;
  if (bounceSessionTime > 0 && sessionTime > bounceSessionTime) {
    d += bounceSessionDelay;
    // Starts below zero because Update also counts during the pause: a bounceSessionDelay of 5
    // sets -5, which is back at 0 once those 5 seconds have passed. The default bounceSessionTime
    // of -1 turns session pauses off.
    sessionTime = -bounceSessionDelay;
  }
  tween->SetEndState(d, TweenCallback(this, &GUIBounceControl::BounceDone));
}

void GUIBounceControl::Update() {
  if (isActive_) sessionTime += engine::Time::deltaTime();
}

void GUIBounceControl::OnEnable() {
  if (isActive_) BounceTween()->set_enabled(true);
}

void GUIBounceControl::OnDisable() {
  // Uses the stored reference, as BounceTween() would add a component to an object that never
  // bounced.
  if (bounceTween) bounceTween.get()->set_enabled(false);
}
