/*
 * Runs the subsystems' template builders in dependency order; the shop's weapon list is filled
 * only after the fighters, whose names and weapon lists it reads.
 */
#include "templates/GameTemplates.h"

#include "profile/ShopManager.h"

namespace {
// The shop lists the weapons of the unlocked fighters from the profile's copy.
void PublishFirstWeapons() {
  // Emptied first, so a repeated registration leaves no entries from an earlier roster.
  ShopManager::firstWeapons.clear();
  for (const std::string& fighter : CharacterTemplateNames()) {
    if (std::optional<WeaponType> weapon = FirstWeaponOfCharacter(fighter))
      ShopManager::firstWeapons.emplace(fighter, *weapon);
  }
}
}  // namespace

bool RegisterGameTemplates() {
  RegisterAudioTemplates();
  // Each result is stored before the final &&, so a failure here does not skip the later builders.
  const bool weapons = RegisterCombatTemplates();
  const bool kinds = RegisterWeaponKindTemplates();
  const bool characters = RegisterCharacterTemplates();
  PublishFirstWeapons();
  RegisterMatchTemplates();
  RegisterTutorialTemplates();
  RegisterScreenTemplates();
  RegisterModeTemplates();
  RegisterServicesTemplates();
  RegisterOnlineTemplates();
  return weapons && kinds && characters;
}
