/*
 * Carries a released object from flight to burning to removal. A contact, or old age in
 * UpdateObject, sets isActivated and strips the collider and body; from then on AffectCharacters,
 * run each step, can burn a fighter in reach. Activate sets isNeedDestroy, which blocks a second
 * burn, and UpdateObject hands the object back to the arena once that flag is set and the
 * particles are dead. Init has to come first, because the arena, the turn action and the damage's
 * weapon type are set there.
 */
#include "combat/weapon/EmittedObject.h"

#include "combat/Arena.h"
#include "combat/ArenaFloor.h"
#include "combat/ArenaGround.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"

void EmittedObject::Init(Arena* lvl, engine::Vector3 velocity) {
  level = lvl;
  turnAction.Open(lvl);
  damageInfo.weaponType = weaponType;
  if (engine::Rigidbody* body = CachedRigidbody()) body->set_velocity(velocity);
}

// The flag, not the reference, records the search, so an object without a body is searched once.
// After DestroyColliders has cleared the reference this returns null and does not look again.
engine::Rigidbody* EmittedObject::CachedRigidbody() {
  if (!rigidbodyLooked_) {
    rigidbodyLooked_ = true;
    rigidbody_ = GetComponent<engine::Rigidbody>();
  }
  return rigidbody_.get();
}

// --- contacts ---

void EmittedObject::OnCollisionEnter(const engine::Collision& collision) {
  const engine::Vector3 point =
      collision.contacts.empty() ? transform()->position() : collision.contacts.front().point;
  OnContact(collision.collider, point, true);
}

void EmittedObject::OnTriggerEnter(engine::Collider* other) {
  // With groundCounts false, a trigger contact with the ground falls through to the fighter test
  // and is ignored.
  OnContact(other, other ? other->ClosestPointOnBounds(transform()->position()) : engine::Vector3{}, false);
}

void EmittedObject::OnContact(engine::Collider* hitCollider, engine::Vector3 point, bool groundCounts) {
  if (!hitCollider || isActivated) return;
  ICollidable* collided = hitCollider->gameObject()->GetComponentInParent<ICollidable>();
  if (!collided) return;
  if (groundCounts && dynamic_cast<ArenaGround*>(collided)) {
    OnGroundCollided(hitCollider, point);
    return;
  }
  auto* fighter = dynamic_cast<CharacterBase*>(collided);
  // Fighters are ignored for the first moments: with a delay of 0.1 a touch at 0.08 s does nothing
  // and one at 0.12 s burns.
  if (!fighter || lifeTime <= characterCollisionDelay) return;
  // Set before the call, since Activate returns at once while this is false.
  isActivated = true;
  Activate(*fighter, hitCollider);
  DestroyColliders();
}

void EmittedObject::OnGroundCollided(engine::Collider* /*collider*/, engine::Vector3 point) {
  const Arena* lvl = level.get();
  const ArenaFloor* location = lvl ? lvl->Floor() : nullptr;
  // Lands at the floor's height under the contact's x, in the plane z = 0; without a floor the
  // contact's own height is kept. Later steps burn around this position.
  transform()->set_position(location ? engine::Vector3{point.x, location->GetPositionOnFloor(point.x).y, 0}
                                     : engine::Vector3{point.x, point.y, 0});
  gameObject()->set_layer(engine::LayerMask::NameToLayer("Character"));
  isActivated = true;
  AffectCharacters(point, emitRadius);
  DestroyColliders();
}

// --- burning ---

void EmittedObject::Activate(CharacterBase& fighter, engine::Collider* collider) {
  // Lets one burn through: not before activation, and not after a burn or RemoveObject has set
  // isNeedDestroy. A fighter without a damage handler still uses the burn up.
  if (!isActivated || isNeedDestroy) return;
  if (CharacterDamageHandler* handler = fighter.DamageHandler()) {
    const PeriodicalDamageInfo copy = damageInfo;
    handler->ApplyPeriodicalDamage(copy, collider);
  }
  StopEffect();
  isNeedDestroy = true;
}

void EmittedObject::AffectCharacters(engine::Vector3 position, float radius) {
  Arena* lvl = level.get();
  if (!lvl || !lvl->IsWeaponReleased()) return;
  // The active fighter comes first; if it burns, the second call reaches Activate with
  // isNeedDestroy set and does nothing.
  AffectCharacter(lvl->ActiveCharacter(), position, radius);
  AffectCharacter(lvl->InactiveArcher(), position, radius);
}

void EmittedObject::AffectCharacter(CharacterBase* fighter, engine::Vector3 position, float radius) {
  if (!fighter || !fighter->RootRigidBody()) return;
  const int parts = engine::LayerMask::NameToLayer("CharacterParts");
  std::vector<engine::Collider*> reached;
  for (const engine::Ref<engine::Collider>& ref : fighter->AffectedObjects(position, radius))
    if (engine::Collider* c = ref.get(); c && c->gameObject()->layer() != parts) reached.push_back(c);
  if (reached.empty()) return;
  // The early return above keeps the random index within a list that has at least one entry.
  Activate(*fighter,
           reached[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(reached.size())))]);
}

// --- each step and the end ---

void EmittedObject::UpdateObject(float deltaTime) {
  lifeTime += deltaTime;
  const engine::ParticleSystem* ps = emitSystem.get();
  // Also runs during flight, where Activate refuses because isActivated is still false.
  if ((ps && ps->IsAlive()) || !isNeedDestroy) {
    AffectCharacters(transform()->position(), emitRadius);
  } else if (Arena* lvl = level.get()) {
    lvl->RemoveEmittedObject(this);
  }
  // Too old in flight: it becomes a burning area where it is, instead of disappearing.
  if (lifeTime > kMaxFlightTime && !isActivated) {
    isActivated = true;
    DestroyColliders();
  }
}

void EmittedObject::RemoveObject() {
  isRemoving = true;
  // Already burnt out or asked to go: UpdateObject is waiting for the particles, so nothing is
  // left to stop.
  if (isNeedDestroy) return;
  StopEffect();
  isNeedDestroy = true;
  turnAction.Close();
}

void EmittedObject::StopEffect() {
  if (engine::ParticleSystem* ps = emitSystem.get()) ps->Stop();
}

void EmittedObject::DestroyColliders() {
  if (engine::Collider* c = objectCollider.get()) Destroy(c);
  if (engine::Rigidbody* body = CachedRigidbody()) Destroy(body);
  objectCollider = {};
  rigidbody_ = {};
  turnAction.Close();
}
