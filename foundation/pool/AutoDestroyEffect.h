// A pooled particle effect that goes back to its pool once its systems have run their course.
#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "foundation/pool/ObjectFromPool.h"

class AutoDestroyEffect : public ObjectFromPool {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> systems;
  float forcedRemoveTime = -1.0f;  // above 0: fixed lifetime instead of the systems' durations
  float lifetime = 0.0f;
  bool IsPaused = false;

  engine::ParticleSystem* MainSystem();

  void OnCreateFromPool() override;
  void OnReturnToPool() override;
  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> mainSystem;
};
