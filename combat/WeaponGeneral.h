// The thrown weapon, as far as the fighters reach it so far: a weapon stuck in a fighter that the
// fighter drops again, and a weapon never accepts a hit itself, so a hit on a weapon stuck in a
// fighter passes on to the fighter. The shot, the flight and the hit routing come with the
// weapon base.
#pragma once

#include <vector>

#include "combat/ICollidable.h"
#include "match/LevelObject.h"

class WeaponGeneral : public LevelObject, public ICollidable {
 public:
  bool OnCollision(const CollisionInfo& /*hit*/) override { return false; }
  void ApplyDamage(const CollisionInfo& /*hit*/) override {}
  void ApplyForce(float /*force*/, engine::ForceMode /*mode*/, const CollisionInfo& /*hit*/) override {}
  bool IsAffectedInRadius(engine::Vector3 /*position*/, float /*radius*/) override { return false; }
  std::vector<engine::Ref<engine::Collider>> AffectedObjects(engine::Vector3 /*position*/,
                                                             float /*radius*/) override {
    return {};
  }

  // A fighter lets go of this weapon stuck in it.
  virtual void RemoveFromCharacter() {}
};
