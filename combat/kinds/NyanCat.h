// The nyan cat: a tap doubles its speed in a straight line without gravity; it explodes once on a
// fighter, or after a number of other contacts, or (after the tap) at the next hit on anything.
#pragma once

#include "combat/kinds/Mjolnir.h"

class NyanCat : public Mjolnir {
 public:
  // --- settings ---
  int reboundQuantity = 0;
  float tapSpeedRatio = 2;  // what the tap multiplies its speed by

  void set_IsWeaponVisible(bool value) override;
  // The standing fighters' body parts are triggers: they are routed as contacts, without the
  // hammer's falling rules (which the cat skips on purpose).
  void OnTriggerEnter(engine::Collider* other) override {
    WeaponGeneral::OnTriggerEnter(other);  // NOLINT(bugprone-parent-virtual-call)
  }
  ICollidable* Collided(CollisionInfo& hit) override;
  void Activate(WeaponActivationType type, ICollidable* collided) override;
  using WeaponGeneral::Activate;
  void OnTapActivation() override;
  void OnHitActivation() override;
  void OnHit(ICollidable* /*collidedObject*/) override {}
  void OnExplode(ExplodeComponent& /*component*/) override {}
  virtual void CreateSoundPlay();
  virtual void ExplosionSoundPlay();

  int CurrentReboundQuantity() const { return currentReboundQuantity; }

 protected:
  int currentReboundQuantity = 0;
  bool collideWithCharacterWasDone = false;
};
