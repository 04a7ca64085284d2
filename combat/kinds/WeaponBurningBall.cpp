/*
 * The ball spins its mesh in flight until its first collision ends the directed rotation. Hits
 * taken by the ground, a fighter or a bird light its flames, and fast ground hits also go on to
 * SpawnFire, which remembers where it has lit fires and refuses places too near to them.
 */
#include "combat/kinds/WeaponBurningBall.h"

#include <cmath>
#include <limits>

#include "combat/Arena.h"
#include "combat/ArenaFloor.h"
#include "combat/weapon/BlastKindSupport.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/EmittedObject.h"

void WeaponBurningBall::Awake() {
  WeaponGeneral::Awake();
  ballRotation = blast_kinds::SpinStart(meshObj);
  disableSqrVelocityBorder = 70;
  disableAngularVelocityBorder = 0.2f;
}

void WeaponBurningBall::UpdateWeapon(float deltaTime) {
  ballRotation += blast_kinds::kSpinSpeed * deltaTime;
  WeaponGeneral::UpdateWeapon(deltaTime);
  if (isFlying && isRotateFromDirection) blast_kinds::SpinMesh(meshObj, ballRotation);
}

ICollidable* WeaponBurningBall::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (collided) {
    const bool ground = blast_kinds::IsGround(collided);
    if (ground || blast_kinds::IsFighterOrBird(collided)) {
      if (engine::GameObject* flames = IdleEffect(); flames && enabled()) flames->SetActive(true);
    }
    if (Emission* emission = CachedEmission()) emission->StopTrails();
    // The speed compared is the weapon's own velocity member, not one read from the rigid body
    // here.
    if (IsActive() && ground && velocity.magnitude() > minSpeedForSpawnFire) SpawnFire(hit.position);
  }
  // Once it has touched anything it rolls freely and no longer points along its flight.
  if (engine::Rigidbody* body = CachedRigidbody())
    body->set_maxAngularVelocity(std::numeric_limits<float>::infinity());
  isRotateFromDirection = false;
  return collided;
}

void WeaponBurningBall::SpawnFire(engine::Vector3 hitPoint) {
  Arena* lvl = GetLevel();
  const ArenaFloor* location = lvl ? lvl->Floor() : nullptr;
  const engine::Vector3 p = location ? location->GetPositionOnFloor(hitPoint.x) : hitPoint;
  // With a fire at x 100 and a spacing of 20, 115 and 120 are refused and 121 is lit.
  for (const engine::Vector3& earlier : spawnFirePositions)
    if (std::abs(earlier.x - p.x) <= fireSpacing) return;
  engine::GameObject* go = emittedFireTemplate ? engine::Instantiate(emittedFireTemplate) : nullptr;
  auto* fire = go ? go->GetComponent<EmittedObject>() : nullptr;
  if (!fire) {
    if (go) engine::Object::Destroy(go);
    return;
  }
  if (lvl) lvl->AddEmittedObject(fire);
  fire->transform()->set_position(p);
  fire->Init(lvl, {0, 0, 0});
  // Recorded only after the fire exists, so a failed attempt does not block this place for later
  // bounces.
  spawnFirePositions.push_back(p);
  blast_kinds::Play("fire_start");
  blast_kinds::Play("burning_ball_ground_hit");
}
