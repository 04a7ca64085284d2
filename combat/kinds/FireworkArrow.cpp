#include "combat/kinds/FireworkArrow.h"

#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void FireworkArrow::UpdateWeapon(float deltaTime) {
  WeaponGeneral::UpdateWeapon(deltaTime);
  if (!isActivatedAfterTap) return;
  activationTime += deltaTime;
  if (activationTimer <= activationTime) {
    // Once: the removal is queued, and the arrow may see another step before it goes.
    isActivatedAfterTap = false;
    weapon_kind::Blast(*this, true, true);
    weapon_kind::Play("arrow_firework_main_explosion");
  }
}

ICollidable* FireworkArrow::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  // A hit puts the fuse out.
  RemoveAllActivations();
  if (engine::GameObject* effect = IdleEffect())
    for (engine::ParticleSystem* p : effect->GetComponentsInChildren<engine::ParticleSystem>()) p->Stop();
  isActivatedAfterTap = false;
  return collided;
}
