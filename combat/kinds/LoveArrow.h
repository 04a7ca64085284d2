// The love arrow: when it sticks in the ground its hearts fly out of it along its flight and the
// arrow goes; a tap only sounds.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class LoveArrow : public WeaponGeneral {
 public:
  void DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) override;
  void OnTapActivation() override;
};
