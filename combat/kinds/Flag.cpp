/*
 * Hides the cloth on waking and later follows the visibility read back from the base, not the
 * value asked for.
 */
#include "combat/kinds/Flag.h"

void Flag::Awake() {
  WeaponGeneral::Awake();
  if (engine::GameObject* cloth = flagMesh.get()) cloth->SetActive(false);
}

void Flag::set_IsWeaponVisible(bool value) {
  WeaponGeneral::set_IsWeaponVisible(value);
  if (engine::GameObject* cloth = flagMesh.get()) cloth->SetActive(IsWeaponVisible());
}
