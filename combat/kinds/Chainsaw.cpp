/*
 * Saws on through fighters until it meets the ground. Contacts come in as ordinary hits in
 * Collided or as trigger entries in OnTriggerEnter. Both can set isCharacterDamaged, whose setter
 * starts the pierce sound, and a ground hit clears it, which fades the sound one frame later.
 */
#include "combat/kinds/Chainsaw.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "combat/ArenaGround.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/Emission.h"
#include "combat/weapon/WeaponColliders.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

void Chainsaw::set_IsCharacterDamaged(bool value) {
  // Only a change acts, so further hits while the flag is set do not start the sound again.
  if (value == isCharacterDamaged) return;
  isCharacterDamaged = value;
  if (value) {
    weapon_kind::Play(kPierceSound);
  } else {
    StartRoutine(StopSoundNextFrame(kPierceSound, kPierceFade));
  }
}

// The key is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
engine::Routine Chainsaw::StopSoundNextFrame(std::string key, float fade) {
  co_await engine::NextFrame();
  AudioManager::StopAudioWithKey(key, fade);
}

engine::SkeletonAnimation* Chainsaw::ChainsawAnimation() {
  // The flag records a failed search too, so a chainsaw without a skeleton does not search its
  // children on every update.
  if (!chainsawAnimationLooked_) {
    chainsawAnimationLooked_ = true;
    chainsawAnimation = GetComponentInChildren<engine::SkeletonAnimation>();
  }
  return chainsawAnimation.get();
}

void Chainsaw::UpdateWeapon(float deltaTime) {
  WeaponGeneral::UpdateWeapon(deltaTime);
  if (engine::SkeletonAnimation* skeleton = ChainsawAnimation()) skeleton->Update(deltaTime);
}

ICollidable* Chainsaw::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (!collided) return nullptr;
  if (!dynamic_cast<ArenaGround*>(collided)) {
    // Anything but the ground leaves collisions on, so the blade can hit again, and it counts as
    // damage even when it is not a fighter.
    isCollideEnabled = true;
    set_IsCharacterDamaged(true);
    return collided;
  }
  if (engine::Collider* own = hit.collider.get()) {
    // Each reaction below the touching collider answers for itself: one that drives in fades the
    // ground sound, any other plays the main hit sound.
    for (WeaponCollider* reaction : own->gameObject()->GetComponentsInChildren<WeaponCollider>()) {
      if (reaction->IsDriveInto()) {
        StartRoutine(StopSoundNextFrame(groundPierceSound, kGroundPierceFade));
      } else {
        weapon_kind::Play("chainsaw_ground_main_hit");
      }
    }
  }
  set_IsCharacterDamaged(false);
  return collided;
}

void Chainsaw::DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) {
  // Only blade-down (between 210 and 330 degrees) into the ground.
  const float z = transform()->eulerAngles().z * engine::Mathf::Deg2Rad;
  // The sine is at most -0.5 in that range: 270 degrees gives -1 and goes on, 200 gives about
  // -0.34 and returns. Returning here skips the base call as well, so the blade does not stick.
  if (std::sin(z) > -0.5f || !dynamic_cast<ArenaGround*>(collided)) return;
  WeaponGeneral::DriveInto(collided, hit, depth);
  if (engine::SkeletonAnimation* skeleton = ChainsawAnimation())
    if (engine::AnimationState* state = skeleton->state()) state->ClearTracks();
  if (engine::Behaviour* a = animator.get()) a->set_enabled(true);
}

void Chainsaw::SetCollidersEnabled(bool enabled) {
  if (!weapon_kind::OpponentInFinishHim(*this)) {
    WeaponGeneral::SetCollidersEnabled(enabled);
    return;
  }
  // In finish-him `enabled` is not used and the base setup is skipped.
  weapon_kind::IgnoreFightersExcept(*this, bladeTrigger.get(), true);
}

void Chainsaw::OnTriggerEnter(engine::Collider* other) {
  if (!isCollideEnabled || !other) return;
  CollisionInfo record = weapon_kind::TriggerRecord(*this, bladeTrigger.get(), other);
  // Climbs from the touched part to the nearest fighter above it and returns after handling that
  // one, so a single entry damages one fighter once. Without a fighter nothing happens.
  for (engine::Transform* t = other->transform(); t; t = t->parent()) {
    for (ICollidable* c : t->gameObject()->GetComponents<ICollidable>()) {
      auto* fighter = dynamic_cast<Character*>(c);
      if (!fighter) continue;
      set_IsCharacterDamaged(true);
      if (engine::Collider* blade = bladeTrigger.get())
        for (const WeaponDamage* damage : blade->gameObject()->GetComponentsInChildren<WeaponDamage>())
          damage->ApplyDamage(*this, record, *fighter);
      if (Emission* emission = CachedEmission())
        emission->EmitOnHitDriveInto(other->transform(), other->transform()->position(), {velocity.x, velocity.y});
      // Comes last, so the blade's damage and the emission are applied before the finishing cut.
      if (fighter->IsFinishHim()) weapon_kind::FinishingCut(*this, *fighter, record);
      return;
    }
  }
}
