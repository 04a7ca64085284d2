// The weapon templates by weapon type, filled by the game's template builders.
#pragma once

#include <string>

#include "combat/weapon/WeaponType.h"
#include "foundation/core/TemplateRegistry.h"

// The type's enumeration name ("Chainsaw"); a value outside the enumeration gives its number.
std::string WeaponTypeName(WeaponType type);

TemplateRegistry<WeaponType>& WeaponTemplates();
