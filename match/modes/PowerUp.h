// The bonus target of bird hunt: a hit pays coins (Gold) or adds time (Time) at once; during the
// bird tutorial it gives nothing.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "match/modes/FlyingObject.h"
#include "match/modes/PowerUpType.h"

class PowerUp : public FlyingObject {
 public:
  // --- authored ---
  float timeAddMin = 3;
  float timeAddMax = 5;
  engine::Ref<engine::GameObject> spriteCoin;
  engine::Ref<engine::GameObject> spriteTime;
  engine::TemplateRef particleTemplate;
  engine::TemplateRef destroyTimeEffectTemplate;
  engine::TemplateRef destroyGoldEffectTemplate;
  float effectLifetime = 1;  // seconds an effect made by the power-up lives

  bool OnCollision(const CollisionInfo& hit) override;
  void ApplyDamage(const CollisionInfo& hit) override;
  void Init(LevelBirdsHunt* owner) override;
  void UpdateObject(float deltaTime) override;
  void DamageApplied(FlyingObjectDamageType type, engine::Vector2 direction) override;

  // A weapon touched it (also weapons that sweep over targets without a contact).
  void Hit();
  PowerUpType TypePowerUp() const { return typePowerUp; }
  // Shows the look of the type.
  void set_TypePowerUp(PowerUpType type);
  float CurrentTimeAdd() const { return currentTimeAdd; }

 protected:
  void WeaponEntered(WeaponGeneral& weapon, engine::Collider& other) override;

 private:
  void Effect(const engine::TemplateRef& tmpl);

  float currentTimeAdd = 0;
  PowerUpType typePowerUp = PowerUpType::Gold;
  bool isRemoved = false;
};
