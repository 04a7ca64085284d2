// The parts on a weapon's colliders: the damage a collider deals at full speed and how the weapon
// reacts when that collider hits something (bounce back, stick in, knock away).
#pragma once

#include "combat/weapon/CollisionInfo.h"
#include "combat/weapon/CollisionType.h"
#include "engine/core/Component.h"

class ICollidable;
class WeaponGeneral;

// The damage this collider deals at the weapon's maximum speed.
class WeaponDamage : public engine::Behaviour {
 public:
  float damage = 0;
  // Damage by speed (capped at the maximum speed, times the weapon's damage share) into the
  // record, then the hit object applies it.
  void ApplyDamage(const WeaponGeneral& weapon, CollisionInfo& hit, ICollidable& collided) const;
};

// The base reaction: a fighter hit shakes the camera and the weapon bounces back.
class WeaponCollider : public engine::Behaviour {
 public:
  float shakeDuration = 0.5f;
  float shakeAmplitude = 5;
  virtual void OnCollide(WeaponGeneral& weapon, const CollisionInfo& hit, ICollidable* collided);
  // Sticking in picks the pierce sounds.
  virtual bool IsDriveInto() const { return false; }

 protected:
  void ShakeForFighter(const WeaponGeneral& weapon) const;
};

// Sticks the weapon in, unless a fighter is hit too slowly.
class WeaponDriveIntoCollider : public WeaponCollider {
 public:
  float minSpeedRatio = 0;
  float penetrationDepth = 0;
  void OnCollide(WeaponGeneral& weapon, const CollisionInfo& hit, ICollidable* collided) override;
  bool IsDriveInto() const override { return true; }
};

// Knocks the hit object away; the weapon itself flies on.
class WeaponBowlDownCollider : public WeaponCollider {
 public:
  float collisionForce = 0;
  float CollisionForce() const { return collisionForce; }
  void OnCollide(WeaponGeneral& weapon, const CollisionInfo& hit, ICollidable* collided) override;
};

// An authored description of a collider; nothing reads it at run time.
class ColliderInfo : public engine::Behaviour {
 public:
  CollisionType collisionType = CollisionType{};
  float collisionForce = 0;
  float penetrationDepth = 0;
};
