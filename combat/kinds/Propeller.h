// The propeller: a cutting weapon that, on a tap in flight, hovers where it is for a while,
// grinding whatever is inside its spinning radius once per interval, and then flies back the way
// it came like a boomerang, for as long as it flew out. It never hits its own thrower.
#pragma once

#include "combat/weapon/WeaponGeneral.h"
#include "engine/physics/SphereCollider.h"

class Propeller : public WeaponGeneral {
 public:
  // --- settings ---
  float timeIdle = 0;       // seconds of hovering
  float rotationSpeed = 0;  // degrees per second
  float rotationDamage = 0;
  float rotationRadius = 0;
  float damageInterval = 0;  // seconds
  engine::Ref<engine::SphereCollider> rotationTrigger;

  void Awake() override;
  void PrepareBeforeShoot(Character& shooter) override;
  void Shoot() override;
  ICollidable* Collided(CollisionInfo& hit) override;
  void DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) override;
  void OnTapActivation() override;
  void UpdatePreviousPosition() override { WeaponGeneral::UpdatePreviousPosition(); }
  void SetCollidersEnabled(bool enabled) override;
  void UpdatePhysicalWeapon(float deltaTime) override;
  void OnTriggerEnter(engine::Collider* other) override { ApplyRotationDamage(other); }
  void OnTriggerStay(engine::Collider* other) override { ApplyRotationDamage(other); }

  void ApplyDamage(engine::Collider* thisCollider, engine::Collider* otherCollider, bool collidedWithGround);
  using WeaponGeneral::ApplyDamage;
  void ApplyRotationDamage(engine::Collider* otherCollider);
  // Collisions between every collider under the fighter and every collider of the propeller.
  void SetCollisionWithCharacter(Character& character, bool enabled);

  bool IsDelaying() const { return isDelaying; }
  bool IsReturning() const { return isReturning; }
  float CurrentTime() const { return currentTime; }

 private:
  bool isDelaying = false;
  bool isReturning = false;
  float currentDelay = 0;
  float currentTime = 0;
  float damageTime = 0;
  bool rotationDamageEnabled = false;
  engine::Vector3 delayingVelocity;
};
