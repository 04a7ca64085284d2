/*
 * Switches on one random look at waking and scales the launch velocity by one random factor.
 */
#include "combat/kinds/EmittedFrozenShard.h"

#include "combat/weapon/BlastKindSupport.h"
#include "engine/core/Random.h"

void EmittedFrozenShard::Awake() {
  WeaponGeneral::Awake();
  if (possibleShards.empty()) return;
  const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(possibleShards.size())));
  shard = possibleShards[pick];
  if (engine::GameObject* look = shard.get()) look->SetActive(true);
}

void EmittedFrozenShard::Shoot() {
  WeaponGeneral::Shoot();
  if (engine::Rigidbody* body = CachedRigidbody()) {
    // One positive factor for both axes changes the speed but not the direction: 0.9 turns (10, 5)
    // into (9, 4.5).
    const float k = engine::Random::Range(minSpeedRelativeDeviation, maxSpeedRelativeDeviation);
    const engine::Vector3 v = body->velocity();
    body->set_velocity({v.x * k, v.y * k, 0});
  }
}

void EmittedFrozenShard::OnHitActivation() { blast_kinds::Blast(*this); }
