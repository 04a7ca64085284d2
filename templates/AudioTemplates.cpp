// Templates of the sound subsystem.
#include "audio/SoundsManager.h"
#include "audio/StreamingSoundObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "templates/GameTemplates.h"

void RegisterAudioTemplates() {
  // Every played sound: one object with a streamed-or-loaded single-source sound on it.
  engine::Templates::Register(
      engine::MakeTemplate(SoundsManager::SIMPLE_SOUND_TEMPLATE,
                           [](engine::GameObject& root) { root.AddComponent<StreamingSoundObject>(); }));
}
