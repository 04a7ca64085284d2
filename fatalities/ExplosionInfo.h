// One blast, passed by value from the exploding weapon to the fighters in reach.
#pragma once

#include "combat/weapon/WeaponType.h"
#include "engine/core/Math.h"

struct ExplosionInfo {
  engine::Vector3 position;  // centre of the blast
  float force = 0;           // push strength
  float minForce = 0;        // the smallest fall-off factor: a body pushed at all gets this share
  float radius = 0;
  float damage = 0;  // health lost at full strength
  WeaponType weaponType = WeaponType::None;
};
