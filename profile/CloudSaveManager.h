// The door to the cloud storage: registers itself as the process-wide instance and survives scene
// loads. No storage is filled in on this platform, so loading and saving perform no call.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CloudSaveImplementation {
 public:
  virtual ~CloudSaveImplementation() = default;
  virtual void LoadFromCloud() = 0;
  virtual void SaveToCloud() = 0;
};

class LogOnlyCloudSave : public CloudSaveImplementation {
 public:
  static constexpr std::string_view kPrefix = "[LogOnlyCloudSave] ";
  void LoadFromCloud() override;
  void SaveToCloud() override;
};

class CloudSaveManager : public engine::Behaviour {
 public:
  static inline engine::Event<> OnSaveLoaded;

  // Null until one is created.
  static CloudSaveManager* Instance() { return instance_; }

  std::unique_ptr<CloudSaveImplementation> cloudSaveImplementation;  // nothing fills it here

  void Awake() override;
  void OnDestroy() override;

  void LoadFromCloud();
  void SaveToCloud();
  void SaveLoadedCallback();

 private:
  static inline CloudSaveManager* instance_ = nullptr;
};
