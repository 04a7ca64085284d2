// The fruit of apple shoot, balanced on the apple boy's head by a hinge joint. A weapon that enters
// its trigger (or a blast that reaches it) smashes it once: a point, coins, and the player moves.
#pragma once

#include <vector>

#include "combat/LevelObject.h"
#include "combat/weapon/ICollidable.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

class LevelAppleShoot;

class Apple : public LevelObject, public ICollidable {
 public:
  // --- authored ---
  engine::TemplateRef appleDestroyEffectTemplate;
  float effectLifetime = 1;  // seconds the smash effect lives
  float forceCoeficent = 200;
  float forceDivider = 50;
  int coinsMin = 5;
  int coinsMax = 15;
  engine::Ref<engine::Collider> appleDestroyCollider;
  engine::Ref<engine::HingeJoint> joint;
  engine::Ref<engine::Rigidbody> body;

  void Init(LevelAppleShoot* owner) { level = owner; }
  // On the head: set there and the joint still holds it.
  bool OnHead() const { return onHead && joint.get() != nullptr; }
  bool IsDestroyed() const { return isDestroyed; }
  // Hangs it on the body, anchors found from the current places.
  void AttachedToBody(engine::Rigidbody* rigidBody);
  // Off the head: pushed along +x and spun.
  void DestroyJoint();
  // Smashed, once: the tutorial ends, a point, coins, the effect and the sound; the fruit goes.
  void ApplyDamage();

  // --- ICollidable ---
  // A weapon's hit smashes it; the hit itself is not taken.
  bool OnCollision(const CollisionInfo& hit) override;
  void ApplyDamage(const CollisionInfo& hit) override;
  void ApplyForce(float force, engine::ForceMode mode, const CollisionInfo& hit) override;
  // True (and smashed) when one of its colliders comes within the radius.
  bool IsAffectedInRadius(engine::Vector3 position, float radius) override;
  std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3 position, float radius) override;

  void OnTriggerEnter(engine::Collider* other) override;

 private:
  bool onHead = false;
  engine::Ref<LevelAppleShoot> level;
  bool isDestroyed = false;
  std::vector<engine::Ref<engine::Collider>> affectedObjects;
};
