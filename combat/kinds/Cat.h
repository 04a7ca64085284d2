// The cat: when it sticks in the ground it vanishes in a puff, and is gone half a second later.
#pragma once

#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

class Cat : public WeaponGeneral {
 public:
  static constexpr float kVanishDelay = 0.5f;

  engine::TemplateRef catDeathEffect;

  void DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) override;
  void OnDestroy() override;

  engine::GameObject* DeathEffect() const { return deathEffect.get(); }

 private:
  engine::Routine Vanish();

  engine::Ref<engine::GameObject> deathEffect;
};
