#include "app/App.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferencesStore.h"

int RunApp(const AppOptions& options) {
  using namespace engine;
  Engine engine(EngineOptions{.manualClock = options.headless});
  SceneManager::Register("Main", [] { GameObject::Create("Main"); });
  SceneManager::LoadScene("Main");

  if (!options.headless) Log::Warning("No window back end yet: running headless");
  const int frames = options.frames < 0 ? 600 : options.frames;
  engine.StepFrames(frames, 1.0f / 60.0f);
  engine.Quit();
  PlayerPrefs::Save();
  Log::Info("Ran ", Time::frameCount(), " frames");
  return 0;
}
