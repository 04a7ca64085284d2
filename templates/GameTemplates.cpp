#include "templates/GameTemplates.h"

bool RegisterGameTemplates() {
  RegisterAudioTemplates();
  const bool weapons = RegisterCombatTemplates();
  RegisterBlastKindTemplates();
  RegisterFlightKindTemplates();
  const bool characters = RegisterCharacterTemplates();
  RegisterMatchTemplates();
  RegisterScreenTemplates();
  RegisterModeTemplates();
  return weapons && characters;
}
