// The syringe: once stuck in, its piston pushes home.
#pragma once

#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"

class Syringe : public WeaponGeneral {
 public:
  // Within this of its target the piston is home.
  static constexpr float kPistonHomeDistance = 2;

  engine::Ref<engine::GameObject> piston;
  float pistonTargetPositionX = 78;

  void DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) override;
  void UpdateWeapon(float deltaTime) override;

  bool NeedsToInject() const { return needsToInject; }

 private:
  bool needsToInject = false;
  float pistonInitialPositionX = 0;
};
