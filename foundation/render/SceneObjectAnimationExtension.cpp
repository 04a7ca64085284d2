/*
 * Turns one call on an object into the matching calls on each particle system and clip animation
 * found on it and its children, through two shared lookups. Nothing is remembered between calls:
 * the lists are gathered anew, so a part that is inactive at that moment is passed over. A null
 * object makes each public function do nothing.
 */
#include "foundation/render/SceneObjectAnimationExtension.h"

#include "engine/core/GameObject.h"
#include "engine/render/LegacyAnimation.h"
#include "engine/render/ParticleSystem.h"

namespace SceneObjectAnimationExtension {

namespace {
// The parts that are active now; a part switched off keeps its state.
constexpr bool kIncludeInactive = false;

std::vector<engine::ParticleSystem*> Systems(engine::GameObject& obj) {
  return obj.GetComponentsInChildren<engine::ParticleSystem>(kIncludeInactive);
}
std::vector<engine::LegacyAnimation*> Animations(engine::GameObject& obj) {
  return obj.GetComponentsInChildren<engine::LegacyAnimation>(kIncludeInactive);
}
}  // namespace

void PlayFX(engine::GameObject* obj) {
  if (!obj) return;
  // The list already holds the children's systems, so each is started alone (false) instead of
  // starting its children again.
  for (engine::ParticleSystem* system : Systems(*obj)) system->Play(false);
  for (engine::LegacyAnimation* animation : Animations(*obj)) animation->Play();
}

void StopFX(engine::GameObject* obj, bool cleanup) {
  if (!obj) return;
  for (engine::ParticleSystem* system : Systems(*obj)) {
    if (cleanup)
      system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    else
      system->Stop(false);
  }
  for (engine::LegacyAnimation* animation : Animations(*obj)) animation->Stop();
}

void ResetFX(engine::GameObject* obj) {
  if (!obj) return;
  for (engine::ParticleSystem* system : Systems(*obj)) {
    system->Clear(false);
    system->Play(false);
  }
  for (engine::LegacyAnimation* animation : Animations(*obj)) {
    // Stopping and rewinding first makes Play begin at the start, not wherever the clip had got
    // to.
    animation->Stop();
    animation->Rewind();
    animation->Play();
  }
}

void ResetAnimationToStart(engine::GameObject* obj) {
  if (!obj) return;
  for (engine::LegacyAnimation* animation : Animations(*obj)) {
    // Play comes first because Sample poses the object from enabled states. Rewind then sets the
    // time to the start, so the sampled pose is the first one, and Stop leaves the object in it.
    animation->Play();
    animation->Rewind();
    animation->Sample();
    animation->Stop();
  }
}

void SpeedFX(engine::GameObject* obj, float speed) {
  if (!obj) return;
  // The speed is assigned, not multiplied: passing 2 twice still gives 2, and 1 restores normal
  // speed.
  for (engine::LegacyAnimation* animation : Animations(*obj))
    for (engine::LegacyAnimationState* state : animation->states()) state->speed = speed;
  for (engine::ParticleSystem* system : Systems(*obj)) system->playbackSpeed = speed;
}

}  // namespace SceneObjectAnimationExtension
