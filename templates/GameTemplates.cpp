#include "templates/GameTemplates.h"

void RegisterGameTemplates() {
  RegisterAudioTemplates();
  RegisterCombatTemplates();
  RegisterBlastKindTemplates();
  RegisterMatchTemplates();
}
