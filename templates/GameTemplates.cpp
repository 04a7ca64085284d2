#include "templates/GameTemplates.h"

void RegisterGameTemplates() {
  RegisterAudioTemplates();
  RegisterCombatTemplates();
  RegisterMatchTemplates();
  RegisterModeTemplates();
}
