/*
 * Counts down a lifetime in Update and calls ReturnToPool when it runs out. OnCreateFromPool sets
 * the lifetime for each use, and pausing stops only this countdown.
 */
#include "foundation/pool/AutoDestroyEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

engine::ParticleSystem* AutoDestroyEffect::MainSystem() {
  if (!mainSystem) mainSystem = GetComponent<engine::ParticleSystem>();
  return mainSystem.get();
}

void AutoDestroyEffect::OnCreateFromPool() {
  if (forcedRemoveTime > 0.0f) {
    lifetime = forcedRemoveTime;
    return;
  }
  for (const auto& system : systems) {
    if (!system) continue;
    // The longest system decides: durations 1.0 and 2.5 raise a spent lifetime to 2.5.
    lifetime = std::max(lifetime, system->duration);
    system->Play();
  }
}

void AutoDestroyEffect::OnReturnToPool() {
  for (const auto& system : systems) {
    if (system) system->Stop();
  }
}

void AutoDestroyEffect::Update() {
  if (IsPaused) return;
  lifetime -= engine::Time::deltaTime();
  if (lifetime < 0.0f) ReturnToPool();
}
