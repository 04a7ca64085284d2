#include "combat/weapon/WeaponTemplates.h"

TemplateRegistry<WeaponType>& WeaponTemplates() {
  static TemplateRegistry<WeaponType> registry("Duplicate weapon type", "Missing weapon with TYPE : ");
  return registry;
}
