// Removes a one-shot effect's object once its particle system has finished (no particles left and
// no longer emitting). An object without a particle system stays.
#pragma once

#include "engine/render/ParticleSystem.h"

class ParticleSystemAutoDestroy : public engine::Behaviour {
 public:
  // The object's own system, else the first one below it.
  engine::ParticleSystem* SystemRoot();

  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> systemRoot_;
  bool looked_ = false;
};
