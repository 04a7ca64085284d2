/*
 * Blows up once, by two routes that meet in OnTimerFinished: straight from Collided on a fighter,
 * or through the timer that OnHitActivation adds.
 */
#include "combat/kinds/Phone.h"

#include "combat/weapon/BlastKindSupport.h"
#include "combat/weapon/WeaponActivation.h"
#include "engine/core/GameObject.h"

ICollidable* Phone::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (blast_kinds::IsFighter(collided)) {
    OnTimerFinished();
    isCollideEnabled = false;
  }
  return collided;
}

void Phone::OnHitActivation() {
  if (exploded) return;
  auto* fuse = gameObject()->AddComponent<WeaponActivation>();
  fuse->Init(WeaponActivationType::Timer, CollideObjectType::None, this, "OnTimerFinished");
  fuse->set_IsAutoRemoved(true);
  fuse->set_ActivationTime(activationTime);
  AddActivation(fuse);
  fuseAction.Open(GetLevel());
}

void Phone::OnTimerFinished() {
  if (exploded) return;
  // Set before the blast, so a fuse still running after a fighter was struck finds it set and does
  // nothing.
  exploded = true;
  blast_kinds::Blast(*this);
  fuseAction.Close();  // after the blast, whose knock-downs hold the turn on their own
}
