// A main scene with the profile's pieces: the game manager with its statistics and achievement
// components, the catalogue from the content files and the cloud-save manager, in the test world
// (its store and its fixed clock). The game's sound configuration plays on the silent output, so
// what the profile plays shows as live sound objects. The slots of neighbours not built yet record
// what the profile asks of them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundObject.h"
#include "audio/SoundsManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "foundation/gui/GUIScreenManager.h"
#include "match/GameManager.h"
#include "profile/CloudSaveManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ProfileData.h"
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
    engine::AudioDevice::OpenSilent();
    engine.AddSystem<engine::AudioSystem>();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject::Create("SoundsManager")->AddComponent<SoundsManager>();

    screens = engine::GameObject::Create("GUIScreenManager")->AddComponent<GUIScreenManager>();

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

  // The sounds of that key started and not stopped since the last ClearSounds().
  static int Count(const std::string& sound) {
    int n = 0;
    for (SoundObject* s : SoundObject::LiveInstances())
      n += engine::IsAlive(s) && !s->isStopped && s->SoundID() == sound ? 1 : 0;
    return n;
  }
  static void ClearSounds() { SoundsManager::StopAllSounds(0); }

  GameManager* gameManager = nullptr;
  StatisticsManager* stats = nullptr;
  MicroachievementsManager* achievements = nullptr;
  ShopManager* shop = nullptr;
  CloudSaveManager* cloud = nullptr;
  RecordingCloudSave* cloudSaves = nullptr;
  GUIScreenManager* screens = nullptr;
  // The modes whose unlock effect the menu is asked to play, in mode order.
  std::vector<GameType> UnlockEffects() const {
    std::vector<GameType> modes;
    const std::pair<GameType, bool> flags[] = {
        {GameType::VSHuman, screens->IsNeedPlayUnlockVSHumanModeEffect},
        {GameType::BirdsHunt, screens->IsNeedPlayUnlockBirdHuntModeEffect},
        {GameType::AppleShoot, screens->IsNeedPlayUnlockAppleModeEffect},
        {GameType::Tournament, screens->IsNeedPlayUnlockTournamentModeEffect},
        {GameType::Multiplayer, screens->IsNeedPlayUnlockMultiplayerModeEffect}};
    for (const auto& [mode, on] : flags)
      if (on) modes.push_back(mode);
    return modes;
  }
};
