/*
 * Sorts collisions into sticking, skimming and stopping. Bodies, apples and nose-down contacts go
 * to the base class; the rest are judged by speed, and a skim sets a flag that ignores further
 * contacts until OnCollisionExit clears it.
 */
#include "combat/kinds/SwordFish.h"

#include <cmath>

#include "combat/Arena.h"
#include "combat/weapon/BlastKindSupport.h"
#include "combat/weapon/Emission.h"
#include "engine/core/GameObject.h"

void SwordFish::OnCollisionEnter(const engine::Collision& collision) {
  if (isCollided || collision.contacts.empty()) return;
  const engine::ContactPoint& contact = collision.contacts.front();
  const engine::Collider* other = contact.otherCollider ? contact.otherCollider : collision.collider;
  const float z = transform()->eulerAngles().z;
  // Both ends are excluded: a deltaAngle of 30 accepts angles between 240 and 300 degrees.
  const bool noseDown = z > 270 - deltaAngle && z < 270 + deltaAngle;
  const bool body = other && other->gameObject()->name().find(RAGDOLL_NAME) != std::string::npos;
  const bool apple = other && other->gameObject()->tag() == APPLE_TAG;
  if (body || noseDown || apple) {
    WeaponGeneral::OnCollisionEnter(collision);
    return;
  }
  if (!IsActive()) return;
  isCollideEnabled = true;
  engine::Rigidbody* rb = CachedRigidbody();
  const engine::Vector3 v = isPhysical && rb ? rb->velocity() : velocity;
  // Being slow on either axis is enough to stop it. A fast fish that is already rising keeps its
  // velocity and only plays the sound.
  if (std::abs(v.y) <= minYVelosity || std::abs(v.x) <= minXVelosity) {
    Disabled(false);
  } else if (v.y < 0) {
    isCollided = true;
    const Arena* lvl = GetLevel();
    blast_kinds::Shake(lvl, 0.2f, 5);
    // The fall is turned upward and both parts are scaled: (20, -10) with bounciness 0.5 leaves at
    // (10, 5).
    const engine::Vector3 skim{v.x * bounciness, -v.y * bounciness, 0};
    velocity = skim;
    if (rb) rb->set_velocity(skim);
    if (Emission* emission = CachedEmission())
      emission->EmitOnCollision(lvl ? lvl->fxsTransform.get() : nullptr, contact.point, {skim.x, skim.y});
  }
  blast_kinds::Play(groundHitSound);
}

void SwordFish::OnCollisionExit(const engine::Collision& /*collision*/) { isCollided = false; }
