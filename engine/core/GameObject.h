// A named object in the scene with a transform and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

namespace engine {

struct ObjectTemplate;

class GameObject final : public Object {
 public:
  // Creates an active object in the running scene, under `parent` when given.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Kept when the scene changes (set on the root of a hierarchy).
  bool dontDestroyOnLoad() const;
  static void DontDestroyOnLoad(Object* object);
  // The template this object was instantiated from, if any.
  const std::shared_ptr<const ObjectTemplate>& sourceTemplate() const { return template_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // Adds a component made elsewhere (a factory keyed by type name, say).
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = detail::CachedCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = detail::CachedCast<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, own components first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& go) {
      found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const GameObject& go) {
      for (T* t : go.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Own components first, then the ancestors'.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every behaviour of this object that has it.
  // Returns whether any did; with requireReceiver a miss is logged as an error.
  bool SendMessage(std::string_view operation, bool requireReceiver = false);
  bool BroadcastMessage(std::string_view operation);  // this object and all descendants

  // An active object by name, or by a path from the root such as "/GUI/GUICamera".
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Visits this object and its descendants depth first, pre-order; stop by returning false.
  void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;

 private:
  friend class Engine;
  friend struct ObjectTemplate;
  friend GameObject* Instantiate(const ObjectTemplate&, Transform*, bool);
  friend GameObject* Instantiate(const std::shared_ptr<const ObjectTemplate>&, Transform*);
  GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  bool VisitTreeImpl(bool includeInactive, const std::function<bool(const GameObject&)>& fn) const;

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool dontDestroyOnLoad_ = false;
  bool activeInHierarchy_ = true;  // cached; refreshed on SetActive and SetParent
  std::shared_ptr<const ObjectTemplate> template_;
};

// Component helpers that need GameObject.
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
