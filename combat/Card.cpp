/*
 * Flies the card by hand: each step moves a ballistic path, adds a sideways cosine wave and sweeps
 * a box to the new point. previousPosition holds the path without the wave, previousWavePosition
 * the point with it, so the wave never feeds back into the ballistics. A hit goes to Collided
 * instead of moving the card.
 */
#include "combat/Card.h"

#include <cmath>

#include "combat/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

void Card::Awake() {
  WeaponGeneral::Awake();
  weapon_kind::ShowRandomFace(possibleCards);
}

void Card::Shoot() {
  WeaponGeneral::Shoot();
  previousWavePosition = previousPosition;
}

void Card::OnHitActivation() { weapon_kind::Blast(*this, true, true); }

void Card::UpdateNonPhysicalWeapon(float deltaTime) {
  if (!isFlying) return;
  velocity.y -= Gravity() * deltaTime;
  previousPosition.x += velocity.x * deltaTime;
  previousPosition.y += velocity.y * deltaTime;

  // The phase grows by PI * waveFrequency a second, so a frequency of 4 gives a full wave every
  // half second.
  currentAngle += deltaTime * engine::Mathf::PI * waveFrequency;
  const float w = std::cos(currentAngle) * waveAmplitude;
  // Sideways: the flight's direction turned by a quarter.
  const float side = engine::Mathf::PI - std::atan2(velocity.x, velocity.y);
  // Flight along +x gives side = 90 degrees, so the wave shifts y; flight along +y gives 180
  // degrees and shifts x.
  const engine::Vector3 wave{previousPosition.x + w * std::cos(side), previousPosition.y + w * std::sin(side),
                             previousWavePosition.z};
  previousWavePosition = wave;

  engine::Transform* t = transform();
  const engine::Vector3 from = t->position();
  const engine::Vector3 move = wave - from;
  const float facing = -std::atan2(move.x, move.y) * engine::Mathf::Rad2Deg + 90;
  const auto& own = Colliders();
  engine::Collider* first = own.empty() ? nullptr : own.front().get();
  const float length = move.magnitude();
  engine::RaycastHit hit;
  // The length test must come before the cast, which divides by it.
  if (first && length > 0 &&
      engine::Physics::BoxCast(from, first->bounds().extents, move / length, hit,
                               engine::Quaternion::Euler(0, 0, facing), length, engine::Physics::DefaultRaycastLayers,
                               engine::QueryTriggerInteraction::Collide) &&
      hit.collider != first) {
    // Stopped at the contact: it does not move this step.
    const engine::Vector3 toHit = hit.point - from;
    // Backs off by the box's half width: a contact 50 away with extents.x 10 leaves the path point
    // 40 away.
    previousPosition = from + toHit.normalized() * (toHit.magnitude() - first->bounds().extents.x);
    CollisionInfo info;
    info.collider = first;
    info.otherCollider = hit.collider;
    info.position = hit.point;
    info.direction = move / length;
    info.decalType = decalType;
    info.fatality = weaponType;
    info.fatalityActvationType = fatalityActivationType;
    info.speedRatio = maxSpeed > 0 ? velocity.magnitude() / maxSpeed : 0;
    Collided(info);
    return;
  }
  t->set_rotation(engine::Quaternion::Euler(0, 0, facing));
  t->set_position(wave);
  const engine::Vector3 local = t->localPosition();
  t->set_localPosition({local.x, local.y, 0});
}
