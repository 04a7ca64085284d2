/*
 * Makes object trees by running template builders, and keeps a registry of templates by name. The
 * Instantiate overloads all end in Build and differ in what they check before it and add after it.
 * The one taking a TemplateRef stores the template in the new object, which is what copying that
 * object later depends on.
 */
#include "engine/core/Template.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
GameObject* Build(const ObjectTemplate& tmpl, Transform* parent, bool worldPositionStays) {
  if (!tmpl.valid()) {
    Log::Error("Template '", tmpl.name, "' has no builder");
    return nullptr;
  }
  Engine& e = Engine::Current();
  e.BeginConstruction();
  GameObject* go = GameObject::Create(tmpl.name, nullptr);
  Ref<GameObject> ref(go);
  tmpl.build(*go);
  // A root destroyed by its own builder is neither renamed nor parented, and the caller gets null.
  if (ref) {
    go->set_name(tmpl.name + "(Clone)");
    // Parented after the builder, so the pose it set is kept as local values, or as the world pose
    // with worldPositionStays.
    if (parent) go->transform()->SetParent(parent, worldPositionStays);
  }
  e.EndConstruction(go);
  return ref.get();
}
}  // namespace

GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent, bool worldPositionStays) {
  return Build(tmpl, parent, worldPositionStays);
}

GameObject* Instantiate(const TemplateRef& tmpl, Transform* parent) {
  if (!tmpl) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  GameObject* go = Build(*tmpl, parent, false);
  if (go) go->template_ = tmpl;
  return go;
}

GameObject* Instantiate(const ObjectTemplate& tmpl, Vector3 position, Quaternion rotation, Transform* parent) {
  GameObject* go = Instantiate(tmpl, parent, false);
  // Set after parenting and in world space, so the parent's pose doesn't shift the result.
  if (go) go->transform()->SetPositionAndRotation(position, rotation);
  return go;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!original) return nullptr;
  if (!original->sourceTemplate()) {
    Log::Error("Can't copy '", original->name(), "': it wasn't made from a template");
    return nullptr;
  }
  // Runs the builder afresh, so changes made to the original since it was built don't carry over.
  return Instantiate(original->sourceTemplate(), parent);
}

namespace {
std::unordered_map<std::string, TemplateRef>& Registry() {
  static std::unordered_map<std::string, TemplateRef> r;
  return r;
}
}  // namespace

void Templates::Register(TemplateRef tmpl) {
  if (!tmpl) return;
  // The key is read before the assignment empties tmpl. A template already registered under that
  // name is replaced.
  Registry()[tmpl->name] = std::move(tmpl);
}

TemplateRef Templates::Find(std::string_view name) {
  auto it = Registry().find(std::string(name));
  return it == Registry().end() ? nullptr : it->second;
}

void Templates::Clear() { Registry().clear(); }

}  // namespace engine
