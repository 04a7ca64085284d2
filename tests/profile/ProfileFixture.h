// A main scene with the profile's pieces: the game manager with its statistics and achievement
// components, the catalogue from the content files and the cloud-save manager, in the test world
// (its store and its fixed clock). The neighbours' slots record what the profile asks of them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "match/GameManager.h"
#include "profile/CloudSaveManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ProfileLinks.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "support/TestWorld.h"

class RecordingCloudSave : public CloudSaveImplementation {
 public:
  int loads = 0;
  int saves = 0;
  void LoadFromCloud() override { ++loads; }
  void SaveToCloud() override { ++saves; }
};

class ProfileTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::PlatformSystem>();
    ProfileLinks::playAudioWithKey = [this](std::string_view key) { sounds.emplace_back(key); };
    ProfileLinks::setNeedPlayUnlockModeEffect = [this](GameType mode) { unlockEffects.push_back(mode); };

    engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
    gameManager = managerObject->AddComponent<GameManager>();
    stats = engine::GameObject::Create("Statistics", managerObject->transform())
                ->AddComponent<StatisticsManager>();
    achievements = engine::GameObject::Create("Microachievements", managerObject->transform())
                       ->AddComponent<MicroachievementsManager>();
    shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    cloud = engine::GameObject::Create("CloudSaveManager")->AddComponent<CloudSaveManager>();
    auto recorder = std::make_unique<RecordingCloudSave>();
    cloudSaves = recorder.get();
    cloud->cloudSaveImplementation = std::move(recorder);
  }

  // The store read back from its file, as after a restart.
  void ReloadStore() { ASSERT_TRUE(world.ReloadStore()); }

  int Count(const std::string& sound) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == sound ? 1 : 0;
    return n;
  }

  GameManager* gameManager = nullptr;
  StatisticsManager* stats = nullptr;
  MicroachievementsManager* achievements = nullptr;
  ShopManager* shop = nullptr;
  CloudSaveManager* cloud = nullptr;
  RecordingCloudSave* cloudSaves = nullptr;
  std::vector<std::string> sounds;
  std::vector<GameType> unlockEffects;
};
