/*
 * Swaps the cat for a puff when it is driven into the ground, then removes both after a delay. The
 * puff is held in deathEffect, so Vanish or OnDestroy can clear it, whichever comes first.
 */
#include "combat/kinds/Cat.h"

#include "combat/Arena.h"
#include "combat/weapon/BlastKindSupport.h"

void Cat::DriveInto(ICollidable* collided, const CollisionInfo& hit, float depth) {
  if (blast_kinds::IsGround(collided)) {
    RemoveAllActivations();
    // Hidden by scale, not deactivated, so that the Vanish routine can still run on it.
    transform()->set_localScale({0, 0, 0});
    const Arena* match = GetLevel();
    if (catDeathEffect) {
      deathEffect = engine::Instantiate(catDeathEffect, match ? match->transform() : nullptr);
      if (engine::GameObject* puff = deathEffect.get())
        puff->transform()->set_position(transform()->position());
    }
    StartRoutine(Vanish());
  }
  WeaponGeneral::DriveInto(collided, hit, depth);
}

engine::Routine Cat::Vanish() {
  co_await engine::WaitForSeconds(kVanishDelay);
  if (engine::GameObject* puff = deathEffect.get()) Destroy(puff);
  Disabled(false);
  Remove();
}

void Cat::OnDestroy() {
  // A cat taken away before its puff is gone takes the puff with it.
  if (engine::GameObject* puff = deathEffect.get()) Destroy(puff);
  WeaponGeneral::OnDestroy();
}
