// The computer's rules for firing a weapon's special by itself. A rule is armed or not once per
// shot at launch (by chance and by the shot's type), computes when to fire from the shot and the
// enemy's position, and fires at most once. The base never asks to fire.
#pragma once

#include "combat/fighter/ShootType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Arena;
class WeaponGeneral;

class AutoActivation : public engine::Behaviour {
 public:
  // Probability that the rule is armed for a shot.
  float activatePossibility = 0.5f;
  // The rule arms only for shots of this type; None arms for every type.
  ShootType activateShootType = ShootType::None;
  // Armed for the current shot.
  bool isActivationEnabled = false;

  // Arms or disarms the rule for a shot of that type; returns whether it is armed.
  virtual bool AutoActivationEnabled(ShootType shootType);
  virtual void CalculateActivationTime(WeaponGeneral& weapon, Arena* level, engine::Vector3 startPosition,
                                       engine::Vector3 enemyPosition);
  virtual bool IsNeedActivate(engine::Vector3 position, engine::Vector3 enemyPosition, float deltaTime);
};

// Fires a while after the peak of the trajectory.
class PeakAutoActivation : public AutoActivation {
 public:
  float minTimeAfterPeak = 0.3f;
  float maxTimeAfterPeak = 0.5f;
  float activationTime = 0;

  void CalculateActivationTime(WeaponGeneral& weapon, Arena* level, engine::Vector3 startPosition,
                               engine::Vector3 enemyPosition) override;
  bool IsNeedActivate(engine::Vector3 position, engine::Vector3 enemyPosition, float deltaTime) override;
};

// Fires once the weapon is within a radius of the enemy.
class RadialAutoActivation : public AutoActivation {
 public:
  float maxRadius = 500;
  float minRadius = 300;
  float activationRadius = 0;

  void CalculateActivationTime(WeaponGeneral& weapon, Arena* level, engine::Vector3 startPosition,
                               engine::Vector3 enemyPosition) override;
  bool IsNeedActivate(engine::Vector3 position, engine::Vector3 enemyPosition, float deltaTime) override;
};

// Fires once the weapon has crossed a vertical line near the enemy.
class HorizontalAutoActivation : public AutoActivation {
 public:
  float activationWidth = 400;
  engine::Vector3 startPosition;
  float activationPositionX = 0;

  void CalculateActivationTime(WeaponGeneral& weapon, Arena* level, engine::Vector3 start,
                               engine::Vector3 enemyPosition) override;
  bool IsNeedActivate(engine::Vector3 position, engine::Vector3 enemyPosition, float deltaTime) override;
};

// Fires once the weapon is near the enemy in x and has come down below a height above it.
class VerticalAutoActivation : public AutoActivation {
 public:
  float activationDistance = 400;
  float activationHeight = 300;
  float activationHeightOffset = 0;
  float activationPositionY = 0;

  void CalculateActivationTime(WeaponGeneral& weapon, Arena* level, engine::Vector3 startPosition,
                               engine::Vector3 enemyPosition) override;
  bool IsNeedActivate(engine::Vector3 position, engine::Vector3 enemyPosition, float deltaTime) override;
};
