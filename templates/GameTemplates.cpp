#include "templates/GameTemplates.h"

bool RegisterGameTemplates() {
  RegisterAudioTemplates();
  const bool weapons = RegisterCombatTemplates();
  const bool blastKinds = RegisterBlastKindTemplates();
  const bool flightKinds = RegisterFlightKindTemplates();
  const bool characters = RegisterCharacterTemplates();
  RegisterMatchTemplates();
  RegisterScreenTemplates();
  RegisterModeTemplates();
  RegisterServicesTemplates();
  return weapons && blastKinds && flightKinds && characters;
}
