/*
 * Each contact goes through the base handling first and then, while the weapon is still active,
 * overwrites the velocity with a reflected one. Activations are counted before the base activation
 * runs, and that count decides which blast is the last. Collisions come back on a timer, and the
 * blast sounds walk through a shuffled list of indices.
 */
#include "combat/kinds/DubStepGrenade.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "audio/SoundItem.h"
#include "audio/SoundsManager.h"
#include "combat/Arena.h"
#include "combat/weapon/WeaponKindParts.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void DubStepGrenade::OnCollisionEnter(const engine::Collision& collision) {
  WeaponGeneral::OnCollisionEnter(collision);
  if (!IsActive()) return;
  const engine::Rigidbody* body = CachedRigidbody();
  const engine::Vector3 v = body ? body->velocity() : velocity;
  // The bounce starts from the reverse of the flight angle: a velocity of (10, 0) has angle 0, so
  // the offline direction is -PI give or take reflectSpread, which is leftwards within about 18
  // degrees at the default.
  const float angle = std::atan2(v.y, v.x);
  const Arena* lvl = level.get();
  float direction = 0, strength = 0;
  if (lvl && lvl->gameType == GameType::Multiplayer) {
    // Both sides of an online match must bounce alike: no randomness.
    direction = angle - engine::Mathf::PI + kOnlineReflectTurn;
    // The midpoint stands in for the random strength: 750 with the default limits.
    strength = (minReflectStrength + maxReflectStrength) / 2;
  } else {
    direction = angle - engine::Mathf::PI + engine::Random::Range(-reflectSpread, reflectSpread);
    strength = engine::Random::Range(minReflectStrength, maxReflectStrength);
  }
  weapon_kind::SetVelocity(*this, {strength * std::cos(direction), strength * std::sin(direction), 0});
}

void DubStepGrenade::UpdateWeapon(float deltaTime) {
  WeaponGeneral::UpdateWeapon(deltaTime);
  if (!IsActive()) return;
  delayBetweenCollisions += deltaTime;
  // The timer is cleared only on re-enabling, so rearmDelay is the least time between two
  // re-enablings.
  if (delayBetweenCollisions >= rearmDelay && !isCollideEnabled) {
    delayBetweenCollisions = 0;
    isCollideEnabled = true;
  }
}

void DubStepGrenade::Activate(WeaponActivationType type, ICollidable* collided) {
  ++currentReboundQuantity;
  WeaponGeneral::Activate(type, collided);
}

void DubStepGrenade::OnHitActivation() {
  // With reboundQuantity at 2, activations 1 and 2 leave the grenade flying and the third is the
  // last; at 0 the first one is.
  const bool last = currentReboundQuantity > reboundQuantity;
  if (!weapon_kind::Blast(*this, last, last) && last) {
    // Without a blast of its own the grenade still ends after its last rebound.
    Disabled(false);
    Remove();
  }
  PlayExplosionSound();
}

int DubStepGrenade::NextExplosionSoundIndex() {
  // A new shuffle is drawn once all indices are used. Each place swaps with itself or a later one,
  // so every index stays in the list exactly once.
  if (!hasPermutation_ || explosionsCounter >= EXPLOSION_SOUNDS_COUNT) {
    std::iota(randomPermutation.begin(), randomPermutation.end(), 0);
    for (int i = 0; i < EXPLOSION_SOUNDS_COUNT - 1; ++i)
      std::swap(randomPermutation[static_cast<size_t>(i)],
                randomPermutation[static_cast<size_t>(engine::Random::Range(i, EXPLOSION_SOUNDS_COUNT))]);
    hasPermutation_ = true;
    explosionsCounter = 0;
  }
  return randomPermutation[static_cast<size_t>(explosionsCounter++)];
}

void DubStepGrenade::PlayExplosionSound() {
  SoundsManager* sounds = SoundsManager::InstanceIfExist();
  // The search is marked done only when a sounds manager exists, so a blast before that does not
  // use up the one lookup.
  if (!explosionSoundLooked_ && sounds) {
    explosionSoundLooked_ = true;
    for (const auto& category : sounds->AudioCategories) {
      if (!category) continue;
      for (const auto& item : category->AudioItems)
        if (item && !explosionSound && item->Name == "dubstep_grenade_explosion") explosionSound = item;
    }
  }
  const std::shared_ptr<SoundItem> item = explosionSound;
  if (!item || !sounds) return;
  const int index = NextExplosionSoundIndex();
  // The index is already spent here, so an item with fewer sub-items leaves that blast silent.
  if (index >= static_cast<int>(item->subItems.size())) return;
  engine::Vector3 at;
  if (const engine::Transform* listener = SoundsManager::GetCurrentAudioListener())
    at = listener->position() + listener->forward();
  sounds->PlayAudioSubItem(item->subItems[static_cast<size_t>(index)], item, at, nullptr);
}
