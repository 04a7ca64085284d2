/*
 * Moves the disk by hand with two points: previousPosition advances along the straight line of
 * flight, and the wave point swings to either side of it. Each step sweeps a sphere from the
 * present place to the new wave point. A clear sweep moves the disk there; a solid hit keeps it
 * where it is, pulls the line back to the contact and passes the hit on.
 */
#include "combat/kinds/EmittedTronDisk.h"

#include <cmath>

#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

void EmittedTronDisk::Shoot() {
  WeaponGeneral::Shoot();
  cameraTarget = engine::GameObject::Create("CameraTarget", transform())->transform();
  // Wave points take their z from this value, so it is set before the first step.
  previousWavePosition = previousPosition;
  Arena* lvl = level.get();
  if (isTragetForCamera && lvl && lvl->IsTurnable())
    if (ArenaCamera* camera = lvl->Camera())
      camera->SetTarget(cameraTarget.get(), {0, 0}, {0, 0}, kCameraBlend);
}

void EmittedTronDisk::UpdateNonPhysicalWeapon(float deltaTime) {
  if (!isFlying) return;
  if (isAccelerationEnabled) {
    // The push acts along the flight, so a positive acceleration changes the speed and keeps the
    // direction.
    const engine::Vector3 dir = velocity.normalized();
    velocity.x += dir.x * acceleration * deltaTime;
    velocity.y += dir.y * acceleration * deltaTime;
  }
  previousPosition.x += velocity.x * deltaTime;
  previousPosition.y += velocity.y * deltaTime;

  // The phase grows by PI for each unit of waveFrequency a second, so a frequency of 2 gives one
  // full swing a second.
  currentAngle += deltaTime * engine::Mathf::PI * waveFrequency;
  const float w = std::sin(currentAngle) * waveAmplitude;
  const engine::Vector3 wave = weapon_kind::WavePoint({previousPosition.x, previousPosition.y, previousWavePosition.z},
                                                      velocity, isInverted ? -w : w);
  previousWavePosition = wave;

  const engine::Vector3 from = transform()->position();
  const engine::Vector3 move = wave - from;
  const float length = move.magnitude();
  const auto& own = Colliders();
  auto* first = own.empty() ? nullptr : dynamic_cast<engine::SphereCollider*>(own.front().get());
  engine::RaycastHit hit;
  // The length check keeps move / length from dividing by zero. Without a sphere as the first
  // collider nothing is cast and the disk moves on without finding hits; its own sphere does not
  // count as a hit either.
  const bool cast = first && length > 0 &&
                    engine::Physics::SphereCast(from, first->radius(), move / length, hit, length,
                                                engine::Physics::DefaultRaycastLayers,
                                                engine::QueryTriggerInteraction::Collide) &&
                    hit.collider != first;
  // A standing fighter's body parts are triggers too: they are hit as solids.
  const bool solid = cast && (!hit.collider->isTrigger() || hit.collider->gameObject()->GetComponentInParent<CharacterBase>());
  if (!cast) {
    weapon_kind::MoveAlongWave(*this, wave, weapon_kind::Facing(move));
  } else if (solid) {
    const engine::Vector3 toHit = hit.point - from;
    // The line stops one radius short of the contact: a hit 5 away with radius 1 puts it 4 along
    // the way.
    previousPosition = from + toHit.normalized() * (toHit.magnitude() - first->radius());
    CollisionInfo info = weapon_kind::CastRecord(*this, first, hit.collider, hit.point, velocity.normalized());
    ICollidable* target = hit.collider->gameObject()->GetComponentInParent<ICollidable>();
    auto* fighter = dynamic_cast<Character*>(target);
    if (fighter) {
      // The bone's name sits on the collider's parent; without a BoneFollower there the record
      // keeps the name it had.
      if (const engine::Transform* parent = hit.collider->transform()->parent())
        if (const auto* bone = parent->gameObject()->GetComponent<engine::BoneFollower>()) info.boneName = bone->boneName;
    }
    if (fighter && fighter->IsFinishHim()) {
      isCollideEnabled = true;
      weapon_kind::FinishingCut(*this, *fighter, info);
    } else if (target) {
      Collided(info);
    }
  }
  // A trigger met (the bird hunt's power-ups live on those) holds the disk for this step.
  if (engine::Transform* carrier = cameraTarget.get()) carrier->set_position(previousPosition);
}
