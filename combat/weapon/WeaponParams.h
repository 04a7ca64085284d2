// A weapon's pose as online messages carry it: world position and euler angles in degrees.
#pragma once

#include "engine/core/Math.h"

struct WeaponParams {
  engine::Vector3 weaponPosition;
  engine::Vector3 weaponRotation;
};
