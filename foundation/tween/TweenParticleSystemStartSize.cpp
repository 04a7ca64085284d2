/*
 * Blends the size and writes it to a particle system that is found on first use.
 */
#include "foundation/tween/TweenParticleSystemStartSize.h"

engine::ParticleSystem* TweenParticleSystemStartSize::TargetParticleSystem() {
  // Nothing is remembered on a miss, so a particle system added later is still found.
  if (!particleSystem_) particleSystem_ = GetComponent<engine::ParticleSystem>();
  return particleSystem_.get();
}

float TweenParticleSystemStartSize::CurrentSize() {
  engine::ParticleSystem* ps = TargetParticleSystem();
  return ps ? ps->startSize : 0.0f;
}

void TweenParticleSystemStartSize::set_CurrentSize(float v) {
  if (engine::ParticleSystem* ps = TargetParticleSystem()) ps->startSize = v;
}

void TweenParticleSystemStartSize::TweenUpdateRuntime(float x, bool /*isFinished*/) {
  // x is not clamped here: from 1 to 3, x = 0.25 gives 1.5 and x = 1.1 gives 3.2.
  set_CurrentSize(beginSize + (endSize - beginSize) * x);
}

TweenParticleSystemStartSize* TweenParticleSystemStartSize::SetSize(engine::GameObject* object, float size,
                                                                    float duration) {
  TweenParticleSystemStartSize* tween = InitGO<TweenParticleSystemStartSize>(object, duration);
  if (!tween) return nullptr;
  tween->beginSize = tween->CurrentSize();
  tween->endSize = size;
  tween->Play(true);
  return tween;
}
