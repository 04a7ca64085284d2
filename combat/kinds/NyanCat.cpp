/*
 * Counts contacts and explodes, reusing the hammer's Collided with an empty OnHit, so its hits
 * shock nobody. A fighter leads straight to OnHitActivation, other contacts add to a running
 * count, and the tap adds an activation for a hit on anything.
 */
#include "combat/kinds/NyanCat.h"

#include "combat/fighter/CharacterBase.h"
#include "combat/weapon/WeaponKindParts.h"

void NyanCat::set_IsWeaponVisible(bool value) {
  // Tests the old value before the base call, so showing a cat that is already visible stays
  // silent.
  if (value && !isWeaponVisible) CreateSoundPlay();
  WeaponGeneral::set_IsWeaponVisible(value);
}

ICollidable* NyanCat::Collided(CollisionInfo& hit) {
  // Only the first activation sounds; later ones are silent.
  activationSound.clear();
  ICollidable* collided = Mjolnir::Collided(hit);
  if (!collided) return nullptr;
  if (!dynamic_cast<CharacterBase*>(collided)) {
    ++currentReboundQuantity;
    // With reboundQuantity 3, two contacts only count and the third blasts; with 0 or 1 the first
    // one does.
    if (currentReboundQuantity >= reboundQuantity) {
      weapon_kind::Blast(*this, destroyByExplode, true);
      weapon_kind::Play("nyan_cat_main_explosion");
    }
    isCollideEnabled = true;
  } else {
    OnHitActivation();
  }
  return collided;
}

void NyanCat::Activate(WeaponActivationType type, ICollidable* collided) {
  WeaponGeneral::Activate(type, collided);
  weapon_kind::Play("nyan_cat_activation_2");
}

void NyanCat::OnTapActivation() {
  if (engine::Rigidbody* body = CachedRigidbody()) body->set_useGravity(false);
  // The length changes and the direction stays: (30, 40) has length 50, so a ratio of 2 gives (60,
  // 80).
  weapon_kind::SetVelocity(*this, velocity.normalized() * (tapSpeedRatio * velocity.magnitude()));
  weapon_kind::AddHitActivation(*this, CollideObjectType::All);
}

void NyanCat::OnHitActivation() {
  if (!collideWithCharacterWasDone) {
    collideWithCharacterWasDone = true;
    weapon_kind::Blast(*this, destroyByExplode, true);
    ExplosionSoundPlay();
  }
  if (engine::Rigidbody* body = CachedRigidbody()) body->set_isKinematic(true);
}

void NyanCat::CreateSoundPlay() { weapon_kind::Play("nyan_cat_create_2"); }

void NyanCat::ExplosionSoundPlay() { weapon_kind::Play("nyan_cat_main_explosion"); }
