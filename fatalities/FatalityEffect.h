// The effects a fatality shows, chosen per body build: explosions, blood, acid, shock, fire, ice,
// brain and guts, and the gore pieces that fly off (a brain, two eyes, guts).
#pragma once

#include <vector>

#include "combat/fighter/CharacterEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Arena;

struct FatalityParticleSystemInfo {
  CharacterType characterType = CharacterType::None;
  engine::TemplateRef systemTemplate;
};

class FatalityEffect : public engine::Behaviour {
 public:
  using Effects = std::vector<FatalityParticleSystemInfo>;
  Effects explodeEffects;
  Effects bloodEffects;
  Effects acidEffects;
  Effects shockEffects;
  Effects fireEffects;
  Effects freezeEffects;
  Effects brainEffects;
  Effects gutsEffects;
  Effects testEffects;
  engine::TemplateRef gutsTemplate;
  engine::TemplateRef brainTemplate;
  engine::TemplateRef eyeTemplate;
  float minForceGuts = 0;
  float maxForceGuts = 0;
  float minForceBrain = 0;
  float maxForceBrain = 0;
  float minForceEye = 0;
  float maxForceEye = 0;
  engine::Vector3 angularVelosityParts;
  // The match whose camera the brain and guts jolt; set by the fatality that uses the effects.
  engine::Ref<Arena> arena;

  // Each places the first entry of its list for the body build under the parent, at the world
  // position and world euler angles given; null when the build has no entry or it has no template.
  engine::GameObject* EmitExplodeEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                        engine::Vector3 euler);
  engine::GameObject* EmitBloodEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                      engine::Vector3 euler);
  engine::GameObject* EmitAcidEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                     engine::Vector3 euler);
  engine::GameObject* EmitShockEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                      engine::Vector3 euler);
  engine::GameObject* EmitFireEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                     engine::Vector3 euler);
  engine::GameObject* EmitFreezeEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                       engine::Vector3 euler);
  // Brain and guts also give the game camera a short jolt.
  engine::GameObject* EmitBrainEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                      engine::Vector3 euler);
  engine::GameObject* EmitGutsEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                     engine::Vector3 euler);
  engine::GameObject* EmitTestEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position,
                                     engine::Vector3 euler);
  // Every list but the ice, in the order above.
  void EmitEffect(CharacterType build, engine::Transform* parent, engine::Vector3 position, engine::Vector3 euler);

  // A brain, then two eyes, along the direction, each at its own random speed from its range.
  void EmitBrain(engine::Transform* parent, engine::Vector3 position, engine::Vector3 direction);
  void EmitGuts(engine::Transform* parent, engine::Vector3 position, engine::Vector3 direction);
  // A gore piece flying at the velocity and spinning at angularVelosityParts; null without template.
  engine::GameObject* EmitObject(const engine::TemplateRef& piece, engine::Transform* parent,
                                 engine::Vector3 position, engine::Vector3 velocity);

 private:
  static engine::GameObject* Emit(const Effects& list, CharacterType build, engine::Transform* parent,
                                  engine::Vector3 position, engine::Vector3 euler);
};
