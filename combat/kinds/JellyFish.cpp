/*
 * Sticking in a body starts the periodic damage and sets isActivated, from which UpdateWeapon
 * counts the time until Burst. Burst and EmitObjects are the two ways out, and both disable the
 * weapon before removing it.
 */
#include "combat/kinds/JellyFish.h"

#include "combat/Arena.h"
#include "combat/TurnAction.h"
#include "combat/weapon/BlastKindSupport.h"
#include "combat/weapon/Emission.h"

ICollidable* JellyFish::Collided(CollisionInfo& hit) {
  // Set before the base call, which takes this same record.
  hit.isDontApplyRagdoll = true;
  ICollidable* collided = WeaponGeneral::Collided(hit);
  if (!collided) return collided;
  RemoveAllActivations();
  if (blast_kinds::IsGround(collided)) {
    if (isExplodeByHit) {
      Burst();
    } else {
      blast_kinds::Play(destroySound);
    }
  }
  return collided;
}

void JellyFish::DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) {
  // Anything but a body: it does not stick.
  if (!blast_kinds::IsFighterOrBird(collided)) return;
  // The turn action stays open until the damage has been started and isActivated is set.
  TurnAction starting;
  starting.Open(GetLevel());
  WeaponGeneral::DriveInto(collided, hit, depth);
  blast_kinds::ApplyWeaponPeriodicalDamage(*this);
  isActivated = true;
  starting.Close();
  blast_kinds::Play("jellyfish_shock");
}

void JellyFish::UpdateWeapon(float deltaTime) {
  WeaponGeneral::UpdateWeapon(deltaTime);
  if (!isActivated || burst) return;
  jellyLifeTime += deltaTime;
  // With a duration of 3 the burst comes on the first step at which the counted time reaches 3
  // seconds.
  if (jellyLifeTime >= periodicalDamageInfo.duration) Burst();
}

void JellyFish::Burst() {
  if (burst) return;
  // Set before the effects, so a second call, from a ground hit or a later update, does nothing.
  burst = true;
  if (Emission* emission = CachedEmission()) {
    const Arena* lvl = GetLevel();
    emission->EmitOnExplosion(lvl ? lvl->fxsTransform.get() : nullptr, Position(), {0, 0});
  }
  Disabled(false);
  Remove();
  blast_kinds::Play(destroySound);
}

void JellyFish::EmitObjects() {
  if (Emission* emission = CachedEmission())
    emission->EmitObjects(GetLevel(), Position(), 90, reflectionSpeed);
  Disabled(false);
  Remove();
}
