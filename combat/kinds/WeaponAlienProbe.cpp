/*
 * A tap takes the probe off gravity and begins a slow-down, during which UpdateWeapon skips the
 * base's update. After that, pauses and rays alternate until maxShotsCount rays are done and
 * gravity returns. The clock currentActionTime is shared by the slow-down, the pauses and the
 * rays, so each change of phase must set it to 0. While a ray is on, both fighters are tested
 * against it on every update.
 */
#include "combat/kinds/WeaponAlienProbe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/Arena.h"
#include "combat/ArenaFloor.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "combat/weapon/BlastKindSupport.h"
#include "engine/physics/Physics.h"

void WeaponAlienProbe::Awake() {
  // Not the base's: the probe keeps its colliders as built and has no grip offset.
  affectedColliders.clear();
  raysScale = 1;
}

void WeaponAlienProbe::Shoot() {
  WeaponGeneral::Shoot();
  transform()->set_rotation(engine::Quaternion::identity());
}

void WeaponAlienProbe::OnTapActivation() {
  engine::Rigidbody* body = CachedRigidbody();
  if (!body) return;
  body->set_useGravity(false);
  const engine::Vector3 v = body->velocity();
  startingVelocity = {v.x, 0, 0};
  // Uses the x part of the flight direction, so steep flight hovers slower: a velocity of (300,
  // 400) with an activatedSpeed of 100 gives 60.
  activatedVelocity = {v.normalized().x * activatedSpeed, 0, 0};
  body->set_velocity({0, 0, 0});
  isPreActivatedDelay = true;
}

void WeaponAlienProbe::UpdateWeapon(float deltaTime) {
  if (isPreActivatedDelay) {
    engine::Rigidbody* body = CachedRigidbody();
    // The blend factor is the elapsed seconds, held to 1: a delay of 0.5 s blends about halfway,
    // and the exact final velocity is set when the delay ends.
    const float t = std::clamp(currentActionTime, 0.0f, 1.0f);
    if (body) body->set_velocity(startingVelocity + (activatedVelocity - startingVelocity) * t);
    currentActionTime += deltaTime;
    if (currentActionTime >= activationDelay) {
      currentActionTime = 0;
      isPreActivatedDelay = false;
      if (body) body->set_velocity(activatedVelocity);
    }
    return;
  }
  WeaponGeneral::UpdateWeapon(deltaTime);
  // After its last ray the probe only falls.
  if (!IsActive() || !isActivated || curShotsCount >= maxShotsCount) return;
  currentActionTime += deltaTime;
  if (isShooting) {
    const engine::Vector3 p = transform()->position();
    const Arena* lvl = GetLevel();
    const ArenaFloor* location = lvl ? lvl->Floor() : nullptr;
    const float floor = location ? location->GetPositionOnFloor(p.x).y : 0;
    // The ray reaches from the probe to the floor below it: at y 300 over a floor at 40 it is 260
    // long. Without a floor, y 0 is used.
    const float length = std::abs(p.y - floor);
    SetRayLength(length);
    if (engine::GameObject* bottom = bottomEffect.get())
      bottom->transform()->set_localPosition({0, -length, 0});
    if (lvl) {
      DamageCharacter(lvl->CharacterFirst(), deltaTime);
      DamageCharacter(lvl->CharacterSecond(), deltaTime);
    }
    if (currentActionTime >= shotDuration) {
      SetShooting(false);
      currentActionTime = 0;
    }
  } else if (currentActionTime >= shotsDelay) {
    SetShooting(true);
    currentActionTime = 0;
    blast_kinds::Shake(GetLevel(), 0.1f, 5);
  }
}

void WeaponAlienProbe::SetRayLength(float length) {
  for (const engine::Ref<engine::GameObject>& ray : {rayBack, rayFront})
    if (engine::GameObject* go = ray.get()) go->transform()->set_localScale({raysScale, length, 1});
}

