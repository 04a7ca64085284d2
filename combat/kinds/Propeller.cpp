/*
 * Runs a flight in three phases: out, hovering after a tap, and back. Shoot stores the reversed
 * launch velocity, OnTapActivation freezes the body and switches on the rotation trigger, and
 * UpdatePhysicalWeapon times the hover, releases the body with the stored velocity and counts the
 * return down. Trigger contacts go through ApplyRotationDamage, which picks the collider and
 * limits the rate, to ApplyDamage, which finds what was touched.
 */
#include "combat/kinds/Propeller.h"

#include "audio/AudioManager.h"
#include "combat/Arena.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

void Propeller::Awake() {
  WeaponGeneral::Awake();
  if (engine::SphereCollider* trigger = rotationTrigger.get()) trigger->set_radius(rotationRadius);
}

void Propeller::PrepareBeforeShoot(Character& shooter) {
  // A propeller already in play is left alone, so its setup is not run again.
  if (IsActive()) return;
  WeaponGeneral::PrepareBeforeShoot(shooter);
  SetCollisionWithCharacter(shooter, false);
}

void Propeller::SetCollisionWithCharacter(Character& character, bool enabled) {
  const std::vector<engine::Collider*> theirs = character.gameObject()->GetComponentsInChildren<engine::Collider>(true);
  // Pairs each collider of the propeller with each one under the fighter, inactive children
  // included. The flag is inverted because IgnoreCollision takes true to mean no contact.
  for (const engine::Ref<engine::Collider>& own : Colliders())
    for (engine::Collider* other : theirs)
      if (engine::Collider* c = own.get()) engine::Physics::IgnoreCollision(c, other, !enabled);
}

void Propeller::Shoot() {
  WeaponGeneral::Shoot();
  // Read after the base Shoot, so it reverses the velocity the body has once that returns: (20,
  // 10) is kept as (-20, -10).
  if (const engine::Rigidbody* body = CachedRigidbody()) delayingVelocity = body->velocity() * -1.0f;
  if (engine::SphereCollider* trigger = rotationTrigger.get()) trigger->set_enabled(false);
}

void Propeller::OnTapActivation() {
  if (!isFlying) return;
  isDelaying = true;
  if (engine::SphereCollider* trigger = rotationTrigger.get()) trigger->set_enabled(true);
  // The two freezes are added to the constraints already set, so the body stays where it is in x
  // and y while it can still spin.
  if (engine::Rigidbody* body = CachedRigidbody())
    body->set_constraints(body->constraints() | engine::RigidbodyConstraints::FreezePositionX |
                          engine::RigidbodyConstraints::FreezePositionY);
  currentDelay = timeIdle;
  characterHitSound = "propeller_character_hit";
}

void Propeller::UpdatePhysicalWeapon(float deltaTime) {
  engine::Rigidbody* body = CachedRigidbody();
  if (isDelaying) {
    damageTime += deltaTime;
    // Subtracting the interval keeps the remainder: with 0.5 and steps of 0.2, the third update
    // reaches 0.6, allows one hit and carries 0.1 over. A long step allows one hit per update at
    // most.
    if (damageTime >= damageInterval) {
      damageTime -= damageInterval;
      rotationDamageEnabled = true;
    }
    if (currentDelay > 0) currentDelay -= deltaTime;
    // With timeIdle 0 the hover ends on the first update after the tap.
    if (currentDelay <= 0) {
      // The hover is over: back the way it came.
      rotationDamageEnabled = false;
      if (engine::SphereCollider* trigger = rotationTrigger.get()) trigger->set_enabled(false);
      isDelaying = false;
      isReturning = true;
      if (body) {
        constexpr int kFrozen = static_cast<int>(engine::RigidbodyConstraints::FreezePositionX |
                                                 engine::RigidbodyConstraints::FreezePositionY);
        // Clears just the x and y position bits, so that the return velocity can move the body and
        // other constraints stay.
        body->set_constraints(
            static_cast<engine::RigidbodyConstraints>(static_cast<int>(body->constraints()) & ~kFrozen));
        body->set_velocity(delayingVelocity);
      }
      velocity = delayingVelocity;
      // The sound is stopped by its key, so this has to come before the key is cleared.
      AudioManager::StopAudioWithKey(characterHitSound, 0);
      characterHitSound.clear();
    }
  } else if (IsActive()) {
    if (isReturning) {
      // It rises against gravity on the way back.
      if (body) body->set_velocity(body->velocity() - engine::Physics::gravity() * (2 * deltaTime));
      // Uses up the time counted on the way out; the hover adds nothing to it. After 1.2 seconds
      // out, the propeller is disabled and removed about 1.2 seconds into its return.
      currentTime -= deltaTime;
      if (currentTime < 0) {
        Disabled(true);
        if (Arena* lvl = level.get()) lvl->RemoveWeapon(this);
      }
    } else {
      currentTime += deltaTime;
    }
    WeaponGeneral::UpdatePhysicalWeapon(deltaTime);
  }
  // Asked afresh, because the return may just have disabled the weapon. The body gets the same
  // rotation as the transform, so the two stay in step.
  if (IsActive()) {
    engine::Transform* t = transform();
    const engine::Vector3 e = t->eulerAngles();
    t->set_eulerAngles({e.x, e.y, e.z + rotationSpeed * deltaTime});
    if (body) body->set_rotation(t->rotation());
  }
}

