// Scenes are registered by name as builder functions. Loading one destroys every object not marked
// to survive scene changes and runs the builder; asynchronous loading reports progress over frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

struct Scene {
  std::string name;
  int buildIndex = -1;
  bool isLoaded = false;
};

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false the load stops at 0.9 progress, as the engine's loader does.
  bool allowSceneActivation = true;
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
  int framesWaited_ = 0;
  std::string scene_;
};

class SceneManager {
 public:
  static void Register(std::string name, std::function<void()> builder);
  static bool Exists(std::string_view name);
  // Outside a frame the load happens at once; inside one, at the end of the frame.
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static const Scene& GetActiveScene();
  static Event<const Scene&>& sceneLoaded();
  static void Reset();  // forget registrations and state (tests)

  // Advances pending asynchronous loads; called by the engine once per frame.
  static void Tick();

 private:
  static void LoadNow(const std::string& name);
};

}  // namespace engine
