#include "combat/WeaponKindParts.h"

#include "audio/AudioManager.h"
#include "combat/WeaponActivation.h"
#include "combat/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "fatalities/ExplodeComponent.h"

namespace weapon_kind {

bool Blast(WeaponGeneral& weapon, bool withDestroy, bool withDisable) {
  auto* explode = weapon.GetComponent<ExplodeComponent>();
  if (!explode) return false;
  explode->Explode(&weapon, weapon.GetLevel(), withDestroy, withDisable);
  return true;
}

WeaponActivation* AddHitActivation(WeaponGeneral& weapon, CollideObjectType collideType) {
  auto* activation = weapon.gameObject()->AddComponent<WeaponActivation>();
  activation->Init(WeaponActivationType::Hit, collideType, &weapon, "OnHitActivation");
  activation->set_IsAutoRemoved(true);
  weapon.AddActivation(activation);
  return activation;
}

void SetVelocity(WeaponGeneral& weapon, engine::Vector3 velocity) {
  weapon.set_Velocity(velocity);
  if (weapon.IsPhysical())
    if (engine::Rigidbody* body = weapon.CachedRigidbody()) body->set_velocity(velocity);
}

float Heading(const WeaponGeneral& weapon) { return weapon.Velocity().x > 0 ? 1.0f : -1.0f; }

void Play(const char* key) {
  if (key && *key) AudioManager::PlayAudioWithKey(key);
}

}  // namespace weapon_kind
