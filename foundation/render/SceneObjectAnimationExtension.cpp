#include "foundation/render/SceneObjectAnimationExtension.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

// The engine's clip animation shares its name with the skeleton runtime's animation, so the two
// cannot meet in one program; the game authors no clip animations, and these act on the particle
// systems alone.
namespace SceneObjectAnimationExtension {

namespace {
// The parts that are active now; a part switched off keeps its state.
constexpr bool kIncludeInactive = false;

std::vector<engine::ParticleSystem*> Systems(engine::GameObject& obj) {
  return obj.GetComponentsInChildren<engine::ParticleSystem>(kIncludeInactive);
}
}  // namespace

void PlayFX(engine::GameObject* obj) {
  if (!obj) return;
  for (engine::ParticleSystem* system : Systems(*obj)) system->Play(false);
}

void StopFX(engine::GameObject* obj, bool cleanup) {
  if (!obj) return;
  for (engine::ParticleSystem* system : Systems(*obj)) {
    if (cleanup)
      system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    else
      system->Stop(false);
  }
}

void ResetFX(engine::GameObject* obj) {
  if (!obj) return;
  for (engine::ParticleSystem* system : Systems(*obj)) {
    system->Clear(false);
    system->Play(false);
  }
}

void ResetAnimationToStart(engine::GameObject* /*obj*/) {}

void SpeedFX(engine::GameObject* obj, float speed) {
  if (!obj) return;
  for (engine::ParticleSystem* system : Systems(*obj)) system->playbackSpeed = speed;
}

}  // namespace SceneObjectAnimationExtension
