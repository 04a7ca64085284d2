/*
 * The tap works out a rotation that ends upright, freezes the body and starts the damage;
 * UpdateWeapon then steps the rotation by hand and frees the body when the activation has run.
 */
#include "combat/kinds/WeaponGamepad.h"

#include <cmath>

#include "combat/Arena.h"
#include "combat/weapon/BlastKindSupport.h"
#include "engine/core/Time.h"

void WeaponGamepad::Init(Arena* lvl) {
  WeaponGeneral::Init(lvl);
  // Written after the base's Init, so this value stands whatever was set there.
  emitOnCollideMinVelocity = 0;
}

void WeaponGamepad::OnTapActivation() {
  engine::Rigidbody* body = CachedRigidbody();
  const float a = body ? body->rotation().eulerAngles().z : transform()->eulerAngles().z;
  const float dt = engine::Time::deltaTime();
  const float omega = body && dt > 0 ? body->angularVelocity().z / dt : 0;
  angVelocity = {0, 0, omega};
  // A pad that does not spin turns back upright in the extra time alone.
  const float d = std::abs(omega) > 1e-6f ? a / std::abs(omega) + turnExtraTime : turnExtraTime;
  // Solves a + omega * d + acceleration * d * d / 2 = 0 for the acceleration. At 90 degrees with
  // no spin and d = 0.2, that is -4500, which turns the pad back by exactly 90.
  angAcceleration = {0, 0, 2 * (-a - omega * d) / (d * d)};
  isRotationWillFinish = true;
  if (body) {
    body->set_velocity({0, 0, 0});
    body->set_angularVelocity({0, 0, 0});
    // Kinematic, the pad neither falls nor gets pushed while the transform is turned directly.
    body->set_isKinematic(true);
  }
  if (engine::Behaviour* animation = activationAnimation.get()) animation->set_enabled(true);
  blast_kinds::ApplyWeaponPeriodicalDamage(*this);
}

void WeaponGamepad::UpdateWeapon(float deltaTime) {
  WeaponGeneral::UpdateWeapon(deltaTime);
  if (!isActivated) return;
  time += deltaTime;
  if (time >= periodicalDamageInfo.duration)
    if (engine::Behaviour* animation = activationAnimation.get()) animation->set_enabled(false);
  if (time >= activationDuration) {
    if (engine::Rigidbody* body = CachedRigidbody()) body->set_isKinematic(false);
    falling = true;
    blast_kinds::Stop(activationSound, 0);
    blast_kinds::Stop(activationFlyingSound, 0);
  }
  if (isRotationWillFinish) {
    engine::Transform* t = transform();
    const float z = t->eulerAngles().z;
    angVelocity = angVelocity + angAcceleration * deltaTime;
    t->set_rotation(engine::Quaternion::Euler(0, 0, z + angVelocity.z * deltaTime));
    // Euler angles run from 0 to 360, so turning down past upright makes the reading jump up: from
    // 3, a step of -5 reads 358. That jump ends the turn, and the overshoot is snapped to upright.
    if (t->eulerAngles().z > z) {
      isRotationWillFinish = false;
      t->set_rotation(engine::Quaternion::identity());
    }
  }
}

ICollidable* WeaponGamepad::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (collided) {
    Disabled(false);
    Remove();
  }
  return collided;
}

void WeaponGamepad::StopAllSounds() {
  WeaponGeneral::StopAllSounds();
  blast_kinds::Stop(activationSound, 0);
}
