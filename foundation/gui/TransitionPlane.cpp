/*
 * Plays one scale tween forwards to cover the screen and reversed to uncover it, switching the
 * object that holds the plane on before a run and off after an uncovering.
 */
#include "foundation/gui/TransitionPlane.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

bool TransitionPlane::IsTransitionPlaneOnScreen() const {
  return transitionTweener && transitionTweener.get()->Factor() >= 1;
}

void TransitionPlane::ChangeTransitionScale(bool isTransitionAppear, std::function<void()> onFinish) {
  TweenScale* tween = transitionTweener.get();
  if (!tween || IsTransitionPlaneOnScreen() == isTransitionAppear) {
    if (onFinish) onFinish();
    return;
  }
  engine::Transform* root = tween->transform()->parent();
  engine::GameObject* rootObject = root ? root->gameObject() : tween->gameObject();
  rootObject->SetActive(true);
  tween->SetOnFinishedDelegate([onFinish](ITweener*) {
    if (onFinish) onFinish();
  });
  if (!isTransitionAppear) {
    // Held by Ref and tested when the tween ends, because the object can be destroyed while the
    // tween still runs.
    engine::Ref<engine::GameObject> target(rootObject);
    tween->AddOnFinishedDelegate([target](ITweener*) {
      if (target) target.get()->SetActive(false);
    });
  }
  tween->set_IsReversed(!isTransitionAppear);
  tween->ResetTween();
  tween->set_enabled(true);
}
