// The blast settings of an exploding weapon, setting the blast off, and the radial push every
// fighter's body takes from a blast.
#pragma once

#include <string>

#include "combat/weapon/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "fatalities/ExplosionInfo.h"

class Arena;
class WeaponGeneral;

class ExplodeComponent : public engine::Behaviour {
 public:
  // The authored force is in millions: a blast pushes with explodeForce times this.
  static constexpr float kForceScale = 3000000.0f;

  float explodeForce = 1;
  float minExplodeForce = 0.3f;
  float explodeRadius = 500;
  float explodeDamage = 10;
  std::string explosionSound;
  float shakeDuration = 0.5f;  // seconds; 0 or less: no camera shake
  float shakeAmplitude = 5;

  float ExplodeRadius() const { return explodeRadius; }

  // The blast this component sets off at `position` for a weapon of `weaponType`.
  ExplosionInfo MakeExplosionInfo(engine::Vector3 position, WeaponType weaponType) const;

  // Sets the blast off where the weapon is: the camera shakes (and settles back only where the
  // mode's camera stands still), the match routes the blast to the fighters in reach, the sound
  // plays; then the weapon is switched off and/or removed from the match as asked.
  void Explode(WeaponGeneral* weapon, Arena* level, bool withDestroy, bool withDisable);

  // Pushes the body away from the blast with a continuous force of direction x k x force x mass / 100,
  // where k = max((radius - distance) / radius, minForce) for the distance from the blast to the
  // body's centre of mass; returns k. A blast of no radius reaches nothing at full strength: k is
  // minForce. A body at the very centre has no direction and is not pushed (k is still 1).
  static float AddExplodeForce(engine::Rigidbody& body, const ExplosionInfo& explosion);
};
