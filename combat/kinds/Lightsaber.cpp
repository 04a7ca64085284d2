/*
 * Handles two kinds of contact. A collision with the ground switches the blade off, with
 * isBladeActive making that happen once; the blade trigger climbs from the touched collider
 * through its parents and settles on the first fighter or ground it finds. While the opponent is
 * in finish-him, switching the colliders becomes a filter that leaves the blade trigger out.
 */
#include "combat/kinds/Lightsaber.h"

#include "audio/AudioManager.h"
#include "combat/ArenaGround.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/tween/TweenScale.h"

void Lightsaber::OnCollisionEnter(const engine::Collision& collision) {
  WeaponGeneral::OnCollisionEnter(collision);
  if (isBladeActive && collision.collider &&
      collision.collider->gameObject()->GetComponentInParent<ArenaGround>())
    SwitchBladeOff();
}

void Lightsaber::SwitchBladeOff() {
  isBladeActive = false;
  if (TweenScale* scaler = bladeScaler.get()) scaler->set_enabled(true);
  if (engine::GameObject* effect = IdleEffect())
    for (engine::ParticleSystem* p : effect->GetComponentsInChildren<engine::ParticleSystem>()) p->Stop();
  if (Emission* emission = CachedEmission()) emission->StopTrails();
  weapon_kind::Play("lightsaber_off");
}

void Lightsaber::Shoot() {
  WeaponGeneral::Shoot();
  AudioManager::StopAudioWithKey(idleSound, 0);
}

void Lightsaber::SetCollidersEnabled(bool enabled) {
  // In finish-him the enabled argument plays no part: either value leads to the same filter.
  if (!weapon_kind::OpponentInFinishHim(*this)) {
    WeaponGeneral::SetCollidersEnabled(enabled);
    return;
  }
  weapon_kind::IgnoreFightersExcept(*this, bladeTrigger.get(), true);
}

void Lightsaber::OnTriggerEnter(engine::Collider* other) {
  if (!isCollideEnabled || !other) return;
  CollisionInfo record = weapon_kind::TriggerRecord(*this, bladeTrigger.get(), other);
  // The touched collider may be a limb deep in the hierarchy, so the nearest fighter or ground
  // above it decides.
  for (engine::Transform* t = other->transform(); t; t = t->parent()) {
    for (ICollidable* c : t->gameObject()->GetComponents<ICollidable>()) {
      if (auto* fighter = dynamic_cast<Character*>(c)) {
        // Read before Collided, because the hit itself may change the fighter's state.
        const bool finishHim = fighter->IsFinishHim();
        Collided(record);
        // Collisions go on again after the hit; left off, the check at the top would turn away the
        // blade's next touch.
        isCollideEnabled = true;
        if (finishHim) weapon_kind::FinishingCut(*this, *fighter, record);
        // One hit sound for this saber, however many parts it cuts.
        if (!isCharacterDamaged) {
          isCharacterDamaged = true;
          weapon_kind::Play("lightsaber_character_hit");
        }
        return;
      }
      if (dynamic_cast<ArenaGround*>(c)) {
        if (isBladeActive) weapon_kind::Play("lightsaber_blade_ground_hit");
        return;
      }
    }
  }
}
