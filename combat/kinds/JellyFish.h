// The jellyfish: it sticks only in fighters and flying targets, shocks them with its damage over
// time and bursts when that has run out; on the ground it bursts at once when it is made to; its
// emission throws its sub-objects straight up.
#pragma once

#include <string>

#include "combat/weapon/WeaponGeneral.h"

class JellyFish : public WeaponGeneral {
 public:
  float reflectionSpeed = 0;
  bool isExplodeByHit = false;
  std::string destroySound;

  ICollidable* Collided(CollisionInfo& hit) override;
  void DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) override;
  void UpdateWeapon(float deltaTime) override;
  void EmitObjects() override;

  float JellyLifeTime() const { return jellyLifeTime; }

 private:
  // The explosion effect where it is, then it goes.
  void Burst();

  float jellyLifeTime = 0;
  bool burst = false;
};
