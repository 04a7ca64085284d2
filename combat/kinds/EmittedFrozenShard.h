// A shard of ice thrown on by another weapon: one of its looks picked at random, a speed that
// deviates a little from the volley's, and a blast on its hit activation.
#pragma once

#include <vector>

#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"

class EmittedFrozenShard : public WeaponGeneral {
 public:
  float minSpeedRelativeDeviation = 0;
  float maxSpeedRelativeDeviation = 0;
  std::vector<engine::Ref<engine::GameObject>> possibleShards;

  void Awake() override;
  void Shoot() override;
  void OnHitActivation() override;

  engine::GameObject* Shard() const { return shard.get(); }

 private:
  engine::Ref<engine::GameObject> shard;
};
