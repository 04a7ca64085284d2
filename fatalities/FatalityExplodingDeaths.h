// Deaths that blow the ragdoll apart: at once (Explode), part after part as they swell and burst
// (Pulse, DubStepGrenade), after swallowing the grenade (JokerGrenade) and under an object falling
// from the sky (Satelite).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "fatalities/FatalityBase.h"
#include "fatalities/FatalityParts.h"

namespace engine {
class Slot;
}
class WeaponGeneral;

class FatalityExplode : public FatalityBase {
 public:
  float explodeForce = 0;
  bool isExplodeCollidedObject = true;

  void StartFatality(const CollisionInfo& infoCollision) override;
};

class FatalityPulse : public FatalityBase {
 public:
  // One swelling part: a random delay, then the pulse, then it bursts.
  struct BoneInfo {
    enum class Phase { Delay, Pulse, Done };
    float updateTime = 0;
    float currentTime = 0;
    engine::Ref<engine::BoneFollower> currentBone;
    Phase currentUpdate = Phase::Delay;
    std::vector<engine::Slot*> currentSlots;
  };

  engine::AnimationCurve pulseCurve;
  float timePulse = 1;
  float randomDelay = 0;
  FatalityParts pulseParts = FatalityParts::All;

  void StartFatality(const CollisionInfo& infoCollision) override;
  void UpdateFatality(float deltaTime) override;
  void StopFatality() override;
  void PlayFatalityStartSound() override;
  void PlayCrowdHappySound() override {}  // the crowd waits for the first burst
  virtual void ExplodePart(engine::BoneFollower* bone);
  virtual void CreateBloodEffects();

  bool ShouldCrowdHappySoundPlay() const { return shouldCrowdHappySoundPlay; }
  void set_ShouldCrowdHappySoundPlay(bool value);
  size_t SwellingParts() const { return currentPartsUpdate.size(); }
  int BurstParts() const { return burstParts_; }

 protected:
  void AddPart(engine::BoneFollower* bone);
  void Delay(BoneInfo& part, float step);
  void Pulse(BoneInfo& part, float step);
  static void ScaleSlots(const BoneInfo& part, float scale);

  std::vector<std::unique_ptr<BoneInfo>> currentPartsUpdate;
  bool shouldCrowdHappySoundPlay = false;
  int burstParts_ = 0;
};

class FatalityDubStepGrenade : public FatalityPulse {
 public:
  // Where the head goes when it vanishes.
  static constexpr float kFarAway = -10000;

  void ExplodePart(engine::BoneFollower* bone) override;
  void CreateBloodEffects() override {}
};

class FatalityJokerGrenade : public FatalityBase {
 public:
  static constexpr const char* MOUTH_BONE = "mouth";
  float timeMoveGrenade = 1;
  float delayDropLegs = 0;
  float explodeForce = 0;

  void StartFatality(const CollisionInfo& infoCollision) override;
  void UpdateFatality(float deltaTime) override;
  void StopFatality() override;
  void PlayCrowdHappySound() override {}  // the crowd waits for the burst
  void AnimationEnd(engine::Animation* /*animation*/) override {}

  bool IsExplode() const { return isExplode; }
  bool IsMoveGrenade() const { return isMoveGrenade; }

 protected:
  void Burst(bool withLegs);
  engine::Routine AfterGrenadeAnimation(float wait);

  bool isExplode = false;
  bool isMoveGrenade = false;
  bool isAnimation = false;
  float currentTimeMovegrenade = 0;
  engine::Ref<WeaponGeneral> grenade;
  engine::Vector3 grenadeStartPosition;
  engine::Vector3 grenadeStartScale;
  engine::Animation* grenadeAnimation_ = nullptr;
};

class FatalitySatelite : public FatalityBase {
 public:
  engine::TemplateRef templateSatelite;
  engine::Vector2 spawnPoint;  // from the torso
  float startVerticalSpeed = -1000;
  float explodeForce = 0;
  float delayBeforeStart = 0;
  bool shouldPierceInGround = false;
  float leftAngleVar = 0;   // degrees
  float rightAngleVar = 0;  // degrees
  std::string characterCollisionSound;
  std::string createSound;
  engine::TemplateRef groundCollisionEffect;

  void StartFatality(const CollisionInfo& infoCollision) override;
  void StopFatality() override;
  void PlayCrowdHappySound() override {}  // the crowd waits for the impact

  // The horizontal speed that brings an object thrown from (x, y) at vertical speed v under gravity
  // g back to height 0 at x 0: -x / t for the first positive time t it gets there. Without such a
  // time (or without gravity) it falls straight: 0.
  static float HorizontalSpeed(float x, float y, float v, float g);
  // A new x for the spawn offset, drawn between the left and right angle limits around the torso
  // (kept when the limits give no finite range).
  static float SpawnX(engine::Vector2 spawn, float leftDegrees, float rightDegrees);

  engine::GameObject* CurrentSatelite() const { return currentSatelite.get(); }
  bool IsCharacterDamaged() const { return isCharacterDamaged; }

 protected:
  engine::Routine Launch();
  void OnContact(const engine::Collision& collision);
  void OnTrigger(engine::Collider* other);

  engine::Ref<engine::GameObject> currentSatelite;
  bool isCharacterDamaged = false;
  engine::RoutineHandle launch_;
};
