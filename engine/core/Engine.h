// The engine loop and the registry of every live object.
//
// One frame: systems' frame begin (input) -> fixed steps accumulated on scaled time (FixedUpdate,
// systems' fixed step i.e. physics, fixed-step routines) -> Start of new behaviours -> Update ->
// invokes and routines -> LateUpdate -> systems' render -> end-of-frame routines -> deferred
// destroys -> pending scene load. Tests drive it with Step(frameSeconds) and need no window.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

// Engine-wide services (physics, rendering, input, audio, net) hook into the frame here.
class System {
 public:
  virtual ~System() = default;
  virtual void OnFrameBegin() {}         // before anything else: input, queued callbacks
  virtual void OnFixedStep(float /*dt*/) {}  // after FixedUpdate of every behaviour
  virtual void OnAfterUpdate() {}        // after Update and routines, before LateUpdate
  virtual void OnRender() {}             // after LateUpdate
  virtual void OnFrameEnd() {}           // after deferred destroys
  virtual void OnComponentDestroyed(Component* /*c*/) {}  // just before it is freed
};

struct EngineOptions {
  // A fixed clock for tests and headless runs: real time advances by the frame time given to
  // Step. Off, real time is read from the system clock.
  bool manualClock = true;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // Runs one frame of `frameSeconds` unscaled time.
  void Step(float frameSeconds);
  void StepFrames(int frames, float frameSeconds = 1.0f / 60.0f);
  // Steps until the predicate holds or maxFrames pass; returns whether it held.
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames, float frameSeconds = 1.0f / 60.0f);

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto sys = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *sys;
    systems_.push_back(std::move(sys));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Application state.
  void SetApplicationPaused(bool paused);  // OnApplicationPause to every behaviour
  void Quit();                             // OnApplicationQuit to every behaviour, then stop
  bool quitRequested() const { return quitRequested_; }
  bool isPlaying() const { return true; }

  // Every live object, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> RootObjects(bool includeInactive = true) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& go : objects_) {
      if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
      if (T* t = go->GetComponent<T>()) {
        if constexpr (std::is_base_of_v<Behaviour, T>) {
          if (!includeInactive && !t->enabled()) continue;
        }
        return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& go : objects_) {
      if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
      for (T* t : go->GetComponents<T>()) {
        if constexpr (std::is_base_of_v<Behaviour, T>) {
          if (!includeInactive && !t->enabled()) continue;
        }
        out.push_back(t);
      }
    }
    return out;
  }

  // Grows whenever a search by type could start finding something it did not: a component is added,
  // a behaviour is switched on or off, an object's active state changes or an engine starts. A
  // search that found nothing stays right while it keeps its value.
  static uint64_t searchVersion() { return searchVersion_; }
  // The same for searches of one type (the components `test` accepts): it grows only with the
  // changes above that concern such a component (and with a new engine), so a search for a type
  // that does not exist stays answered while other things come and go. Each watched type costs
  // its test at every change: watch only the few types searched for often.
  using TypeTest = bool (*)(const Component&);
  static uint64_t searchVersion(TypeTest test);
  template <class T>
  static uint64_t searchVersionOf() {
    return searchVersion([](const Component& c) { return detail::CachedCast<const T>(&c) != nullptr; });
  }

  // Scene change: everything but the objects marked to survive is destroyed.
  void DestroySceneObjects();

  // --- used by the object model; not for game code ---
  GameObject* NewGameObject(std::string name, Transform* parent);
  void OnAttached(Component* c);
  void EnableBehaviour(Behaviour* b);
  void DisableBehaviour(Behaviour* b);
  void RequestDestroy(Object* o, float delay);
  void DestroyNow(Object* o);
  bool constructing() const { return constructing_ > 0; }
  void BeginConstruction() { ++constructing_; }
  void EndConstruction(GameObject* root);

  RoutineHandle StartRoutine(Behaviour* owner, Routine routine, std::string name = {});
  void StopRoutines(Behaviour* owner, std::string_view name = {}, bool all = true);
  void StopRoutine(const RoutineHandle& handle);
  void Invoke(Behaviour* owner, std::string name, float delay, float repeat);
  void CancelInvoke(Behaviour* owner, std::string_view name);
  bool IsInvoking(const Behaviour* owner, std::string_view name) const;

  void PostSceneLoad(std::function<void()> load) { pendingSceneLoad_ = std::move(load); }
  bool inFrame() const { return inFrame_; }
  void RefreshActive(GameObject* go, bool runHooks);  // after a parent or active-flag change
  // A change that could concern a search for any type (a new engine, a tag changed).
  static void NoteSearchableChange();
  // A change that concerns searches for the types `c` is of.
  static void NoteSearchableChange(const Component& c);

 private:
  struct PendingInvoke {
    Ref<Behaviour> owner;
    std::string name;
    double due;
    float repeat;  // < 0: once
    bool cancelled = false;
  };
  struct DelayedDestroy {
    Ref<Object> object;
    double due;
  };

  void RunStarts();
  // One hook of every behaviour on its list that has started and is active and enabled.
  void RunHook(int hook, unsigned bit, void (Behaviour::*call)());
  void RunFixedSteps();
  void RunRoutines(RoutineWait phase);
  void Resume(detail::RoutineRunner& r);
  void RunInvokes();
  void FlushDestroys();
  void Awaken(Behaviour* b);
  void CollectTree(GameObject* go, std::vector<GameObject*>& out) const;
  void FreeObject(GameObject* go);
  void FreeComponent(Component* c);
  void CompactBehaviours();

  EngineOptions options_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;  // null slots are compacted at frame end
  // Per hook, in attach order, the behaviours that may have it: one whose class turns out not to
  // (the base's hook ran) leaves the list, so a frame visits only those with work.
  enum { kUpdateHook, kFixedUpdateHook, kLateUpdateHook, kHookCount };
  std::array<std::vector<Behaviour*>, kHookCount> hooks_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Ref<Behaviour>> constructedBehaviours_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::shared_ptr<detail::RoutineRunner>> routines_;
  std::vector<PendingInvoke> invokes_;
  std::function<void()> pendingSceneLoad_;
  double fixedAccumulator_ = 0;
  int constructing_ = 0;
  static inline uint64_t searchVersion_ = 0;
  struct SearchWatch {
    TypeTest test;
    uint64_t version;  // searchVersion_ at the last change that concerned the type
  };
  static inline std::vector<SearchWatch> searchWatches_;
  int nextRoutineId_ = 1;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  bool behavioursDirty_ = false;
  double wallStart_ = 0;
  Engine* previous_ = nullptr;
};

}  // namespace engine
