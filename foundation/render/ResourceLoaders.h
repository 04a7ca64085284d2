// Loading packaged resources as typed objects, at once or on a later frame.
//
//   std::shared_ptr<engine::Texture> t = ResourceLoaders::Load<engine::Texture>("Sprites/splash");
//   auto request = ResourceRequest::LoadAsync<engine::Texture>("Sprites/splash");
//   auto loaded = [request] { return request->isDone(); };
//   co_await engine::WaitUntil{loaded};
//
// Name the predicate before the co_await: g++ 12 destroys a capturing lambda written inside the
// co_await's operand twice, which frees the request while it is still in use.
//
// Textures, text (std::string) and raw bytes are known; other modules register their kinds (audio
// clips, say). The most general kind (engine::Object) picks the kind by the file's extension.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

// A loaded resource of some kind; empty when nothing was loaded.
struct AssetObject {
  std::shared_ptr<void> object;
  std::type_index type = typeid(void);

  explicit operator bool() const { return object != nullptr; }
  // The object when it is of kind T, else null.
  template <class T>
  std::shared_ptr<T> As() const {
    if (!object || type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(object);
  }
  template <class T>
  static AssetObject Of(std::shared_ptr<T> value) {
    if (!value) return {};
    return AssetObject{std::move(value), typeid(T)};
  }
};

class ResourceLoaders {
 public:
  // The kind that stands for "any resource".
  static std::type_index GeneralType() { return typeid(engine::Object); }

  struct Kind {
    std::type_index type = typeid(void);
    std::vector<std::string> extensions;  // lower case, without the dot
    std::function<AssetObject(const std::string& path)> load;
    std::function<AssetObject(const AssetObject&)> copy;
  };

  // Replaces an earlier registration of the same type.
  template <class T>
  static void Register(std::vector<std::string> extensions,
                       std::function<std::shared_ptr<T>(const std::string& path)> load,
                       std::function<std::shared_ptr<T>(const T&)> copy) {
    Kind k;
    k.type = typeid(T);
    k.extensions = std::move(extensions);
    k.load = [load = std::move(load)](const std::string& path) { return AssetObject::Of<T>(load(path)); };
    k.copy = [copy = std::move(copy)](const AssetObject& a) {
      auto typed = a.As<T>();
      return typed ? AssetObject::Of<T>(copy(*typed)) : AssetObject{};
    };
    RegisterKind(std::move(k));
  }
  static void RegisterKind(Kind kind);

  // The packaged resource at `path` (without extension) as `type`; empty, with a logged error,
  // when it is missing or cannot be read as that kind.
  static AssetObject Load(const std::string& path, std::type_index type);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return Load(path, typeid(T)).template As<T>();
  }
  // A separate copy of a loaded object; empty for kinds that cannot be copied.
  static AssetObject Copy(const AssetObject& asset);
};

// An asynchronous load of a packaged resource: done on a later frame (at once when no engine runs).
class ResourceRequest : public std::enable_shared_from_this<ResourceRequest> {
 public:
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string path, std::type_index type);
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string path) {
    return LoadAsync(std::move(path), typeid(T));
  }

  bool isDone() const { return done_; }
  const AssetObject& asset() const { return asset_; }
  const std::string& path() const { return path_; }

  ResourceRequest(std::string path, std::type_index type) : path_(std::move(path)), type_(type) {}

 private:
  void Complete();

  std::string path_;
  std::type_index type_;
  AssetObject asset_;
  bool done_ = false;
};
