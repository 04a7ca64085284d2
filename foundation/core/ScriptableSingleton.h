// Settings assets: loaded once per run from the packaged resources by the class's name (a JSON
// object, content/resources/<Name>.json), or made with the constructor defaults when missing.
//
//   class SizeSettings : public ScriptableSingleton<SizeSettings> {
//    public:
//     float scale = 1;
//     void ReadFields(const SettingsFields& f) override { f.Read("scale", scale); }
//   };
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "foundation/data/SettingsFields.h"
#include "foundation/core/TypeName.h"

// Base of authored data objects: copies the fields of a packaged asset over the defaults.
class ScriptableObject {
 public:
  virtual ~ScriptableObject() = default;
  virtual void ReadFields(const SettingsFields& /*fields*/) {}
};

namespace settings_detail {
// The packaged asset at `resourcePath` when it exists, is a JSON object and (when it names one)
// was written for `typeName`.
std::optional<SettingsFields> LoadAsset(const std::string& resourcePath, const std::string& typeName);
// Remembers how to forget one settings class's cached asset.
void TrackCache(void (*drop)());
}  // namespace settings_detail

// Forgets every cached settings asset, so each one loads again on its next use (between tests).
void DropAllCachedSettings();

template <class T>
class ScriptableSingleton : public ScriptableObject {
 public:
  static std::string FileName() { return TypeName::Short(typeid(T)); }
  // The asset lies at the root of the packaged resources under the type's name.
  static std::string ResourcePath() { return FileName(); }

  // Never null.
  static T* Instance() {
    LoadCached();
    if (!cachedInstance) {
      engine::Log::Warning("No instance of ", FileName(), " found, using default values");
      Cache(std::make_unique<T>());
      cachedInstance->OnCreate();
    }
    return cachedInstance.get();
  }
  static bool DoesInstanceExist() {
    LoadCached();
    return cachedInstance != nullptr;
  }

  // Runs only on an instance made with default values.
  virtual void OnCreate() {}

 protected:
  // Forgets the cached asset so the next use loads it again (tests that run more than once).
  static void DropCachedInstance() { cachedInstance.reset(); }

 private:
  static void LoadCached() {
    if (cachedInstance) return;
    if (auto fields = settings_detail::LoadAsset(ResourcePath(), FileName())) {
      auto loaded = std::make_unique<T>();
      loaded->ReadFields(*fields);
      Cache(std::move(loaded));
    }
  }
  static void Cache(std::unique_ptr<T> instance) {
    static const bool tracked = (settings_detail::TrackCache(&DropCachedInstance), true);
    (void)tracked;
    cachedInstance = std::move(instance);
  }

  static inline std::unique_ptr<T> cachedInstance;
};
