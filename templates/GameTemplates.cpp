#include "templates/GameTemplates.h"

bool RegisterGameTemplates() {
  RegisterAudioTemplates();
  const bool weapons = RegisterCombatTemplates();
  const bool kinds = RegisterWeaponKindTemplates();
  const bool characters = RegisterCharacterTemplates();
  RegisterMatchTemplates();
  RegisterScreenTemplates();
  RegisterModeTemplates();
  return weapons && kinds && characters;
}
