/*
 * Lets the general weapon resolve the hit first, then drops every activation if something was hit
 * while a Tap activation was still held.
 */
#include "combat/kinds/WeaponKunai.h"

#include <algorithm>

#include "combat/weapon/WeaponActivation.h"

ICollidable* WeaponKunai::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  const auto& list = Activations();
  const bool holdsTap = std::any_of(list.begin(), list.end(), [](const engine::Ref<WeaponActivation>& a) {
    return a && a->Type() == WeaponActivationType::Tap;
  });
  if (collided && holdsTap) RemoveAllActivations();
  return collided;
}
