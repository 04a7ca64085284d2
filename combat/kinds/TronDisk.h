// The tron disk: thrown at a fighter in finish-him, its body flies as a trigger (everything else
// off) and cuts every part it enters; otherwise an ordinary weapon.
#pragma once

#include "combat/weapon/WeaponGeneral.h"

class TronDisk : public WeaponGeneral {
 public:
  engine::Ref<engine::Collider> bodyCollider;

  void Shoot() override;
  void SetCollidersEnabled(bool enabled) override;
  void OnTriggerEnter(engine::Collider* other) override;
};
