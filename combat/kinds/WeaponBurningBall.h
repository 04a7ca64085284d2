// The burning ball: it spins as it flies, catches fire at its first hit and leaves a fire on the
// floor where it bounces fast, at most one for each 20 units of x.
#pragma once

#include <vector>

#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

class WeaponBurningBall : public WeaponGeneral {
 public:
  // Fires closer than this in x to an earlier one are not lit.
  float fireSpacing = 20;

  engine::Ref<engine::GameObject> meshObj;
  engine::TemplateRef emittedFireTemplate;  // an emitted object
  float minSpeedForSpawnFire = 0;

  void Awake() override;
  void UpdateWeapon(float deltaTime) override;
  ICollidable* Collided(CollisionInfo& hit) override;
  // Its flames never go out because of its scale.
  void SetIdleEffectEnabled(bool /*enabled*/) override {}

  const std::vector<engine::Vector3>& SpawnFirePositions() const { return spawnFirePositions; }
  float SpinAngle() const { return ballRotation; }

 private:
  void SpawnFire(engine::Vector3 hitPoint);

  float ballRotation = 0;  // degrees
  std::vector<engine::Vector3> spawnFirePositions;
};
