// The axe: thrown at a fighter in finish-him, its head flies as a trigger through the fighter and
// every part it enters is cut (torn off by the running fatality, or the first cut starts it); the
// rest of the axe passes the fighter by. Otherwise an ordinary weapon whose idle sound fades when
// it hits.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class Axe : public WeaponGeneral {
 public:
  static constexpr float kIdleSoundFade = 0.1f;

  engine::Ref<engine::Collider> headCollider;

  ICollidable* Collided(CollisionInfo& hit) override;
  void SetCollidersEnabled(bool enabled) override;
  void OnTriggerEnter(engine::Collider* other) override;

  bool IsCutting() const { return cutting_; }

 protected:
  // The colliders are set up for the finishing cut: trigger contacts are cuts.
  bool cutting_ = false;
};
