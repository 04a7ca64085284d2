#include "templates/GameTemplates.h"

void RegisterGameTemplates() {
  RegisterAudioTemplates();
  RegisterMatchTemplates();
}
