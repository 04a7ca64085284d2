/*
 * Puts a fatality's particle effects and flying gore pieces into the scene. The per-kind Emit
 * methods hand their own list to the shared Emit, which picks the entry by body build and places
 * the copy in world space. The brain and guts effects also shake the match camera, reached through
 * the arena field, so that field has to be set before them if the shake is wanted. Gore pieces
 * take a separate path through EmitObject, which needs no body build and gives the copy a
 * velocity.
 */
#include "fatalities/FatalityEffect.h"

#include "combat/Arena.h"
#include "combat/ArenaCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace {
// A missing arena or camera only drops the shake; the callers go on to emit their effect.
void Jolt(const Arena* arena) {
  if (ArenaCamera* camera = arena ? arena->Camera() : nullptr) camera->ApplyShakeWithDuration(0.1f, 5, false);
}
}  // namespace

// The first entry for the build decides. If that entry has no template the search ends with null,
// even when a later entry for the same build has one.
engine::GameObject* FatalityEffect::Emit(const Effects& list, CharacterType build, engine::Transform* parent,
                                         engine::Vector3 position, engine::Vector3 euler) {
  for (const FatalityParticleSystemInfo& entry : list) {
    if (entry.characterType != build) continue;
    if (!entry.systemTemplate) return nullptr;
    engine::GameObject* made = engine::Instantiate(entry.systemTemplate, parent);
    if (!made) return nullptr;
    // Rotation and position are set after the copy is parented and in world terms, so the parent's
    // own offset does not shift the effect, though the effect moves with the parent afterwards.
    made->transform()->set_eulerAngles(euler);
    made->transform()->set_position(position);
    return made;
  }
  return nullptr;
}

engine::GameObject* FatalityEffect::EmitExplodeEffect(CharacterType build, engine::Transform* parent,
                                                      engine::Vector3 position, engine::Vector3 euler) {
  return Emit(explodeEffects, build, parent, position, euler);
}
engine::GameObject* FatalityEffect::EmitBloodEffect(CharacterType build, engine::Transform* parent,
                                                    engine::Vector3 position, engine::Vector3 euler) {
  return Emit(bloodEffects, build, parent, position, euler);
}
engine::GameObject* FatalityEffect::EmitAcidEffect(CharacterType build, engine::Transform* parent,
                                                   engine::Vector3 position, engine::Vector3 euler) {
  return Emit(acidEffects, build, parent, position, euler);
}
engine::GameObject* FatalityEffect::EmitShockEffect(CharacterType build, engine::Transform* parent,
                                                    engine::Vector3 position, engine::Vector3 euler) {
  return Emit(shockEffects, build, parent, position, euler);
}
engine::GameObject* FatalityEffect::EmitFireEffect(CharacterType build, engine::Transform* parent,
                                                   engine::Vector3 position, engine::Vector3 euler) {
  return Emit(fireEffects, build, parent, position, euler);
}
engine::GameObject* FatalityEffect::EmitFreezeEffect(CharacterType build, engine::Transform* parent,
                                                     engine::Vector3 position, engine::Vector3 euler) {
  return Emit(freezeEffects, build, parent, position, euler);
}
// The jolt comes before the lookup, so the camera shakes even when the build has no brain entry
// and null is returned.
engine::GameObject* FatalityEffect::EmitBrainEffect(CharacterType build, engine::Transform* parent,
                                                    engine::Vector3 position, engine::Vector3 euler) {
  Jolt(arena.get());
  return Emit(brainEffects, build, parent, position, euler);
}
engine::GameObject* FatalityEffect::EmitGutsEffect(CharacterType build, engine::Transform* parent,
                                                   engine::Vector3 position, engine::Vector3 euler) {
  Jolt(arena.get());
  return Emit(gutsEffects, build, parent, position, euler);
}
engine::GameObject* FatalityEffect::EmitTestEffect(CharacterType build, engine::Transform* parent,
                                                   engine::Vector3 position, engine::Vector3 euler) {
  return Emit(testEffects, build, parent, position, euler);
}

// Brain and guts each ask for their own jolt, so one call here asks the camera for two shakes.
void FatalityEffect::EmitEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                engine::Vector3 euler) {
  EmitExplodeEffect(build, parent, position, euler);
  EmitBloodEffect(build, parent, position, euler);
  EmitAcidEffect(build, parent, position, euler);
  EmitShockEffect(build, parent, position, euler);
  EmitFireEffect(build, parent, position, euler);
  EmitBrainEffect(build, parent, position, euler);
  EmitGutsEffect(build, parent, position, euler);
  EmitTestEffect(build, parent, position, euler);
}

// The direction is not normalised, so its length scales the speed: a draw of 3 along (0, 1, 0)
// gives velocity (0, 3, 0), along (0, 2, 0) it gives (0, 6, 0).
void FatalityEffect::EmitBrain(engine::Transform* parent, engine::Vector3 position, engine::Vector3 direction) {
  EmitObject(brainTemplate, parent, position, direction * engine::Random::Range(minForceBrain, maxForceBrain));
  for (int eye = 0; eye < 2; ++eye)
    EmitObject(eyeTemplate, parent, position, direction * engine::Random::Range(minForceEye, maxForceEye));
}

void FatalityEffect::EmitGuts(engine::Transform* parent, engine::Vector3 position, engine::Vector3 direction) {
  EmitObject(gutsTemplate, parent, position, direction * engine::Random::Range(minForceGuts, maxForceGuts));
}

engine::GameObject* FatalityEffect::EmitObject(const engine::TemplateRef& piece, engine::Transform* parent,
                                               engine::Vector3 position, engine::Vector3 velocity) {
  if (!piece) return nullptr;
  engine::GameObject* made = engine::Instantiate(piece, parent);
  if (!made) return nullptr;
  made->transform()->set_position(position);
  // A piece without a Rigidbody on its root is still placed and returned, but gets no velocity or
  // spin from here.
  if (auto* body = made->GetComponent<engine::Rigidbody>()) {
    body->set_velocity(velocity);
    body->set_angularVelocity(angularVelosityParts);
  }
  return made;
}
