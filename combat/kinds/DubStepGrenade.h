// The dubstep grenade: it bounces off everything in a random direction and explodes at every hit;
// past its number of rebounds the blast removes it. Each blast plays one of its explosion sounds,
// every one once before any repeats.
#pragma once

#include <array>
#include <memory>

#include "combat/weapon/WeaponGeneral.h"

class SoundItem;

class DubStepGrenade : public WeaponGeneral {
 public:
  static constexpr int EXPLOSION_SOUNDS_COUNT = 8;
  static constexpr float kOnlineReflectTurn = 0.02f;

  // --- settings ---
  int reboundQuantity = 0;
  float minReflectStrength = 500;
  float maxReflectStrength = 1000;
  float reflectSpread = 0.31415927f;  // radians either way
  float rearmDelay = 0.1f;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void UpdateWeapon(float deltaTime) override;
  void Activate(WeaponActivationType type, ICollidable* collided) override;
  using WeaponGeneral::Activate;
  void OnHitActivation() override;

  // The next explosion sound of the shuffled cycle.
  int NextExplosionSoundIndex();
  int CurrentReboundQuantity() const { return currentReboundQuantity; }

 private:
  void PlayExplosionSound();

  int currentReboundQuantity = 0;
  float delayBetweenCollisions = 0;
  std::shared_ptr<SoundItem> explosionSound;
  bool explosionSoundLooked_ = false;
  int explosionsCounter = 0;
  std::array<int, EXPLOSION_SOUNDS_COUNT> randomPermutation{};
  bool hasPermutation_ = false;
};
