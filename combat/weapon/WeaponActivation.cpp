/*
 * Matches requests against one trigger and invokes the bound operation. Taps are judged by the
 * request's type and hits by the collided object, both in IsActivationEnabled; timers ignore
 * requests and count in UpdateActivation, which calls Fire itself.
 */
#include "combat/weapon/WeaponActivation.h"

#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/ArenaGround.h"
#include "combat/fighter/Character.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"

void WeaponActivation::Init(WeaponActivationType activationType, CollideObjectType collide,
                            engine::Behaviour* target, std::string method) {
  type = activationType;
  collideType = collide;
  targetScript = target;
  activateMethod = std::move(method);
}

bool WeaponActivation::IsActivationEnabled(WeaponActivationType requestType, ICollidable* collided) {
  switch (type) {
    case WeaponActivationType::Tap: {
      if (requestType != WeaponActivationType::Tap) return false;
      // Asking has a side effect: an accepted tap shakes the camera. A disabled component or a
      // missing camera skips the shake, but the tap is still accepted.
      if (isActiveAndEnabled()) {
        const WeaponGeneral* weapon = GetComponentInParent<WeaponGeneral>();
        const Arena* level = weapon ? weapon->GetLevel() : nullptr;
        if (ArenaCamera* camera = level ? level->Camera() : nullptr)
          camera->ApplyShakeWithDuration(kTapShakeDuration, kTapShakeAmplitude, false);
      }
      return true;
    }
    case WeaponActivationType::Hit:
      // Contacts request with None: a hit activation looks only at what was hit.
      if (!collided) return false;
      switch (collideType) {
        case CollideObjectType::Character:
          // Tests for Character itself, so a CharacterBase of another kind does not trigger it.
          return dynamic_cast<Character*>(collided) != nullptr;
        case CollideObjectType::Ground:
          return dynamic_cast<ArenaGround*>(collided) != nullptr;
        case CollideObjectType::All:
          return true;
        case CollideObjectType::None:
          return false;
      }
      return false;
    case WeaponActivationType::Timer:
    case WeaponActivationType::None:
      // Timers fire only by counting.
      return false;
  }
  return false;
}

void WeaponActivation::UpdateActivation(float deltaTime, WeaponGeneral& weapon,
                                        WeaponActivationType requestType, ICollidable* collided) {
  if (type != WeaponActivationType::Timer) return;
  time += deltaTime;
  // With an activationTime of 1 and steps of 0.4 s, it is due in the third step, at 1.2. The
  // default of -1 is due in the first step.
  if (activationTime <= time) Fire(weapon, requestType, collided);
}

void WeaponActivation::Fire(WeaponGeneral& weapon, WeaponActivationType /*requestType*/,
                            ICollidable* /*collided*/) {
  if (!activateMethod.empty()) {
    // A target that is gone skips the call, but an auto-removed activation still leaves the weapon
    // below.
    if (engine::Behaviour* target = targetScript.get()) target->Invoke(activateMethod, 0);
  }
  if (isAutoRemoved) weapon.RemoveActivation(this);
}