void Propeller::ApplyRotationDamage(engine::Collider* otherCollider) {
  // Only in flight: in the hand, or at rest, it grinds nothing.
  if (!otherCollider || !IsActive()) return;
  if (!isDelaying) {
    const auto& own = Colliders();
    // The random index below needs at least one collider to choose from.
    if (own.empty()) return;
    ApplyDamage(own[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(own.size())))].get(), otherCollider,
                true);
    return;
  }
  // While hovering, the first collider served uses up the interval's hit; the others wait until
  // UpdatePhysicalWeapon allows the next one.
  if (!rotationDamageEnabled || !isCollideEnabled) return;
  ApplyDamage(rotationTrigger.get(), otherCollider, false);
  rotationDamageEnabled = false;
}

// Climbs from the touched collider through its parents until something collidable answers. A
// fighter takes the damage or, in finish-him, the finishing cut. Other collidables go to Collided
// if collidedWithGround is set and are passed over otherwise, so a hovering propeller affects
// fighters alone.
void Propeller::ApplyDamage(engine::Collider* thisCollider, engine::Collider* otherCollider, bool collidedWithGround) {
  if (!otherCollider) return;
  CollisionInfo record = weapon_kind::TriggerRecord(*this, thisCollider, otherCollider);
  record.damage = rotationDamage;
  for (engine::Transform* t = otherCollider->transform(); t; t = t->parent()) {
    for (ICollidable* c : t->gameObject()->GetComponents<ICollidable>()) {
      if (auto* fighter = dynamic_cast<Character*>(c)) {
        // Kept on so that the next contact can cut again; the hover's own check needs it too.
        isCollideEnabled = true;
        if (fighter->IsFinishHim()) {
          weapon_kind::FinishingCut(*this, *fighter, record);
        } else {
          fighter->ApplyDamage(record);
          if (Emission* emission = CachedEmission()) {
            const Arena* lvl = level.get();
            emission->EmitOnHit(lvl ? lvl->fxsTransform.get() : nullptr, otherCollider->ClosestPointOnBounds(Position()),
                                {0, 0});
          }
        }
        return;
      }
      if (collidedWithGround) {
        Collided(record);
        return;
      }
    }
  }
}

ICollidable* Propeller::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  // It keeps cutting through fighters.
  if (dynamic_cast<Character*>(collided)) isCollideEnabled = true;
  return collided;
}

void Propeller::DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) {
  // A hovering propeller never sticks.
  if (!isDelaying) WeaponGeneral::DriveInto(collided, hit, depth);
}

void Propeller::SetCollidersEnabled(bool enabled) {
  // In finish-him the argument is ignored: the colliders are all switched on as triggers, so
  // contacts reach ApplyDamage and its finishing cut instead of bouncing off.
  if (!weapon_kind::OpponentInFinishHim(*this)) {
    WeaponGeneral::SetCollidersEnabled(enabled);
    return;
  }
  for (const engine::Ref<engine::Collider>& ref : Colliders()) {
    if (engine::Collider* c = ref.get()) {
      c->set_enabled(true);
      c->set_isTrigger(true);
    }
  }
}
