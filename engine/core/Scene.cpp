/*
 * Keeps the registered builders, the active scene and the pending asynchronous loads in one shared
 * state, and leads both ways of loading into LoadNow. LoadScene and Tick call it at once outside a
 * frame and post it to the engine inside one. Asynchronous operations stay in the list until Tick
 * has counted enough frames and activation is allowed.
 */
#include "engine/core/Scene.h"

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct SceneState {
  std::map<std::string, std::pair<int, std::function<void()>>, std::less<>> scenes;
  Scene active;
  std::vector<std::shared_ptr<AsyncOperation>> loading;
  Event<const Scene&> loaded;
};
SceneState& S() {
  static SceneState s;
  return s;
}
}  // namespace

void SceneManager::Register(std::string name, std::function<void()> builder) {
  auto& scenes = S().scenes;
  int index = static_cast<int>(scenes.size());
  // A name registered again keeps its index and only gets the new builder. A new name takes the
  // count so far, so the third scene gets 2.
  if (auto it = scenes.find(name); it != scenes.end()) index = it->second.first;
  scenes[std::move(name)] = {index, std::move(builder)};
}

bool SceneManager::Exists(std::string_view name) { return S().scenes.find(name) != S().scenes.end(); }

void SceneManager::LoadNow(const std::string& name) {
  auto it = S().scenes.find(name);
  // Looked up again because a posted load runs later, when Reset may have removed the scene.
  if (it == S().scenes.end()) return;
  // Must come before the builder, or the new scene's objects would be destroyed with the old ones.
  if (Engine* e = Engine::CurrentOrNull()) e->DestroySceneObjects();
  S().active = Scene{name, it->second.first, true};
  auto builder = it->second.second;  // the builder may register scenes
  if (builder) builder();
  S().loaded.Invoke(S().active);
}

void SceneManager::LoadScene(std::string_view name) {
  if (!Exists(name)) {
    Log::Error("Scene '", name, "' couldn't be loaded because it is not registered");
    return;
  }
  Engine* e = Engine::CurrentOrNull();
  // A posted load outlives this call, and the view's text may not.
  std::string n(name);
  if (e && e->inFrame())
    e->PostSceneLoad([n] { LoadNow(n); });
  else
    LoadNow(n);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  if (!Exists(name)) {
    Log::Error("Scene '", name, "' couldn't be loaded because it is not registered");
    // A failed operation comes back already done, with progress 0 and without raising completed,
    // so polling isDone ends.
    op->done_ = true;
    return op;
  }
  S().loading.push_back(op);
  return op;
}

void SceneManager::Tick() {
  auto& loading = S().loading;
  for (size_t i = 0; i < loading.size();) {
    auto op = loading[i];
    // Progress reads 0.45 after the first Tick and 0.9 after the second, the earliest that
    // activation can happen.
    op->framesWaited_ += 1;
    // Loading the scene's content takes a couple of frames; activation waits for permission.
    op->progress_ = std::min(0.9f, 0.45f * static_cast<float>(op->framesWaited_));
    if (op->progress_ >= 0.9f && op->allowSceneActivation) {
      // Removed before finish runs, since a builder may start another asynchronous load and change
      // this list.
      loading.erase(loading.begin() + static_cast<long>(i));
      auto finish = [op] {
        LoadNow(op->scene_);
        op->progress_ = 1.0f;
        op->done_ = true;
        op->completed.Invoke(*op);
      };
      Engine* e = Engine::CurrentOrNull();
      if (e && e->inFrame())
        e->PostSceneLoad(finish);
      else
        finish();
      // The erase moved the next operation into slot i, so i stays.
      continue;
    }
    ++i;
  }
}

const Scene& SceneManager::GetActiveScene() { return S().active; }
Event<const Scene&>& SceneManager::sceneLoaded() { return S().loaded; }

void SceneManager::Reset() {
  S().scenes.clear();
  S().active = Scene{};
  S().loading.clear();
}

}  // namespace engine
