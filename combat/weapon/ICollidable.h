// Everything a weapon can hit. A hit goes to the first object on the hit collider's object or its
// ancestors, nearest first, whose OnCollision accepts it.
#pragma once

#include <vector>

#include "combat/weapon/CollisionInfo.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class GameObject;
}

class ICollidable {
 public:
  virtual ~ICollidable() = default;

  // Whether this object takes the hit; routing stops at the first that does.
  virtual bool OnCollision(const CollisionInfo& hit) = 0;
  // Applies the damage held in the record.
  virtual void ApplyDamage(const CollisionInfo& hit) = 0;
  // Pushes the object; weapons push with velocity changes.
  virtual void ApplyForce(float force, engine::ForceMode mode, const CollisionInfo& hit) = 0;
  // Whether the object lies within `radius` of `position` (blasts, damage over time).
  virtual bool IsAffectedInRadius(engine::Vector3 position, float radius) = 0;
  // The object's colliders within `radius` of `position`.
  virtual std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3 position,
                                                                     float radius) = 0;
};

// The object that takes a hit on `hitObject`: the ICollidable components of the object and then of
// its ancestors, nearest first (inactive objects skipped), are asked in turn; the first that accepts
// wins. Null when none does.
ICollidable* FindAcceptingCollidable(const engine::GameObject* hitObject, const CollisionInfo& hit);
