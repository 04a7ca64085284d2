/*
 * Finds the skeleton animation, starts it and advances it only when UpdateEnvironment is called.
 * The deer overrides the start and the update to replay a single pass after random delays.
 */
#include "match/EnvironmentObject.h"

#include "engine/core/GameObject.h"

void EnvironmentObject::Awake() {
  if (!animationEnvironment) animationEnvironment = GetComponentInChildren<engine::SkeletonAnimation>(true);
  if (engine::SkeletonAnimation* a = animationEnvironment.get()) {
    a->Reset();
    a->ignoreFrameUpdate = true;  // the location advances it with the match
  }
  // Virtual, so a deer draws its first delay here; a later Seed call affects only the draws after
  // it.
  StartEnvironment();
}

bool EnvironmentObject::PlayIdle(bool loop) {
  engine::SkeletonAnimation* a = animationEnvironment.get();
  // The name is checked first, so a skeleton without it is left as it was.
  if (!a || !a->state() || !a->skeletonDataAsset() || !a->skeletonDataAsset()->FindAnimation("idle"))
    return false;
  a->state()->SetAnimation(0, "idle", loop);
  return true;
}

void EnvironmentObject::StartEnvironment() { PlayIdle(true); }

void EnvironmentObject::UpdateEnvironment(float deltaTime) {
  if (engine::SkeletonAnimation* a = animationEnvironment.get()) a->Update(deltaTime);
}

void EnvironmentDeer::StartEnvironment() {
  PlayIdle(false);
  currentDelay = random.Range(delayBetweenAnimationsMin, delayBetweenAnimationsMax);
}

void EnvironmentDeer::UpdateEnvironment(float deltaTime) {
  EnvironmentObject::UpdateEnvironment(deltaTime);
  currentDelay -= deltaTime;
  // The countdown runs from the start of the animation, so the delay includes its playing time.
  if (currentDelay < 0) {
    PlayIdle(false);
    currentDelay = random.Range(delayBetweenAnimationsMin, delayBetweenAnimationsMax);
  }
}
