/*
 * Turns a tap into a vertical plunge and the hits that follow into electric shocks. The tap makes
 * the hammer's colliders triggers, so contacts arrive through OnTriggerEnter, which builds a hit
 * record and passes it to Collided; that runs the shared collision and hands whatever was struck
 * to OnHit. OnHitActivation then blasts once and lets OnExplode shock the fighters in range.
 */
#include "combat/kinds/Mjolnir.h"

#include "combat/Arena.h"
#include "combat/ArenaGround.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "fatalities/ExplodeComponent.h"

void Mjolnir::OnTriggerEnter(engine::Collider* other) {
  if (!isCollideEnabled || !other) return;
  CollisionInfo hit = weapon_kind::TriggerHitRecord(*this, headCollider.get(), other);
  // A fighter is hit once; the ground every time.
  for (engine::Transform* t = other->transform(); t; t = t->parent()) {
    for (ICollidable* c : t->gameObject()->GetComponents<ICollidable>()) {
      if (dynamic_cast<Character*>(c)) {
        // The flag belongs to the hammer, not to one fighter: once set, further body parts and a
        // second fighter are passed over and the walk up the parents goes on.
        if (isCharacterCollided) continue;
        Collided(hit);
        isCharacterCollided = true;
        // Switched on again after Collided, so that the check at the top still lets the ground
        // through.
        isCollideEnabled = true;
        return;
      }
      if (dynamic_cast<ArenaGround*>(c)) {
        Collided(hit);
        return;
      }
    }
  }
}

ICollidable* Mjolnir::Collided(CollisionInfo& hit) {
  ICollidable* collided = weapon_kind::CollidedCancellingTap(*this, hit);
  if (collided) OnHit(collided);
  return collided;
}

void Mjolnir::OnTapActivation() {
  set_IsRotateFromDirection(true);
  weapon_kind::SetVelocity(*this, {0, -kPlungeSpeed, 0});
  if (engine::Rigidbody* body = CachedRigidbody()) body->set_angularVelocity({0, 0, 0});
  for (const engine::Ref<engine::Collider>& ref : Colliders())
    if (engine::Collider* c = ref.get()) c->set_isTrigger(true);
  weapon_kind::AddHitActivation(*this, CollideObjectType::Ground);
  groundHitSound = "mjolnir_activation_ground_hit";
}

void Mjolnir::OnHitActivation() {
  if (!explodeDamageWasDone) {
    // Set before the blast, so that an activation arriving during it cannot start another.
    explodeDamageWasDone = true;
    if (weapon_kind::Blast(*this, destroyByExplode, true))
      if (auto* explode = GetComponent<ExplodeComponent>()) OnExplode(*explode);
  }
  if (engine::Rigidbody* body = CachedRigidbody()) body->set_isKinematic(true);
}

void Mjolnir::OnHit(ICollidable* collidedObject) {
  if (auto* fighter = dynamic_cast<CharacterBase*>(collidedObject)) {
    if (!fighter->IsFinishHim()) fighter->StartElectricityIdleAnimation();
  } else if (dynamic_cast<ArenaGround*>(collidedObject)) {
    weapon_kind::Play("mjolnir_ground_collision");
  }
}

void Mjolnir::OnExplode(ExplodeComponent& component) {
  Arena* lvl = level.get();
  if (!lvl) return;
  const engine::Vector3 at = Position();
  for (Character* fighter : {lvl->InactiveArcher(), lvl->ActiveCharacter()})
    if (fighter && fighter->IsAffectedInRadius(at, component.explodeRadius)) fighter->StartElectricityIdleAnimation();
}