void WeaponAlienProbe::SetShooting(bool value) {
  // Besides saving work, this keeps a second switch-off from counting the same ray twice.
  if (value == isShooting) return;
  isShooting = value;
  if (value) {
    for (const engine::Ref<engine::GameObject>& fx : {upperEffect, bottomEffect})
      if (engine::GameObject* go = fx.get()) go->SetActive(true);
    blast_kinds::Play("alien_probe_shot");
    return;
  }
  // A y scale of 0 flattens the rays to nothing, so their objects need not be switched off.
  SetRayLength(0);
  for (const engine::Ref<engine::GameObject>& fx : {upperEffect, bottomEffect})
    if (engine::GameObject* go = fx.get()) go->SetActive(false);
  // A ray counts when it ends, not when it starts, so the last one burns its full time before the
  // probe falls.
  ++curShotsCount;
  if (curShotsCount == maxShotsCount) {
    if (engine::Rigidbody* body = CachedRigidbody()) body->set_useGravity(true);
    RemoveAllActivations();
    blast_kinds::Stop(activationFlyingSound, 1);
  }
}

void WeaponAlienProbe::DamageCharacter(CharacterBase* fighter, float deltaTime) {
  if (!fighter) return;
  const engine::Vector3 p = transform()->position();
  const float fx = fighter->transform()->position().x;
  // With the probe at x 500 and an offset of 50, a fighter strictly between 450 and 550 burns.
  if (!(p.x > fx - characterOffset && p.x < fx + characterOffset)) return;
  PeriodicalDamageInfo info;
  info.weaponType = weaponType;
  // Scaled by the update's time, so the total does not depend on the frame rate: 10 per second at
  // 0.02 s is 0.2 an update.
  info.damage = rayDamage * deltaTime;
  info.duration = blueFireDuration;
  info.type = PeriodicalDamageType::AlienProbeFire;
  fighter->ApplyPeriodicalDamage(info);
  // One countdown serves both fighters, and it runs only while a fighter stands in the band.
  curDelayBetweenPeriodicalDamage -= deltaTime;
  if (curDelayBetweenPeriodicalDamage > 0) return;
  const int parts = engine::LayerMask::NameToLayer(CharacterBase::kCharacterPartsLayer);
  // Cast at the fighter's own depth, since the probe's z may differ and the ray would then miss
  // the parts.
  const engine::Ray down({p.x, p.y, fighter->transform()->position().z}, {0, -1, 0});
  bool any = false;
  // Held as Refs and looked up one at a time, because setting a part on fire may change the
  // fighter while the loop runs.
  std::vector<engine::Ref<engine::Collider>> colliders;
  for (engine::Collider* c : fighter->gameObject()->GetComponentsInChildren<engine::Collider>())
    colliders.emplace_back(c);
  for (const engine::Ref<engine::Collider>& ref : colliders) {
    engine::Collider* c = ref.get();
    engine::RaycastHit hit;
    if (!c || c->gameObject()->layer() != parts ||
        !c->Raycast(down, hit, std::numeric_limits<float>::infinity()))
      continue;
    // Parts that already burn count too, so the delay restarts even when nothing new catches fire.
    any = true;
    const bool burning = std::any_of(affectedColliders.begin(), affectedColliders.end(),
                                     [c](const engine::Ref<engine::Collider>& a) { return a.get() == c; });
    if (burning) continue;
    if (CharacterDamageHandler* handler = fighter->DamageHandler()) handler->ApplyPeriodicalDamage(info, c);
    affectedColliders.emplace_back(c);
  }
  // If the ray met no part the countdown stays at or below 0, and the next update looks again.
  if (any) curDelayBetweenPeriodicalDamage = delayBetweenPeriodicalDamage;
}

ICollidable* WeaponAlienProbe::Collided(CollisionInfo& hit) {
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (collided) {
    Disabled(false);
    Remove();
  }
  return collided;
}
