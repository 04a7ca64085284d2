// A target of bird hunt: a level object a thrown weapon can hit, crossing the sky on a wavy path
// from one side of the player's fighter to the other. The level makes it, steps it each physics
// step and drops it when it asks to be removed; birds and power-ups build on it.
#pragma once

#include <vector>

#include "combat/LevelObject.h"
#include "combat/weapon/ICollidable.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "fatalities/ExplosionInfo.h"
#include "match/FlyingObjectDamageType.h"

class LevelBirdsHunt;
class WeaponGeneral;

class FlyingObject : public LevelObject, public ICollidable {
 public:
  // --- authored ---
  float edgeWidth = 1800;  // half width of the flight zone around the first fighter's x
  float velocityXMin = 280;
  float velocityXMax = 400;
  float velocityIncreaseByWave = 100;
  float velocityLimit = 1000;
  float spotPositionXMin = 1400;
  float spotPositionXMax = 1600;
  float spotPositionYMin = 500;
  float spotPositionYMax = 1100;
  float amplitudeMin = 40;
  float amplitudeMax = 120;
  float periodMin = 1.5f;
  float periodMax = 3;
  int goldMin = 5;
  int goldMax = 15;
  engine::Ref<engine::Collider> bodyCollider;

  // --- ICollidable ---
  bool OnCollision(const CollisionInfo& hit) override;
  void ApplyDamage(const CollisionInfo& hit) override;
  void ApplyForce(float force, engine::ForceMode mode, const CollisionInfo& hit) override;
  bool IsAffectedInRadius(engine::Vector3 position, float radius) override;
  // The body collider when its bounds (or its position) come within the radius, in x and y.
  std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3 position, float radius) override;

  // Draws the path and the start for this level; called once, right after creation.
  virtual void Init(LevelBirdsHunt* owner);
  virtual void Disabled();
  virtual void UpdateObject(float deltaTime);
  // Asks the level to drop it after the step, and destroys the object.
  virtual void Remove();
  // A blast reached it: fire damage, pushed upward.
  virtual void ApplyExlosionForce(const ExplosionInfo& info);
  // It was hit; the base does nothing.
  virtual void DamageApplied(FlyingObjectDamageType type, engine::Vector2 direction);

  bool IsFlipped() const { return isFlipped; }
  // Turns it about the vertical axis: 180 degrees when flying to the right.
  void set_IsFlipped(bool value);
  float VelocityX() const { return currentVelocityX; }
  void set_VelocityX(float value) { currentVelocityX = value; }
  float SpeedMultiplier() const { return speedMultiplier; }
  void set_SpeedMultiplier(float value) { speedMultiplier = value; }
  bool IsFlying() const { return isFlying; }
  void set_IsFlying(bool value) { isFlying = value; }
  LevelBirdsHunt* Level() const { return level.get(); }
  engine::Transform* CachedTransform() const { return transform(); }
  engine::Vector3 StartPosition() const { return startPosition; }
  float CurrentPeriod() const { return currentPeriod; }
  float CurrentAmplitude() const { return currentAmplitude; }
  int CurrentGold() const { return currentGold; }

  void OnTriggerEnter(engine::Collider* other) override;

 protected:
  // The flight: along the wave (kept in the band) and sideways; over the edge it goes.
  void FlyStep(float deltaTime);
  // A new period (at least 0.1 s) and wave height.
  void DrawWave();
  // The first fighter's world x, around which the targets fly.
  float CentreX() const;
  // The weapon among the ICollidables of the collider's object and its parents, if any.
  static WeaponGeneral* WeaponOf(const engine::Collider* other);
  // Called when a weapon's collider entered the body trigger.
  virtual void WeaponEntered(WeaponGeneral& weapon, engine::Collider& other);

  float currentPeriod = 1;
  float currentAmplitude = 0;
  float flyTime = 0;
  int currentGold = 0;
  engine::Vector3 startPosition;
  engine::Ref<LevelBirdsHunt> level;
  float speedMultiplier = 1;
  bool isFlying = false;
  bool isFlipped = false;
  float currentVelocityX = 0;
  std::vector<engine::Ref<engine::Collider>> affectedObjects;
};
