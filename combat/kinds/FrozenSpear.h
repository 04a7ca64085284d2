// The frozen spear: each call of its emission (bound to its activations) throws one volley of
// shards along its flight and the spear flies on; at the last allowed volley its first activation
// leaves it. It pierces with a crack of ice.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class FrozenSpear : public WeaponGeneral {
 public:
  // The volley at which the first activation is taken off; 0 never.
  int emissionCount = 0;

  ICollidable* Collided(CollisionInfo& hit) override;
  void EmitObjects() override;

  int CurrentEmissionCount() const { return currentEmissionCount; }

 private:
  int currentEmissionCount = 0;
};
