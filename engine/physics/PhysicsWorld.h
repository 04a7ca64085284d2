// The physics system: owns the Bullet world of one Engine, builds Bullet objects for the physics
// components, steps at each fixed step, keeps transforms and bodies in agreement both ways and hands
// out contact and trigger notifications after the step.
//
// Add it once per Engine: engine.AddSystem<engine::PhysicsWorld>().
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class HingeJoint;

class PhysicsWorld final : public System {
 public:
  // Game units per Bullet unit: the game's sizes (fighters some hundred units tall, gravity 981)
  // become the metre-scale sizes Bullet is tuned for. Nothing outside engine/physics sees Bullet units.
  static constexpr float kUnitsPerBulletUnit = 100.0f;

  PhysicsWorld();
  ~PhysicsWorld() override;

  void OnFixedStep(float dt) override;
  void OnComponentDestroyed(Component* c) override;

  // Settings (per world, so every Engine starts from the defaults).
  Vector3 gravity() const;
  void set_gravity(Vector3 g);
  bool queriesHitTriggers() const;
  void set_queriesHitTriggers(bool value);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  void IgnoreCollision(Collider* a, Collider* b, bool ignore);
  bool GetIgnoreCollision(Collider* a, Collider* b) const;

  // Queries, in game units.
  std::vector<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers, bool all);
  bool ShapeCast(bool sphere, Vector3 center, Vector3 halfExtents, Quaternion orientation, Vector3 direction,
                 float maxDistance, int layerMask, QueryTriggerInteraction triggers, RaycastHit& hit);
  std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                       QueryTriggerInteraction triggers);
  bool RaycastCollider(const Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit);
  bool SweepTest(Rigidbody& body, Vector3 direction, float maxDistance, RaycastHit& hit);

  // Brings Bullet up to date with the components and transforms (done before every step and query).
  void Sync();

  // --- used by the physics components ---
  static PhysicsWorld* Find();  // the current engine's world, if any
  void Register(Component* c);
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
