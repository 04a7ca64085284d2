/*
 * Switches the axe between ordinary hits and the finishing cut. SetCollidersEnabled makes the
 * choice on each call and keeps it in cutting_, which OnTriggerEnter reads to route a contact, so
 * the colliders must be set up before contacts arrive.
 */
#include "combat/kinds/Axe.h"

#include "audio/AudioManager.h"
#include "combat/ArenaGround.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

ICollidable* Axe::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (dynamic_cast<ArenaGround*>(collided) || dynamic_cast<CharacterBase*>(collided))
    AudioManager::StopAudioWithKey(idleSound, kIdleSoundFade);
  return collided;
}

void Axe::SetCollidersEnabled(bool enabled) {
  engine::Collider* head = headCollider.get();
  cutting_ = head && weapon_kind::OpponentInFinishHim(*this);
  if (!cutting_) {
    WeaponGeneral::SetCollidersEnabled(enabled);
    return;
  }
  // During a cut `enabled` is not used: the head is turned on even when the call passes false.
  head->set_enabled(true);
  head->set_isTrigger(true);
  weapon_kind::IgnoreFightersExcept(*this, head, false);
}

void Axe::OnTriggerEnter(engine::Collider* other) {
  // Out of the finishing cut, a standing fighter's body part is met as an ordinary hit.
  if (!cutting_) {
    WeaponGeneral::OnTriggerEnter(other);
    return;
  }
  if (!isCollideEnabled || !other) return;
  CollisionInfo record = weapon_kind::TriggerRecord(*this, headCollider.get(), other);
  ICollidable* first = other->gameObject()->GetComponentInParent<ICollidable>();
  if (auto* fighter = dynamic_cast<Character*>(first)) {
    // Kept on so that the head can go on to cut the next part it enters.
    isCollideEnabled = true;
    if (fighter->IsFinishHim()) weapon_kind::FinishingCut(*this, *fighter, record);
  } else if (first) {
    Collided(record);
  }
}
