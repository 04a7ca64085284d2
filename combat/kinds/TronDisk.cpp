/*
 * Against an opponent in finish-him, the disk leaves just its body collider on, as a trigger, and
 * OnTriggerEnter turns each entry into a fighter into a finishing cut. In other cases the base's
 * collider and trigger handling stands alone.
 */
#include "combat/kinds/TronDisk.h"

#include "audio/AudioManager.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"

void TronDisk::Shoot() {
  WeaponGeneral::Shoot();
  AudioManager::StopAudioWithKey(idleSound, 0);
}

void TronDisk::SetCollidersEnabled(bool enabled) {
  engine::Collider* body = bodyCollider.get();
  if (!body || !weapon_kind::OpponentInFinishHim(*this)) {
    WeaponGeneral::SetCollidersEnabled(enabled);
    return;
  }
  for (const engine::Ref<engine::Collider>& ref : Colliders())
    if (engine::Collider* c = ref.get()) c->set_enabled(c == body);
  // A trigger is not stopped by what it touches, so the disk can pass on to the next part.
  body->set_isTrigger(true);
}

void TronDisk::OnTriggerEnter(engine::Collider* other) {
  // The cut looks at the state before the ordinary hit, which switches collisions off.
  const bool wasCollideEnabled = isCollideEnabled;
  WeaponGeneral::OnTriggerEnter(other);
  if (!wasCollideEnabled || !other || !weapon_kind::OpponentInFinishHim(*this)) return;
  CollisionInfo record = weapon_kind::TriggerRecord(*this, bodyCollider.get(), other);
  ICollidable* first = other->gameObject()->GetComponentInParent<ICollidable>();
  if (auto* fighter = dynamic_cast<Character*>(first)) {
    // Turned on again after the ordinary hit, or the next part entered would fail the check above.
    isCollideEnabled = true;
    weapon_kind::FinishingCut(*this, *fighter, record);
  } else if (first) {
    Collided(record);
  }
}
