/*
 * Adds sounds to the base hit handling and throws volleys, counting them to know when to drop an
 * activation. Neither path ends the spear here.
 */
#include "combat/kinds/FrozenSpear.h"

#include <cmath>

#include "combat/weapon/BlastKindSupport.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/WeaponActivation.h"
#include "combat/weapon/WeaponColliders.h"
#include "engine/core/GameObject.h"

ICollidable* FrozenSpear::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (engine::Collider* own = hit.collider.get()) {
    // The parts are looked up under the spear's own collider that struck, and each drive-into part
    // found plays the sounds.
    for (WeaponCollider* part : own->gameObject()->GetComponentsInChildren<WeaponCollider>()) {
      if (!part->IsDriveInto()) continue;
      if (blast_kinds::IsFighterOrBird(collided)) {
        blast_kinds::Play("frozen_spear_character_pierce_1");
        blast_kinds::Play("frozen_spear_character_pierce_2");
        blast_kinds::Play("frozen_spear_character_pierce_3");
      }
      blast_kinds::Play("frozen_spear_pierce");
    }
  }
  return collided;
}

void FrozenSpear::EmitObjects() {
  currentEmissionCount += 1;
  // The count is raised first, so with emissionCount at 3 the third volley removes the activation
  // and is still thrown.
  if (currentEmissionCount == emissionCount) {
    if (auto* first = GetComponent<WeaponActivation>()) RemoveActivation(first);
  }
  if (Emission* emission = CachedEmission()) {
    const engine::Rigidbody* body = isPhysical ? CachedRigidbody() : nullptr;
    const engine::Vector3 v = body ? body->velocity() : velocity;
    // The volley takes the flight's angle and speed: a velocity of (3, 4) gives about 53 degrees
    // and 5.
    emission->EmitObjects(GetLevel(), Position(), std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg,
                          v.magnitude());
  }
}
