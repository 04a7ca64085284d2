/*
 * Extends the base weapon's start, update and collision steps with a spinning mesh, a blast and a
 * sound. Each override runs the base step as well, and the spin angle is kept between updates.
 */
#include "combat/Watermelon.h"

#include "combat/BlastKindSupport.h"

namespace {
engine::Transform* MeshOf(const engine::Ref<engine::GameObject>& mesh) {
  engine::GameObject* go = mesh.get();
  return go ? go->transform() : nullptr;
}
}  // namespace

void Watermelon::Awake() {
  WeaponGeneral::Awake();
  watermelonRotationSpeed = blast_kinds::SpinStart(MeshOf(watermelonMesh));
  // A heavy round fruit keeps rolling: it rests sooner than a flat weapon would.
  disableSqrVelocityBorder = 70;
  disableAngularVelocityBorder = 0.2f;
}

void Watermelon::UpdateWeapon(float deltaTime) {
  // Despite its name this holds the summed turn, not a rate; it grows on every update but reaches
  // the mesh only in flight.
  watermelonRotationSpeed += blast_kinds::kSpinSpeed * deltaTime;
  WeaponGeneral::UpdateWeapon(deltaTime);
  if (isFlying && isRotateFromDirection) blast_kinds::SpinMesh(MeshOf(watermelonMesh), watermelonRotationSpeed);
}

ICollidable* Watermelon::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (collided) {
    blast_kinds::Blast(*this);
    blast_kinds::Play("watermelon_collision_1");
  }
  return collided;
}
