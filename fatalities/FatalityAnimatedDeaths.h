// Deaths played by a death animation: acid, electricity and fire share one sequence (the death
// animation, the kind's effect shortly before its end with the fighter hidden, and the fall at its
// "Death_End"); the freeze turns the fighter to ice and shatters it; the hole swallows it.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "fatalities/FatalityBase.h"
#include "fatalities/FatalityBreak.h"

class FatalityAnimatedDeath : public FatalityBase {
 public:
  // The effect comes this long before the death animation's end.
  static constexpr float kEffectLead = 0.2f;

  void StartFatality(const CollisionInfo& infoCollision) override;
  void StopFatality() override;
  void AnimationEnd(engine::Animation* animation) override;

 protected:
  virtual engine::Animation* DeathAnimation() = 0;
  virtual void OnDeathStarted() {}
  virtual void EmitDeathEffect(engine::Transform* parent, engine::Vector3 position, engine::Vector3 euler) = 0;
  // The wound at "Death_End": the fatality's own unless a kind names another.
  virtual engine::Behaviour* EndWound() { return nullptr; }
  engine::Routine EffectAfter(float seconds, engine::Animation* animation);

  engine::Animation* deathAnimation_ = nullptr;
};

class FatalityAcid : public FatalityAnimatedDeath {
 public:
  void PlayFatalityStartSound() override;

 protected:
  engine::Animation* DeathAnimation() override;
  void EmitDeathEffect(engine::Transform* parent, engine::Vector3 position, engine::Vector3 euler) override;
};

class FatalityElectricity : public FatalityAnimatedDeath {
 public:
  void PlayFatalityStartSound() override;

 protected:
  engine::Animation* DeathAnimation() override;
  void OnDeathStarted() override;
  void EmitDeathEffect(engine::Transform* parent, engine::Vector3 position, engine::Vector3 euler) override;
};

class FatalityFire : public FatalityAnimatedDeath {
 public:
  std::vector<BoneParticleSystem> boneSystems;
  engine::Ref<engine::Behaviour> masks;
  engine::Ref<engine::Behaviour> decal;

  void PlayFatalityStartSound() override;
  void StopFatality() override;

 protected:
  engine::Animation* DeathAnimation() override;
  void OnDeathStarted() override;
  void EmitDeathEffect(engine::Transform* parent, engine::Vector3 position, engine::Vector3 euler) override;
  engine::Behaviour* EndWound() override { return masks.get(); }

  std::vector<engine::Ref<engine::GameObject>> particleSystems;
};

// Its timer runs only once the fighter has frozen (from the start when it has no ice particles).
class FatalityFreeze : public FatalityBase {
 public:
  std::vector<BoneParticleSystem> boneSystems;
  float freezeExplodeDelay = 1;

  void StartFatality(const CollisionInfo& infoCollision) override;
  void UpdateFatality(float deltaTime) override;
  void StopFatality() override;
  void PlayCrowdHappySound() override {}  // the crowd waits for the shatter
  void AnimationEnd(engine::Animation* /*animation*/) override {}

  bool IsFreezing() const { return isFreezing; }

 protected:
  engine::Routine FreezeSequence(float freezeWait);
  engine::Routine FadeStartSound();

  std::vector<engine::Ref<engine::GameObject>> particleSystems;
  bool isFreezing = false;
  engine::Animation* freezeAnimation_ = nullptr;
};

class FatalityHole : public FatalityBase {
 public:
  float delayBeforeStart = 5;
  engine::TemplateRef holeFatalityEffect;
  int bloodEffectMultiplier = 5;

  void StartFatality(const CollisionInfo& infoCollision) override;
  void StopFatality() override;
  void PlayCrowdHappySound() override {}  // the crowd waits for the burst

  engine::GameObject* HoleEffect() const { return holeEffect.get(); }

 protected:
  engine::Routine HoleSequence(float delayAnimation, float delayFatalityEffect);
  engine::Routine RemoveSoundAfter(float seconds);

  engine::Ref<engine::GameObject> holeEffect;
};
