// Small pieces the weapon kinds share: the blast of the weapon's own explosion component, a hit
// activation added while it flies, a new flight velocity and the lookups of the two fighters.
#pragma once

#include "combat/CollideObjectType.h"
#include "engine/core/Math.h"

class Character;
class ExplodeComponent;
class WeaponActivation;
class WeaponGeneral;

namespace weapon_kind {

// Sets the weapon's blast off through its own explosion component; false (and nothing happens)
// when it has none.
bool Blast(WeaponGeneral& weapon, bool withDestroy, bool withDisable);

// A hit activation of that collide type that invokes the weapon's "OnHitActivation" once.
WeaponActivation* AddHitActivation(WeaponGeneral& weapon, CollideObjectType collideType);

// The flight's velocity, and the rigid body's for a physical weapon.
void SetVelocity(WeaponGeneral& weapon, engine::Vector3 velocity);

// +1 while the weapon moves right, else -1.
float Heading(const WeaponGeneral& weapon);

// Plays a sound by key; nothing for the empty key.
void Play(const char* key);

}  // namespace weapon_kind
