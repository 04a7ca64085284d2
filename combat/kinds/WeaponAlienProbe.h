// The alien probe: on a tap it slows to a hover and fires burning rays straight down, a set number
// of times, before it falls; a fighter under a ray burns, and each body part the ray meets is set
// burning once.
#pragma once

#include <vector>

#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"

class WeaponAlienProbe : public WeaponGeneral {
 public:
  // Half the width of the band under the probe in which a fighter burns.
  float characterOffset = 50;
  float delayBetweenPeriodicalDamage = 0.1f;

  float activationDelay = 0;  // seconds of slowing down to the hover
  float activatedSpeed = 0;
  float shotDuration = 0;  // seconds of one ray
  float shotsDelay = 0;    // seconds between rays
  float rayDamage = 0;     // health per second
  engine::Ref<engine::GameObject> rayBack;
  engine::Ref<engine::GameObject> rayFront;
  engine::Ref<engine::GameObject> upperEffect;
  engine::Ref<engine::GameObject> bottomEffect;
  int maxShotsCount = 5;
  float blueFireDuration = 3;  // seconds

  void Awake() override;
  void Shoot() override;
  void UpdateWeapon(float deltaTime) override;
  ICollidable* Collided(CollisionInfo& hit) override;
  void OnTapActivation() override;

  bool IsPreActivatedDelay() const { return isPreActivatedDelay; }
  bool IsShooting() const { return isShooting; }
  int ShotsCount() const { return curShotsCount; }
  const std::vector<engine::Ref<engine::Collider>>& AffectedColliders() const { return affectedColliders; }

 private:
  void SetShooting(bool value);
  void DamageCharacter(CharacterBase* fighter, float deltaTime);
  void SetRayLength(float length);

  bool isPreActivatedDelay = false;
  engine::Vector3 startingVelocity;
  engine::Vector3 activatedVelocity;
  float currentActionTime = 0;
  bool isShooting = false;
  int curShotsCount = 0;
  float raysScale = 1;
  float curDelayBetweenPeriodicalDamage = 0;
  std::vector<engine::Ref<engine::Collider>> affectedColliders;
};
