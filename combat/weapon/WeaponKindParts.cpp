/*
 * Carries out the steps that several weapon kinds have in common, as free functions working on a
 * WeaponGeneral passed in. The contact helpers feed the activation lists: one adds a hit
 * activation, another queues them all for removal after an accepted hit. The record builders turn
 * a cast or a trigger entry into the CollisionInfo that fatalities consume, with FinishingCut
 * passing it to the fighter's manager. The weaving helpers are pure geometry up to MoveAlongWave,
 * which writes the result to the transform.
 */
#include "combat/weapon/WeaponKindParts.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "combat/Arena.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponActivation.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/skeleton/BoneFollower.h"
#include "fatalities/ExplodeComponent.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityManager.h"

namespace weapon_kind {

bool Blast(WeaponGeneral& weapon, bool withDestroy, bool withDisable) {
  auto* explode = weapon.GetComponent<ExplodeComponent>();
  if (!explode) return false;
  explode->Explode(&weapon, weapon.GetLevel(), withDestroy, withDisable);
  return true;
}

WeaponActivation* AddHitActivation(WeaponGeneral& weapon, CollideObjectType collideType) {
  // The component is attached first and registered afterwards; AddActivation copes with its scan
  // having already found it.
  auto* activation = weapon.gameObject()->AddComponent<WeaponActivation>();
  activation->Init(WeaponActivationType::Hit, collideType, &weapon, "OnHitActivation");
  activation->set_IsAutoRemoved(true);
  weapon.AddActivation(activation);
  return activation;
}

// The fatality type must be set before the contact is handled, since the handler receives this
// record.
ICollidable* CollidedCancellingTap(WeaponGeneral& weapon, CollisionInfo& hit) {
  if (!weapon.IsActivated()) hit.fatalityActvationType = FatalityActivationType::Collision;
  // The qualified name bypasses virtual dispatch, so a kind's own Collided override can call this
  // helper without re-entering itself.
  ICollidable* collided = weapon.WeaponGeneral::Collided(hit);
  if (!collided) return nullptr;
  for (const engine::Ref<WeaponActivation>& a : weapon.Activations()) {
    if (a && a->Type() == WeaponActivationType::Tap) {
      // Removes the whole list, not just the tap, but only if a tap activation is in it. The
      // entries are queued, so they go at the weapon's next update.
      weapon.RemoveAllActivations();
      break;
    }
  }
  return collided;
}

void SetVelocity(WeaponGeneral& weapon, engine::Vector3 velocity) {
  weapon.set_Velocity(velocity);
  if (weapon.IsPhysical())
    if (engine::Rigidbody* body = weapon.CachedRigidbody()) body->set_velocity(velocity);
}

// A purely vertical or motionless flight counts as leftward, since zero is not above zero.
float Heading(const WeaponGeneral& weapon) { return weapon.Velocity().x > 0 ? 1.0f : -1.0f; }

void Play(const char* key) {
  if (key && *key) AudioManager::PlayAudioWithKey(key);
}

void ShowRandomFace(const std::vector<engine::Ref<engine::GameObject>>& faces) {
  if (faces.empty()) return;
  // The size is passed as the upper end, which relies on the integer Range leaving that end out.
  const auto face = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(faces.size())));
  if (engine::GameObject* shown = faces[face].get()) shown->SetActive(true);
}

// Flying right, (1, 0), atan2 gives 90 degrees and side is 90, so a positive offset moves the
// point up. Flying up, side is 180 and the point moves left.
engine::Vector3 WavePoint(engine::Vector3 carrier, engine::Vector3 velocity, float offset) {
  const float side = engine::Mathf::PI - std::atan2(velocity.x, velocity.y);
  return {carrier.x + offset * std::cos(side), carrier.y + offset * std::sin(side), carrier.z};
}

// The arguments are x then y, which measures from the vertical; negating and adding 90 turns that
// into the usual angle. A move right gives 0, up 90, left 180.
float Facing(engine::Vector3 move) { return -std::atan2(move.x, move.y) * engine::Mathf::Rad2Deg + 90; }

void MoveAlongWave(WeaponGeneral& weapon, engine::Vector3 wavePoint, float facing) {
  engine::Transform* t = weapon.transform();
  t->set_rotation(engine::Quaternion::Euler(0, 0, facing));
  t->set_position(wavePoint);
  // Read back after the world position is set, so that just z is replaced, in the parent's space.
  const engine::Vector3 local = t->localPosition();
  t->set_localPosition({local.x, local.y, 0});
}

CollisionInfo CastRecord(const WeaponGeneral& weapon, engine::Collider* own, engine::Collider* other,
                         engine::Vector3 point, engine::Vector3 direction) {
  CollisionInfo info;
  info.collider = own;
  info.otherCollider = other;
  info.position = point;
  info.direction = direction;
  info.decalType = weapon.decalType;
  info.fatality = weapon.weaponType;
  info.fatalityActvationType = weapon.fatalityActivationType;
  // The ratio is current speed over maximum, so 10 out of 20 gives 0.5; a zero maximum gives 0
  // instead of a division by zero.
  info.speedRatio = weapon.MaxSpeed() > 0 ? weapon.Velocity().magnitude() / weapon.MaxSpeed() : 0;
  return info;
}

CollisionInfo TriggerHitRecord(const WeaponGeneral& weapon, engine::Collider* own, engine::Collider* other) {
  CollisionInfo hit;
  hit.collider = own;
  hit.direction = {0, -1, 0};
  hit.otherCollider = other;
  // With no entered collider the position keeps its default.
  if (other) hit.position = other->transform()->position();
  hit.decalType = weapon.decalType;
  hit.fatality = weapon.weaponType;
  hit.fatalityActvationType = weapon.fatalityActivationType;
  hit.speedRatio = weapon.MaxSpeed() > 0 ? weapon.Velocity().magnitude() / weapon.MaxSpeed() : 0;
  return hit;
}

CollisionInfo TriggerRecord(const WeaponGeneral& weapon, engine::Collider* own, engine::Collider* other) {
  CollisionInfo hit = TriggerHitRecord(weapon, own, other);
  // The follower is looked up on the collider's parent, not the collider itself; without one the
  // bone name stays unset.
  if (const engine::Transform* parent = other ? other->transform()->parent() : nullptr)
    if (const auto* bone = parent->gameObject()->GetComponent<engine::BoneFollower>()) hit.boneName = bone->boneName;
  return hit;
}

bool OpponentInFinishHim(const WeaponGeneral& weapon) {
  const Arena* level = weapon.GetLevel();
  const Character* opponent = level ? level->InactiveArcher() : nullptr;
  return opponent && opponent->IsFinishHim();
}

// A null `blade` matches no collider, so every one changes layer.
void IgnoreFightersExcept(WeaponGeneral& weapon, const engine::Collider* blade, bool enableAll) {
  const int layer = engine::LayerMask::NameToLayer("IgnoreCharacterCollisions");
  for (const engine::Ref<engine::Collider>& ref : weapon.Colliders()) {
    if (engine::Collider* c = ref.get()) {
      if (enableAll) c->set_enabled(true);
      if (c != blade) c->gameObject()->set_layer(layer);
    }
  }
}

// The hit sound plays even when no fatality follows. A running fatality of another kind ignores
// the cut and is not replaced.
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
