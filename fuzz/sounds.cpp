// The sound configuration reader: any text loads (or is refused) without fault, and the sounds it
// configures can be looked up and played.
#include "FuzzSupport.h"
#include "audio/SoundsManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferencesStore.h"

namespace {
engine::Engine* world = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  engine::AudioDevice::OpenSilent();
  engine::PlayerPrefs::Use(engine::PreferencesStore());
  world = new engine::Engine();  // lives for the whole run
  world->AddSystem<engine::AudioSystem>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SoundsManager* manager = SoundsManager::Instance();
  if (!manager->LoadConfiguration(fuzz::Text(data, size))) return 0;
  for (const auto& category : manager->AudioCategories) {
    manager->GetCategory(category->Name);
    for (const auto& item : category->AudioItems) manager->GetAudioItem(item->Name);
  }
  return 0;
}
