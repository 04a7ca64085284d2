#include "templates/GameTemplates.h"

void RegisterGameTemplates() {
  RegisterAudioTemplates();
  RegisterCombatTemplates();
  RegisterFlightKindTemplates();
  RegisterMatchTemplates();
}
