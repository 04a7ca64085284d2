/*
 * Being driven in arms the piston and records its local x; later updates set that x from the
 * recorded start and the target until it is found home.
 */
#include "combat/kinds/Syringe.h"

#include <cmath>

void Syringe::DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) {
  WeaponGeneral::DriveInto(collided, hit, depth);
  needsToInject = true;
  if (const engine::GameObject* p = piston.get()) pistonInitialPositionX = p->transform()->localPosition().x;
}

void Syringe::UpdateWeapon(float deltaTime) {
  WeaponGeneral::UpdateWeapon(deltaTime);
  engine::GameObject* p = piston.get();
  if (!needsToInject || !p) return;
  engine::Transform* t = p->transform();
  const engine::Vector3 local = t->localPosition();
  // Measured before this update's move, so the update that finds the piston home still writes a
  // position.
  if (std::abs(local.x - pistonTargetPositionX) <= kPistonHomeDistance) needsToInject = false;
  const float x = pistonTargetPositionX + (pistonInitialPositionX - pistonTargetPositionX) * deltaTime * 0.1f;
  t->set_localPosition({x, local.y, 0});
}
