/*
 * The spin angle grows on every update but turns the mesh only in flight, and a hit that something
 * takes sets off the blast.
 */
#include "combat/kinds/Watermelon.h"

#include "combat/weapon/BlastKindSupport.h"

void Watermelon::Awake() {
  WeaponGeneral::Awake();
  watermelonRotationSpeed = blast_kinds::SpinStart(watermelonMesh);
  // A heavy round fruit keeps rolling: it rests sooner than a flat weapon would.
  disableSqrVelocityBorder = 70;
  disableAngularVelocityBorder = 0.2f;
}

void Watermelon::UpdateWeapon(float deltaTime) {
  watermelonRotationSpeed += blast_kinds::kSpinSpeed * deltaTime;
  WeaponGeneral::UpdateWeapon(deltaTime);
  // Applied after the base's update, so that the spin is laid over whatever rotation that update
  // gave.
  if (isFlying && isRotateFromDirection) blast_kinds::SpinMesh(watermelonMesh, watermelonRotationSpeed);
}

ICollidable* Watermelon::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  // A null result means that nothing took the hit, so there is no blast.
  if (collided) {
    blast_kinds::Blast(*this);
    blast_kinds::Play("watermelon_collision_1");
  }
  return collided;
}
