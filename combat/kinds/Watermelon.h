// The watermelon: it spins as it flies and bursts, splashing, on the first hit something takes.
#pragma once

#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"

class Watermelon : public WeaponGeneral {
 public:
  engine::Ref<engine::GameObject> watermelonMesh;

  void Awake() override;
  void UpdateWeapon(float deltaTime) override;
  ICollidable* Collided(CollisionInfo& hit) override;

  float SpinAngle() const { return watermelonRotationSpeed; }

 private:
  float watermelonRotationSpeed = 0;  // the spin angle so far, degrees
};
