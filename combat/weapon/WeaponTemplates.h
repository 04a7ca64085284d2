// The weapon templates by weapon type, filled by the game's template builders.
#pragma once

#include "combat/weapon/WeaponType.h"
#include "foundation/core/TemplateRegistry.h"

TemplateRegistry<WeaponType>& WeaponTemplates();
