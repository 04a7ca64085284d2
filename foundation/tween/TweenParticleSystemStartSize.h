// Changes the start size of its object's particle system.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "foundation/tween/Tweener.h"

// Only startSize is written. Without a particle system the current size reads as 0 and writes are
// dropped.
class TweenParticleSystemStartSize : public Tweener {
 public:
  float endSize = 1;
  float beginSize = 0;

  void TweenUpdateRuntime(float x, bool isFinished) override;

  float BeginSize() const { return beginSize; }
  void set_BeginSize(float v) { beginSize = v; }
  float EndSize() const { return endSize; }
  void set_EndSize(float v) { endSize = v; }
  // SetSize takes this as its begin value, so a fade begins at the size in force.
  float CurrentSize();
  void set_CurrentSize(float v);
  engine::ParticleSystem* TargetParticleSystem();

  static TweenParticleSystemStartSize* SetSize(engine::GameObject* object, float size, float duration);

 private:
  engine::Ref<engine::ParticleSystem> particleSystem_;
};
