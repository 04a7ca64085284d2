/*
 * A hit on a fighter loads the fuse and keeps the turn action open, the hit activation starts the
 * countdown, and UpdateWeapon raises the fountain when it runs out. One counter, currentTime,
 * serves first as the fuse and then as the quiet time after the fountain.
 */
#include "combat/kinds/Trident.h"

#include "combat/Arena.h"
#include "combat/ArenaFloor.h"
#include "combat/fighter/CharacterBase.h"
#include "combat/weapon/BlastKindSupport.h"
#include "engine/render/ParticleSystem.h"
#include "fatalities/ExplodeComponent.h"

ICollidable* Trident::Collided(CollisionInfo& hit) {
  // Held over the routing: a fighter hit keeps it until the fountain.
  const bool held = fountainAction.IsOpen();
  fountainAction.Open(GetLevel());
  // Both flags have to be set before the base call, which receives this same record.
  hit.isDisableRestore = true;
  hit.isDisableFatality = true;
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (auto* fighter = dynamic_cast<CharacterBase*>(collided)) {
    currentCharacter = fighter;
    if (fighter->IsFinishHim()) {
      currentTime = activationFatalityTimer;
      blast_kinds::Play("trident_fatality_fountain_increase");
    } else {
      currentTime = activationTimer;
    }
  } else if (!held) {
    // Only an action that this call opened is given back; one held since an earlier fighter hit
    // stays open.
    fountainAction.Close();
  }
  return collided;
}

void Trident::OnHitActivation() { isTimerActivate = true; }

void Trident::UpdateWeapon(float deltaTime) {
  WeaponGeneral::UpdateWeapon(deltaTime);
  if (isTimerActivate) {
    currentTime -= deltaTime;
    // The test is strict, so a fuse that lands exactly on 0 burns for one more update.
    if (currentTime < 0) {
      isTimerActivate = false;
      isActivate = true;
      currentTime = timeFountain;
      if (CharacterBase* fighter = currentCharacter.get()) RaiseFountain(*fighter);
      // A fuse lit without a fighter hit raises nothing and holds nothing.
      fountainAction.Close();
    }
  } else if (isActivate) {
    currentTime -= deltaTime;
    if (currentTime < 0) isActivate = false;
  }
}

void Trident::RaiseFountain(CharacterBase& fighter) {
  const engine::Transform* body = fighter.BodyTransform() ? fighter.BodyTransform() : fighter.transform();
  // Copied before anything is disabled or thrown, so the effect and the blast share one starting
  // point.
  const engine::Vector3 p = body->position();
  Disabled(true);
  if (engine::Rigidbody* rb = CachedRigidbody()) Destroy(rb);
  Arena* lvl = GetLevel();
  if (sytemFountain) {
    const ArenaFloor* location = lvl ? lvl->Floor() : nullptr;
    const engine::Vector3 floor = location ? location->GetPositionOnFloor(p.x) : engine::Vector3{p.x, p.y, 0};
    if (engine::GameObject* fountain = engine::Instantiate(sytemFountain)) {
      fountain->transform()->set_position(floor);
      const auto* first = fountain->GetComponentInChildren<engine::ParticleSystem>();
      // The delay is the first particle system's duration; an effect without one is destroyed with
      // no delay.
      Destroy(fountain, first ? first->duration : 0);
    }
  }
  ExplosionInfo info;
  // Starting below the body makes the push point upward: with the body at y 150 and a depth of
  // 100, the blast sits at y 50.
  info.position = {p.x, p.y - fountainDepth, p.z};
  info.force = forceFountain * ExplodeComponent::kForceScale;
  info.minForce = minForceFountain;
  info.radius = radiusFountain;
  info.damage = damageFountain;
  info.weaponType = weaponType;
  fighter.ApplyExlosionForce(info);
  blast_kinds::Play("trident_fountain_start");
  blast_kinds::Shake(lvl, 0.5f, 5);
  blast_kinds::StopLater(this, "trident_fountain_start", 0.5f, 1);
}
