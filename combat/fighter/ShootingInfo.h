// One shot: the launch angle (degrees) and speed, how it was meant to land, and whether the weapon's
// auto-activation rules may fire its special.
#pragma once

#include "combat/fighter/ShootType.h"

struct ShootingInfo {
  float angle = 0;
  float velocity = 0;
  ShootType type = ShootType::None;
  bool autoActivation = false;

  ShootingInfo() = default;
  ShootingInfo(float angle, float velocity, ShootType type, bool autoActivation)
      : angle(angle), velocity(velocity), type(type), autoActivation(autoActivation) {}
};
