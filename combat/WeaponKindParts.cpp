/*
 * Stateless helpers that read or change the weapon passed in. Some start effects (a blast, a
 * sound, a face), while TriggerRecord builds the hit data that FinishingCut hands to the fighter's
 * fatalities. Absent components, levels and opponents mostly end a helper early.
 */
#include "combat/WeaponKindParts.h"

#include "audio/AudioManager.h"
#include "combat/Character.h"
#include "combat/WeaponActivation.h"
#include "combat/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/skeleton/BoneFollower.h"
#include "fatalities/ExplodeComponent.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityManager.h"
#include "match/Level.h"

namespace weapon_kind {

bool Blast(WeaponGeneral& weapon, bool withDestroy, bool withDisable) {
  auto* explode = weapon.GetComponent<ExplodeComponent>();
  if (!explode) return false;
  explode->Explode(&weapon, weapon.GetLevel(), withDestroy, withDisable);
  return true;
}

WeaponActivation* AddHitActivation(WeaponGeneral& weapon, CollideObjectType collideType) {
  auto* activation = weapon.gameObject()->AddComponent<WeaponActivation>();
  // The weapon is called back by method name, so the string must match the name it answers to.
  activation->Init(WeaponActivationType::Hit, collideType, &weapon, "OnHitActivation");
  activation->set_IsAutoRemoved(true);
  weapon.AddActivation(activation);
  return activation;
}

void SetVelocity(WeaponGeneral& weapon, engine::Vector3 velocity) {
  // The weapon's own velocity is set in every case; the body's only when the weapon is physical
  // and has one.
  weapon.set_Velocity(velocity);
  if (weapon.IsPhysical())
    if (engine::Rigidbody* body = weapon.CachedRigidbody()) body->set_velocity(velocity);
}

// Exactly zero horizontal speed, as in a vertical flight, counts as left and gives -1.
float Heading(const WeaponGeneral& weapon) { return weapon.Velocity().x > 0 ? 1.0f : -1.0f; }

void Play(const char* key) {
  if (key && *key) AudioManager::PlayAudioWithKey(key);
}

void ShowRandomFace(const std::vector<engine::Ref<engine::GameObject>>& faces) {
  // An empty list has no index to draw, so it must return before the draw.
  if (faces.empty()) return;
  const auto face = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(faces.size())));
  if (engine::GameObject* shown = faces[face].get()) shown->SetActive(true);
}

// Fills a hit record from two colliders alone: the direction is fixed straight down and the
// position is the other collider's origin, not a contact point.
CollisionInfo TriggerRecord(const WeaponGeneral& weapon, engine::Collider* own, engine::Collider* other) {
  CollisionInfo hit;
  hit.collider = own;
  hit.direction = {0, -1, 0};
  hit.otherCollider = other;
  if (other) {
    hit.position = other->transform()->position();
    // The bone is looked up on the collider's parent; without a BoneFollower there the name keeps
    // its default.
    if (const engine::Transform* parent = other->transform()->parent())
      if (const auto* bone = parent->gameObject()->GetComponent<engine::BoneFollower>()) hit.boneName = bone->boneName;
  }
  hit.decalType = weapon.decalType;
  hit.fatality = weapon.weaponType;
  hit.fatalityActvationType = weapon.fatalityActivationType;
  // Half the top speed gives 0.5. A top speed of zero gives 0 instead of a division by zero.
  hit.speedRatio = weapon.MaxSpeed() > 0 ? weapon.Velocity().magnitude() / weapon.MaxSpeed() : 0;
  return hit;
}

bool OpponentInFinishHim(const WeaponGeneral& weapon) {
  const Level* level = weapon.GetLevel();
  const Character* opponent = level ? level->InactiveArcher() : nullptr;
  return opponent && opponent->IsFinishHim();
}

// The sound plays even when the fighter has no fatality manager. With no fatality running the
// record starts one; with one running it never starts a second.
void FinishingCut(const WeaponGeneral& weapon, CharacterBase& fighter, const CollisionInfo& record) {
  Play(weapon.characterHitSound.c_str());
  FatalityManager* fatalities = fighter.fatalityManager.get();
  if (!fatalities) return;
  if (FatalityBase* running = fatalities->ActiveFatality()) {
    // Only a limb-breaking death takes further cuts.
    if (auto* breaking = dynamic_cast<FatalityBreak*>(running)) breaking->BreakPart(record);
    return;
  }
  fatalities->StartFatality(record);
}

}  // namespace weapon_kind
