// A fighter's idle effects, in matches and in the menu: a glow behind it and an effect in its hand.
#pragma once

#include <string_view>

#include "combat/weapon/EmitType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

class EmissionCharacter : public engine::Behaviour {
 public:
  enum class idleEffectPositionType : int {
    Background = 0,
    RightArm = 1,
    LeftArm = 2,
  };
  static constexpr std::string_view kHandPath = "arm_l/forearm_l/hand_l";

  engine::TemplateRef backgroundIdleEffectTemplate;
  engine::TemplateRef rightArmEffectTemplate;

  // The effect for that placement and moment, at the template's own offset; none for the right
  // arm, without a template, or when the template is meant for another moment.
  engine::GameObject* StartIdleEffect(engine::Transform* parent, engine::Vector3 position,
                                      engine::Vector2 velocity, EmitType emitType,
                                      idleEffectPositionType placement);
  // Under the bone found by the slash-separated path below the body: the fighter's body when the
  // parent carries one, else the parent itself (the menu's presentation).
  static void AddObjectToPartOfBody(engine::GameObject* object, engine::Transform* parent,
                                    engine::Vector3 position, engine::Vector2 velocity,
                                    std::string_view path);
};
