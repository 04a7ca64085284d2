/*
 * Handles colliders as the axe does until the opponent is in finish-him; then, whatever the
 * argument, the blade becomes a trigger and the handle moves to another layer.
 */
#include "combat/kinds/Sword.h"

#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

void Sword::SetCollidersEnabled(bool enabled) {
  if (!weapon_kind::OpponentInFinishHim(*this)) {
    Axe::SetCollidersEnabled(enabled);
    return;
  }
  cutting_ = true;
  weapon_kind::Play(characterHitSound.c_str());
  // May be null; then no collider is spared and no layer changes.
  const engine::Collider* handle = handleCollider.get();
  for (const engine::Ref<engine::Collider>& ref : Colliders()) {
    if (engine::Collider* c = ref.get(); c && c != handle) {
      c->set_enabled(true);
      c->set_isTrigger(true);
    }
  }
  if (handle) handle->gameObject()->set_layer(engine::LayerMask::NameToLayer("IgnoreCharacterCollisions"));
}
