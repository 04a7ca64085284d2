// Component look-ups over object trees.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

class SceneObjectExtension {
 public:
  // The slot's component while it is alive; else the object's own, added when missing.
  template <class T>
  static T* GetRequiredComponent(engine::GameObject* obj, engine::Ref<T>& slot) {
    if (slot.alive()) return slot.get();
    if (!obj) return nullptr;
    T* c = obj->GetComponent<T>();
    if (!c) c = obj->AddComponent<T>();
    slot = c;
    return c;
  }

  // Depth first, pre-order (the object itself, then each child's subtree), inactive ones too.
  template <class T>
  static T* FindComponentInChildren(const engine::GameObject* obj) {
    if (!obj) return nullptr;
    return obj->GetComponentInChildren<T>(true);
  }
  template <class T>
  static void FindComponentsInChildren(const engine::GameObject* obj, std::vector<T*>& list) {
    if (!obj) return;
    obj->VisitTree(true, [&](const engine::GameObject& go) {
      if (T* c = go.GetComponent<T>()) list.push_back(c);
      return true;
    });
  }
  // The object's own or its nearest ancestor's.
  template <class T>
  static T* FindComponentInParent(const engine::GameObject* obj) {
    return obj ? obj->GetComponentInParent<T>() : nullptr;
  }
  // Starts at the parent: the nearest ancestor active in the hierarchy that has one.
  template <class T>
  static T* GetComponentOnlyInParent(const engine::GameObject* obj) {
    if (!obj) return nullptr;
    for (const engine::Transform* t = obj->transform()->parent(); t; t = t->parent()) {
      engine::GameObject* go = t->gameObject();
      if (!go->activeInHierarchy()) continue;
      if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  static void SetLayerRecursively(engine::GameObject* obj, int layer) {
    if (obj) obj->SetLayerRecursively(layer);
  }
  template <class T>
  static std::vector<T*> GetAllObjectsInScene() {
    return {};
  }
};
