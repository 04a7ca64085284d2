/*
 * Packs a component's blast settings into an ExplosionInfo and passes it to the match.
 * AddExplodeForce is static and works from that info alone, so the push does not need the
 * component or the weapon that caused it.
 */
#include "fatalities/ExplodeComponent.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/Transform.h"

ExplosionInfo ExplodeComponent::MakeExplosionInfo(engine::Vector3 position, WeaponType weaponType) const {
  ExplosionInfo info;
  info.position = position;
  info.force = explodeForce * kForceScale;
  info.minForce = minExplodeForce;
  info.radius = explodeRadius;
  info.damage = explodeDamage;
  info.weaponType = weaponType;
  return info;
}

float ExplodeComponent::AddExplodeForce(engine::Rigidbody& body, const ExplosionInfo& explosion) {
  const engine::Vector3 centre = body.worldCenterOfMass();
  const engine::Vector3 away = centre - explosion.position;
  const float distance = away.magnitude();
  // A radius of 0 (or a broken one) would divide by nothing: treat every body as beyond it.
  const float falloff = explosion.radius > 0 && std::isfinite(explosion.radius)
                            ? (explosion.radius - distance) / explosion.radius
                            : explosion.minForce;
  // With radius 500 and minForce 0.3, a body at 250 gets 0.5, and one at 400 gets 0.2 raised to
  // 0.3. Past the radius the falloff is negative, so minForce applies there too; this function
  // leaves nobody out by distance.
  const float k = std::max(falloff, explosion.minForce);
  body.AddForce(away.normalized() * (k * explosion.force * (body.mass() / 100.0f)), engine::ForceMode::Force);
  return k;
}

void ExplodeComponent::Explode(WeaponGeneral* weapon, Arena* level, bool withDestroy, bool withDisable) {
  if (shakeDuration > 0) {
    if (ArenaCamera* camera = level ? level->Camera() : nullptr) {
      const bool standsStill = level && !level->CameraSettings().isMoving;
      camera->ApplyShakeWithDuration(shakeDuration, shakeAmplitude, standsStill);
    }
  }
  // Without a weapon, the blast goes off at this component's own position.
  const engine::Vector3 at = weapon ? weapon->transform()->position() : transform()->position();
  const ExplosionInfo info = MakeExplosionInfo(at, weapon ? weapon->weaponType : WeaponType::None);
  if (level) level->Explode(info);
  AudioManager::PlayAudioWithKey(explosionSound);
  // Switched off before removal, while the weapon is still in the match.
  if (withDisable && weapon) weapon->Disabled(false);
  if (withDestroy && weapon && level) level->RemoveWeapon(weapon);
}
