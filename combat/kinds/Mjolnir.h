// The hammer: a tap plunges it straight down; falling, it hits only through its trigger (a fighter
// once, the ground always) and blasts with electricity on the ground. Everyone it strikes, and
// every fighter in the blast, is shocked.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class ExplodeComponent;

class Mjolnir : public WeaponGeneral {
 public:
  static constexpr float kPlungeSpeed = 1000;

  // --- settings ---
  engine::Ref<engine::Collider> headCollider;
  bool destroyByExplode = false;

  void OnTriggerEnter(engine::Collider* other) override;
  ICollidable* Collided(CollisionInfo& hit) override;
  void OnTapActivation() override;
  void OnHitActivation() override;
  virtual void OnHit(ICollidable* collidedObject);
  virtual void OnExplode(ExplodeComponent& component);

 protected:
  bool explodeDamageWasDone = false;
  bool isCharacterCollided = false;
};
