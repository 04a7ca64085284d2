/*
 * Moves the card by its own steps, using two points: previousPosition is the carrier falling under
 * gravity, previousWavePosition the point on the wave around it. Each step advances the carrier,
 * derives the next wave point, casts the box towards it, then either reports a hit or moves there.
 */
#include "combat/kinds/Card.h"

#include <cmath>

#include "combat/weapon/WeaponKindParts.h"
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

  // The angle grows by pi times the frequency per second, so a frequency of 2 gives one full wave
  // a second.
  currentAngle += deltaTime * engine::Mathf::PI * waveFrequency;
  const engine::Vector3 wave = weapon_kind::WavePoint(
      {previousPosition.x, previousPosition.y, previousWavePosition.z}, velocity, std::cos(currentAngle) * waveAmplitude);
  previousWavePosition = wave;

  const engine::Vector3 from = transform()->position();
  const engine::Vector3 move = wave - from;
  const float facing = weapon_kind::Facing(move);
  const auto& own = Colliders();
  engine::Collider* first = own.empty() ? nullptr : own.front().get();
  const float length = move.magnitude();
  engine::RaycastHit hit;
  // The length check comes first because the direction is the move divided by it.
  if (first && length > 0 &&
      engine::Physics::BoxCast(from, first->bounds().extents, move / length, hit,
                               engine::Quaternion::Euler(0, 0, facing), length, engine::Physics::DefaultRaycastLayers,
                               engine::QueryTriggerInteraction::Collide) &&
      hit.collider != first) {
    // Stopped at the contact: it does not move this step.
    const engine::Vector3 toHit = hit.point - from;
    // The carrier backs off from the contact by the box's half-width: a contact 10 away with a
    // half-width of 2 puts it 8 along.
    previousPosition = from + toHit.normalized() * (toHit.magnitude() - first->bounds().extents.x);
    CollisionInfo info = weapon_kind::CastRecord(*this, first, hit.collider, hit.point, move / length);
    Collided(info);
    return;
  }
  weapon_kind::MoveAlongWave(*this, wave, facing);
}
