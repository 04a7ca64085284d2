// One terrain piece: anything thrown at it stops there, and it takes no damage. The piece's
// surface shapes come with the terrain.
#pragma once

#include <vector>

#include "combat/ICollidable.h"
#include "engine/core/Component.h"
#include "match/FloorPartType.h"

class Ground : public engine::Behaviour, public ICollidable {
 public:
  FloorPartType type = FloorPartType::None;

  bool OnCollision(const CollisionInfo& /*hit*/) override { return true; }
  void ApplyDamage(const CollisionInfo& /*hit*/) override {}
  void ApplyForce(float /*force*/, engine::ForceMode /*mode*/, const CollisionInfo& /*hit*/) override {}
  bool IsAffectedInRadius(engine::Vector3 /*position*/, float /*radius*/) override { return false; }
  std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3 /*position*/,
                                                             float /*radius*/) override {
    return {};
  }
};
