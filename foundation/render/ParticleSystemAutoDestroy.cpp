/*
 * Polls a particle system every frame and destroys the whole game object when it is no longer
 * alive.
 */
#include "foundation/render/ParticleSystemAutoDestroy.h"

#include "engine/core/GameObject.h"

engine::ParticleSystem* ParticleSystemAutoDestroy::SystemRoot() {
  // Searched once, even when nothing is found, so Update stays cheap.
  if (!looked_) {
    looked_ = true;
    engine::ParticleSystem* own = GetComponent<engine::ParticleSystem>();
    systemRoot_ = own ? own : GetComponentInChildren<engine::ParticleSystem>(true);
  }
  return systemRoot_.get();
}

void ParticleSystemAutoDestroy::Update() {
  engine::ParticleSystem* system = SystemRoot();
  if (system && !system->IsAlive()) Destroy(gameObject());
}
