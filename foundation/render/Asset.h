// A packaged resource that loads on demand, and the editor's marker for fields that hold one.
#pragma once

#include <memory>
#include <typeindex>

#include "foundation/render/ResourceLoaders.h"

class Asset {
 public:
  virtual ~Asset() = default;

  virtual bool isLoaded() const { return true; }
  virtual AssetObject asset() = 0;
  virtual std::type_index type() const { return ResourceLoaders::GeneralType(); }
  virtual AssetObject Load() { return {}; }
  virtual void LoadAsync() {}
  virtual void Unload() {}

  // The asset as T (null when it is of another kind); unloads afterwards when asked.
  template <class T>
  std::shared_ptr<T> Pick(bool unload) {
    std::shared_ptr<T> picked = asset().template As<T>();
    if (unload) Unload();
    return picked;
  }
  // A separate copy of the loaded object.
  virtual AssetObject GetInstance() { return ResourceLoaders::Copy(asset()); }
  virtual Asset* Copy() { return this; }
};

// Marks a field that holds a resource link, with the kind of resource it expects.
struct ResourceLinkAttribute {
  std::type_index resourceType = typeid(engine::Object);
  ResourceLinkAttribute() = default;
  explicit ResourceLinkAttribute(std::type_index type) : resourceType(type) {}
};
