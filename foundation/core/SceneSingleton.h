// Scene-wide managers that exist once and are found from anywhere: registered when created, found
// in the scene when asked for, or made on demand under "AutoSingletons" (kept across scenes).
//
//   class Scheduler : public SceneSingleton<Scheduler> { ... };
//   Scheduler::Instance()->CallMethodWithDelay(...);
//
// A manager that overrides Awake or OnDestroy calls the base's first. The optional operation
// "AwakeSingleton" (engine::Operations) reaches the first instance of a type once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/TypeName.h"

class ISceneSingleton {
 public:
  virtual ~ISceneSingleton() = default;
  virtual bool isSingletonObject() const = 0;
};

namespace singleton_detail {
// The one root object shared by every auto-created singleton, found by name or made.
engine::Transform* FindOrCreateAutoRoot(const std::string& name);
// Present, and neither it nor its object is being destroyed.
inline bool IsAlive(const engine::Component* c) {
  return engine::IsAlive(c) && engine::IsAlive(c->gameObject());
}
}  // namespace singleton_detail

// Per-type store of the registered instance. Main thread only.
template <class T>
class SingletonRegistry {
 public:
  static inline const std::string autocreateRooName = "AutoSingletons";

  static T* GetSingleton(bool autoCreate) {
    if (singleton_detail::IsAlive(_instance.get())) return _instance.get();

    // The scene is searched again only when something could have appeared since it last held none.
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (engine && _searchedInVain != engine::Engine::searchVersionOf<T>()) {
      for (T* candidate : engine->FindObjectsOfType<T>()) {
        if (!singleton_detail::IsAlive(candidate) || !candidate->isSingletonObject()) continue;
        SendAwakeSingleton(candidate);
        _instance = candidate;
        return candidate;
      }
      _searchedInVain = engine::Engine::searchVersionOf<T>();
    }
    if (!autoCreate) return nullptr;
    if (!engine::Engine::CurrentOrNull()) {
      engine::Log::Error("No engine running: cannot create singleton ", TypeName::Full(typeid(T)));
      return nullptr;
    }

    engine::GameObject* go = engine::GameObject::Create(_myType.name, AutocreateRoot());
    _myType.add(*go);  // its creation step registers it
    engine::Log::Warning("Create singleton : ", _myType.fullName);
    T* created = go->GetComponent<T>();
    if (!created) {
      engine::Log::Error("Auto created object does not have component ", TypeName::Short(typeid(T)));
      return nullptr;
    }
    _instance = created;
    return created;
  }

  static engine::Transform* AutocreateRoot() {
    if (!autoCreateRoot.alive()) autoCreateRoot = singleton_detail::FindOrCreateAutoRoot(autocreateRooName);
    return autoCreateRoot.get();
  }

  // Called by SceneSingleton<T>'s creation and destruction steps only.
  static void RegisterInstance(T* instance) {
    ++_GlobalInstanceCount;
    if (_GlobalInstanceCount < 2) {
      _instance = instance;
    } else {
      engine::Log::Error("More than one instance of SceneSingleton ", TypeName::Short(typeid(T)));
    }
    SendAwakeSingleton(instance);
  }
  static void UnregisterInstance() {
    if (_GlobalInstanceCount <= 0) return;
    if (--_GlobalInstanceCount == 0) {
      _awakeSingletonCalled = false;
      _instance.reset();
    }
  }
  static void SendAwakeSingleton(T* instance) {
    if (_awakeSingletonCalled || !instance) return;
    _awakeSingletonCalled = true;
    instance->gameObject()->SendMessage("AwakeSingleton");
  }

  // The component type auto-creation adds: T or a subclass (or, by mistake, something else).
  template <class U>
  static void SetSingletonType() {
    _myType = Kind{TypeName::Short(typeid(U)), TypeName::Full(typeid(U)),
                   [](engine::GameObject& go) { go.AddComponent<U>(); }};
  }

  static int GlobalInstanceCount() { return _GlobalInstanceCount; }

 private:
  struct Kind {
    std::string name;
    std::string fullName;
    std::function<void(engine::GameObject&)> add;
  };
  static Kind DefaultKind() {
    return Kind{TypeName::Short(typeid(T)), TypeName::Full(typeid(T)),
                [](engine::GameObject& go) { go.AddComponent<T>(); }};
  }

  static inline engine::Ref<T> _instance;
  static inline Kind _myType = DefaultKind();
  static inline int _GlobalInstanceCount = 0;
  static inline bool _awakeSingletonCalled = false;
  static inline uint64_t _searchedInVain = 0;  // the search version of T when a search found none
  static inline engine::Ref<engine::Transform> autoCreateRoot;
};

template <class T>
class SceneSingleton : public engine::Behaviour, public ISceneSingleton {
 public:
  static T* Instance() { return SingletonRegistry<T>::GetSingleton(true); }
  // Never creates anything.
  static T* InstanceIfExist() { return SingletonRegistry<T>::GetSingleton(false); }
  static void ActivateSingletonInstance() { (void)Instance(); }
  template <class U>
  static void SetSingletonType() {
    SingletonRegistry<T>::template SetSingletonType<U>();
  }

  // A subclass answering false is neither registered nor found.
  bool isSingletonObject() const override { return true; }

  void Awake() override {
    if (isSingletonObject()) SingletonRegistry<T>::RegisterInstance(static_cast<T*>(this));
  }
  void OnDestroy() override {
    if (isSingletonObject()) SingletonRegistry<T>::UnregisterInstance();
  }

 protected:
  SceneSingleton() = default;
};
