/*
 * Turns a routed hit into damage and a reaction of the weapon. Damage scales with the weapon's
 * speed and goes through the hit record to the struck object; the reactions then change the
 * weapon's velocity, stick it in or push the object. Camera shake and hit effects are kept for
 * fighters.
 */
#include "combat/weapon/WeaponColliders.h"

#include <algorithm>

#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/fighter/CharacterBase.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/physics/Rigidbody.h"

namespace {
bool IsFighter(const ICollidable* collided) {
  return dynamic_cast<const CharacterBase*>(collided) != nullptr;
}

// A hit effect under the hit collider, pointing back against the flight.
void EmitHitEffect(WeaponGeneral& weapon, const CollisionInfo& hit, bool driveInto) {
  Emission* emission = weapon.CachedEmission();
  engine::Collider* other = hit.otherCollider.get();
  if (!emission) return;
  const engine::Vector2 v{weapon.Velocity().x, weapon.Velocity().y};
  engine::Transform* under = other ? other->transform() : nullptr;
  if (driveInto) {
    emission->EmitOnHitDriveInto(under, hit.position, v);
  } else {
    emission->EmitOnHit(under, hit.position, v);
  }
}

// Speed as a share of the maximum, from 0 to 1: 50 of 200 gives 0.25, 300 of 200 gives 1. A
// maximum of zero or less gives 0, and so no damage.
float SpeedRatio(const WeaponGeneral& weapon) {
  const float max = weapon.MaxSpeed();
  return max > 0 ? std::min(weapon.Velocity().magnitude() / max, 1.0f) : 0;
}
}  // namespace

void WeaponDamage::ApplyDamage(const WeaponGeneral& weapon, CollisionInfo& hit, ICollidable& collided) const {
  // With damage 40, a speed ratio of 0.25 and a damage share of 0.5 the record gets 5. It must be
  // written before the call, because the struck object reads the damage from the record.
  hit.damage = weapon.DamagePercent() * (SpeedRatio(weapon) * damage);
  collided.ApplyDamage(hit);
}

void WeaponCollider::ShakeForFighter(const WeaponGeneral& weapon) const {
  // The view stays where the shake leaves it: the camera goes on with its own moves.
  Arena* level = weapon.GetLevel();
  if (ArenaCamera* camera = level ? level->Camera() : nullptr)
    camera->ApplyShakeWithDuration(shakeDuration, shakeAmplitude, false);
}

void WeaponCollider::OnCollide(WeaponGeneral& weapon, const CollisionInfo& hit, ICollidable* collided) {
  if (!collided) return;
  if (IsFighter(collided) && shakeDuration > 0) ShakeForFighter(weapon);
  if (!IsFighter(collided)) return;
  const float b = weapon.Bounciness();
  const engine::Vector3 v = weapon.Velocity();
  // Only x turns round, scaled by the bounciness: (100, 20) at 0.5 becomes (-50, 20).
  weapon.set_Velocity({-v.x * b, v.y, v.z});
  if (weapon.IsPhysical()) {
    if (engine::Rigidbody* body = weapon.CachedRigidbody()) {
      // The body has to be turned too: a flying physical weapon copies its body's velocity over
      // its own each step, which would undo the change above.
      const engine::Vector3 own = body->velocity();
      body->set_velocity({-own.x * b, own.y, own.z});
    }
    EmitHitEffect(weapon, hit, false);
  }
}

void WeaponDriveIntoCollider::OnCollide(WeaponGeneral& weapon, const CollisionInfo& hit,
                                        ICollidable* collided) {
  // The comparison is strict, so with minSpeedRatio 0 a fighter is pierced at any speed.
  if (IsFighter(collided) && SpeedRatio(weapon) < minSpeedRatio) {
    // Too slow to pierce a fighter: it bounces off instead.
    weapon.set_IsRotateFromDirection(false);
    WeaponCollider::OnCollide(weapon, hit, collided);
    return;
  }
  weapon.DriveInto(collided, hit, penetrationDepth);
  if (IsFighter(collided)) EmitHitEffect(weapon, hit, true);
}

void WeaponBowlDownCollider::OnCollide(WeaponGeneral& weapon, const CollisionInfo& hit,
                                       ICollidable* collided) {
  if (!collided) return;
  // The push goes to whatever was hit, while the shake and effect below are for fighters. The
  // weapon's own velocity is left alone.
  collided->ApplyForce(collisionForce, engine::ForceMode::VelocityChange, hit);
  if (IsFighter(collided) && shakeDuration > 0) ShakeForFighter(weapon);
  if (IsFighter(collided)) EmitHitEffect(weapon, hit, false);
}
