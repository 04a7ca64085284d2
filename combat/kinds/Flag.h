// The flag: its cloth shows only while the weapon is visible.
#pragma once

#include "combat/weapon/WeaponGeneral.h"
#include "engine/core/GameObject.h"

class Flag : public WeaponGeneral {
 public:
  engine::Ref<engine::GameObject> flagMesh;

  void Awake() override;
  void set_IsWeaponVisible(bool value) override;
};
