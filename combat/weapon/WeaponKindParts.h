// Small pieces the weapon kinds share: the blast of the weapon's own explosion component, a hit
// activation added while it flies, a new flight velocity and the lookups of the two fighters.
#pragma once

#include <vector>

#include "combat/weapon/CollideObjectType.h"
#include "combat/weapon/CollisionInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class CharacterBase;
class Character;
class ICollidable;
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

// The weapon's contact, for kinds whose hit before the tap cancels the special: the hit counts as
// a plain collision for fatalities until an activation has fired, and once something accepted it
// every activation goes. None when nothing accepted the hit.
ICollidable* CollidedCancellingTap(WeaponGeneral& weapon, CollisionInfo& hit);

// +1 while the weapon moves right, else -1.
float Heading(const WeaponGeneral& weapon);

// Plays a sound by key; nothing for the empty key.
void Play(const char* key);

// Shows one of the faces, picked at random.
void ShowRandomFace(const std::vector<engine::Ref<engine::GameObject>>& faces);

// --- the kinds that weave along their path ---

// The point `offset` to the side of the carrier point: the flight's direction turned a quarter
// anticlockwise. z is the carrier's.
engine::Vector3 WavePoint(engine::Vector3 carrier, engine::Vector3 velocity, float offset);
// Degrees about z a weaving weapon faces for its move.
float Facing(engine::Vector3 move);
// Moves the weaving weapon to its wave point, facing its move, in the duel's plane.
void MoveAlongWave(WeaponGeneral& weapon, engine::Vector3 wavePoint, float facing);
// The hit record of a weaving weapon's cast: its first collider on the collider hit.
CollisionInfo CastRecord(const WeaponGeneral& weapon, engine::Collider* own, engine::Collider* other,
                         engine::Vector3 point, engine::Vector3 direction);

// --- the cutting kinds ---

// The hit record of the weapon's collider `own` entering `other`, as a trigger reports it: a blow
// downwards at the entered collider's place, with the weapon's decal, fatality and speed.
CollisionInfo TriggerHitRecord(const WeaponGeneral& weapon, engine::Collider* own, engine::Collider* other);
// TriggerHitRecord on the bone the entered collider follows: where a blade cuts.
CollisionInfo TriggerRecord(const WeaponGeneral& weapon, engine::Collider* own, engine::Collider* other);

// Whether the match's inactive fighter is in the finish-him state: the cutting kinds then fly
// with their blades as triggers that pass through it.
bool OpponentInFinishHim(const WeaponGeneral& weapon);

// Moves every collider of the weapon but `blade` to the layer that meets no fighter; with
// `enableAll` every collider is switched on as well.
void IgnoreFightersExcept(WeaponGeneral& weapon, const engine::Collider* blade, bool enableAll);

// The finishing cut on a fighter in finish-him: a running limb-breaking fatality tears the part
// off; without a running fatality the weapon's fatality starts.
void FinishingCut(const WeaponGeneral& weapon, CharacterBase& fighter, const CollisionInfo& record);

}  // namespace weapon_kind
