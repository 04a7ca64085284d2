/*
 * Forwards load and save requests to whichever implementation is set, does nothing when there is
 * none, and passes the loaded signal on to listeners.
 */
#include "profile/CloudSaveManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void LogOnlyCloudSave::LoadFromCloud() { engine::Log::Info(kPrefix, "LoadFromCloud"); }
void LogOnlyCloudSave::SaveToCloud() { engine::Log::Info(kPrefix, "SaveToCloud"); }

void CloudSaveManager::Awake() {
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void CloudSaveManager::OnDestroy() {
  // If a later manager has already taken the slot, destroying the earlier one must not clear it.
  if (instance_ == this) instance_ = nullptr;
}

void CloudSaveManager::LoadFromCloud() {
  if (cloudSaveImplementation) cloudSaveImplementation->LoadFromCloud();
}

void CloudSaveManager::SaveToCloud() {
  if (cloudSaveImplementation) cloudSaveImplementation->SaveToCloud();
}

void CloudSaveManager::SaveLoadedCallback() { OnSaveLoaded.Invoke(); }
