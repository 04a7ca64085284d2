// Object templates: a named builder that makes a fresh object tree and wires its references.
// Instantiating runs the builder with lifecycle hooks held back until the whole tree is built, so
// Awake sees every field the builder set, then names the copy "<name>(Clone)".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

struct ObjectTemplate {
  std::string name;
  // Fills `root` (already named after the template): components, children, field values.
  std::function<void(GameObject& root)> build;

  bool valid() const { return static_cast<bool>(build); }
};

using TemplateRef = std::shared_ptr<const ObjectTemplate>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build) {
  return std::make_shared<const ObjectTemplate>(ObjectTemplate{std::move(name), std::move(build)});
}

// Builds a copy of the template under `parent` (local pose as built unless worldPositionStays).
GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const ObjectTemplate& tmpl, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Keeps the template with the copy, so the copy itself can be instantiated again.
GameObject* Instantiate(const TemplateRef& tmpl, Transform* parent = nullptr);
// Re-instantiates the template an object came from; objects not made from a template cannot be
// copied (logged, null).
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

template <class T>
T* Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr) {
  GameObject* go = Instantiate(tmpl, parent);
  return go ? go->GetComponent<T>() : nullptr;
}

// Templates registered by name, for content and tools.
class Templates {
 public:
  static void Register(TemplateRef tmpl);
  static TemplateRef Find(std::string_view name);
  static void Clear();
};

}  // namespace engine
