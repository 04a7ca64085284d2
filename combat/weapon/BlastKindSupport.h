// Small pieces the exploding, emitting, sticking and hovering weapon kinds share: what a hit object
// is, the weapon's blast and damage over time, the camera's shake, sounds by key and a spinning mesh.
#pragma once

#include <string>

#include "engine/core/Object.h"

class ArenaCamera;
class ICollidable;
class Arena;
class WeaponGeneral;
namespace engine {
class GameObject;
}

namespace blast_kinds {

// Some hit object on the object or one of its parents is a piece of the ground.
bool IsGroundObject(const engine::GameObject* object);
bool IsGround(const ICollidable* collided);
bool IsFighter(const ICollidable* collided);
// A flying target of bird hunt (a match object tagged as a bird).
bool IsBird(const ICollidable* collided);
bool IsFighterOrBird(const ICollidable* collided);

// The weapon's blast through its explosion component; none without one. Returns whether it blew.
bool Blast(WeaponGeneral& weapon, bool withDestroy = true, bool withDisable = true);

// The match's camera, else the game manager's.
ArenaCamera* GameCamera(const Arena* level);
// A shake that does not settle back afterwards.
void Shake(const Arena* level, float duration, float amplitude);

// Nothing for an empty key.
void Play(const std::string& key);
void Stop(const std::string& key, float fade);
// Stops the sound `delay` seconds of game time later, while `owner` still exists.
void StopLater(engine::Object* owner, const std::string& key, float fade, float delay);

// A mesh that spins about its own x while the weapon flies: the angle it starts from is the x
// component of its stored local rotation, taken as degrees.
float SpinStart(const engine::Ref<engine::GameObject>& mesh);
// The mesh's local rotation becomes (angle, y, z) in degrees, with y and z the components of its
// current local rotation.
void SpinMesh(const engine::Ref<engine::GameObject>& mesh, float angle);
// The spin's speed, degrees per second.
inline constexpr float kSpinSpeed = 1000;

// The weapon's own damage over time, from where it is, to the fighters in its reach.
void ApplyWeaponPeriodicalDamage(WeaponGeneral& weapon);
}  // namespace blast_kinds
