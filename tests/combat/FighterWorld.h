// A small duel for the fighter tests: two fighters standing on static ground, a match controller
// stepped by the physics loop, the HUD, the game camera's limits, the profile's statistics and the
// sounds the fighters ask for, in the test world (its clocks and store) on a silent audio device.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundObject.h"
#include "audio/SoundsManager.h"
#include "combat/Character.h"
#include "combat/CharacterDamageHandler.h"
#include "combat/SkeletonRagdoll.h"
#include "combat/WeaponGeneral.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonData.h"
#include "fatalities/FatalityManager.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/Ground.h"
#include "match/Level.h"
#include "match/Location.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"
#include "screens/GameScreen.h"
#include "support/TestWorld.h"

namespace fighter_test {

constexpr float kStep = 0.02f;  // one physics step per frame

// Flat ground at y 0 everywhere.
class FlatLocation : public Location {
 public:
  engine::Vector3 GetPositionOnFloor(float x) const override { return {x, 0, 0}; }
};

// Stands in for the levels manager: the match's update each physics step.
class LevelDriver : public engine::Behaviour {
 public:
  engine::Ref<Level> level;
  void FixedUpdate() override {
    if (Level* l = level.get()) l->UpdateLevel(engine::Time::deltaTime());
  }
};

// A weapon that counts how often a fighter let go of it.
class RecordingWeapon : public WeaponGeneral {
 public:
  int dropped = 0;
  void RemoveFromCharacter() override { ++dropped; }
};

// The brawler: a body with head, arms and legs, each with its "ragdoll" bounding box, and the
// fighter's animations.
inline std::shared_ptr<const engine::SkeletonData> Brawler() {
  static const std::shared_ptr<const engine::SkeletonData> data =
      engine::SkeletonData::LoadFile(THROWDOWN_CONTENT_DIR "/resources/characters/brawler/brawler.json");
  return data;
}
inline constexpr const char* kParts[] = {"body",   "head",    "upper_arm_r", "lower_arm_r", "thigh_r",
                                         "shin_r", "thigh_l", "shin_l",      "upper_arm_l", "lower_arm_l"};

// The sounds the fighters and the HUD ask for; each plays a long silent-device clip.
inline const char* kSoundConfig = R"({
  "AudioCategories": [
    {"Name": "InGame", "volume": 1, "AudioItems": [
      {"Name": "character_hit_body", "subItems": [{}]},
      {"Name": "character_hit_bones", "subItems": [{}]},
      {"Name": "character_woman_pain", "subItems": [{}]},
      {"Name": "character_man_beefy_pain", "subItems": [{}]},
      {"Name": "character_ground_drag", "Loop": 1, "subItems": [{}]},
      {"Name": "knockout", "subItems": [{}]},
      {"Name": "finish_him", "subItems": [{}]},
      {"Name": "finish_her", "subItems": [{}]},
      {"Name": "finish_him_appear", "subItems": [{}]}
    ]}
  ]
})";

class FighterWorld : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    SetUpWorld();
    SetUpDuel();
  }

  // The camera, the sounds, the game manager with the profile, the HUD and the ground.
  void SetUpWorld() {
    engine::Random::InitState(1234);  // the seed the recorded duels were tuned with
    engine::AudioDevice::OpenSilent();
    engine.AddSystem<engine::PhysicsWorld>();
    engine.AddSystem<engine::AudioSystem>();
    engine::Time::set_fixedDeltaTime(kStep);

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    camera = cameraObject->AddComponent<CameraController>();
    SetCameraLimit(&LevelCameraSettings::minX, -3000);
    SetCameraLimit(&LevelCameraSettings::maxX, 3000);
    ConfigureSounds();

    auto* gameObject = engine::GameObject::Create("GameManager");
    game = gameObject->AddComponent<GameManager>();
    stats =
        engine::GameObject::Create("Statistics", gameObject->transform())->AddComponent<StatisticsManager>();
    engine::GameObject::Create("Microachievements", gameObject->transform())
        ->AddComponent<MicroachievementsManager>();
    game->cameraController = camera;
    hud = engine::GameObject::Create("GameScreen")->AddComponent<GameScreen>();

    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->set_position({0, -50, 0});
    ground->AddComponent<engine::BoxCollider>()->set_size({8000, 100, 400});
    ground->AddComponent<Ground>();
  }

  // The match controller with the two fighters standing ready, the first one's turn.
  void SetUpDuel() {
    auto* levelObject = engine::GameObject::Create("Level");
    level = AddLevel(*levelObject);
    level->gameType = GameType::VSComputer;
    level->cameraController = camera;
    level->cameraSettings = camera->LevelSettings();
    level->location = engine::GameObject::Create("Location")->AddComponent<FlatLocation>();
    levelObject->AddComponent<LevelDriver>()->level = level;

    first = MakeFighter("First", -500, false, CharacterVoiceType::ManNormal);
    second = MakeFighter("Second", 500, true, CharacterVoiceType::Woman);
    level->characterFirst = first;
    level->characterSecond = second;
    level->activeCharacter = first;
    for (Character* f : {first, second}) {
      f->Init(level, -1);
      f->PlayIdleAnimation();
    }
    Steps(5);
  }

  void ConfigureSounds() {
    SoundsManager* sounds = SoundsManager::Instance();
    ASSERT_TRUE(sounds->LoadConfiguration(kSoundConfig));
    for (const auto& category : sounds->AudioCategories)
      for (const auto& item : category->AudioItems)
        for (const auto& sub : item->subItems) {
          std::vector<int16_t> samples(8000 * 30, 0);
          sub->set_Clip(engine::AudioClip::FromSamples(item->Name, std::move(samples), 1, 8000));
        }
  }

  // The match controller of the duel (a mode's, in the mode tests).
  virtual Level* AddLevel(engine::GameObject& object) { return object.AddComponent<Level>(); }

  // Further parts of each fighter, built with it before it wakes.
  virtual void AddParts(engine::GameObject& /*root*/, Character& /*fighter*/) {}

  Character* MakeFighter(const std::string& name, float x, bool flipped, CharacterVoiceType voice) {
    engine::GameObject* go = engine::Instantiate(*FighterTemplate(name, voice));
    go->transform()->set_position({x, 2, 0});
    Character* fighter = go->GetComponent<Character>();
    fighter->set_IsFlipped(flipped);
    fighter->drivenIntoWeaponsCacheSize = level->drivenIntoWeaponsCacheSize;
    return fighter;
  }

  // The brawler fighter with its standing body parts and the parts AddParts gives it.
  engine::TemplateRef FighterTemplate(const std::string& name, CharacterVoiceType voice) {
    auto data = Brawler();
    EXPECT_NE(data, nullptr);
    return engine::MakeTemplate(name, [this, data, voice](engine::GameObject& root) {
      root.set_layer(engine::LayerMask::NameToLayer("Character"));
      auto* fighter = root.AddComponent<Character>();
      fighter->characterVoiceType = voice;
      fighter->fatalityManager = root.AddComponent<FatalityManager>();
      auto* skeletonObject = engine::GameObject::Create("Skeleton", root.transform());
      auto* skeleton = skeletonObject->AddComponent<engine::SkeletonAnimation>();
      skeleton->set_skeletonDataAsset(data);
      skeleton->ignoreFrameUpdate = true;
      auto* ragdoll = skeletonObject->AddComponent<SkeletonRagdoll>();
      ragdoll->startingBoneName = "body";
      ragdoll->thickness = 10;
      // Heavy enough that the push back from beyond the camera's limits (3e8 for one step)
      // gives a few hundred units a second.
      ragdoll->rootMass = 20000;
      fighter->skeletonAnimation = skeleton;
      fighter->ragdoll = ragdoll;
      fighter->rootTransform = skeletonObject->transform();
      auto* body = engine::GameObject::Create("Body", root.transform());
      body->transform()->set_localPosition({0, 120, 0});
      fighter->bodyTransform = body->transform();
      // The standing body parts: trigger boxes on followers of their bones.
      for (const char* bone : kParts) {
        auto* followerObject = engine::GameObject::Create(bone, skeletonObject->transform());
        auto* follower = followerObject->AddComponent<engine::BoneFollower>();
        follower->skeletonAnimation = skeleton;
        follower->boneName = bone;
        auto* part =
            engine::GameObject::Create(std::string("[BoundingBox3D]") + bone, followerObject->transform());
        auto* box = part->AddComponent<engine::BoxCollider>();
        box->set_size({30, 30, 30});
        box->set_isTrigger(true);
        if (std::string(bone) == "head") fighter->headCollider = box;
      }
      AddParts(root, *fighter);
    });
  }

  void Steps(int n) { engine.StepFrames(n, kStep); }
  void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
  // Steps until the predicate holds; the seconds it took, or -1 after maxSeconds.
  float SecondsUntil(const std::function<bool()>& predicate, float maxSeconds) {
    for (int i = 0; i * kStep <= maxSeconds; ++i) {
      if (predicate()) return static_cast<float>(i) * kStep;
      Steps(1);
    }
    return -1;
  }

  // A hit as a weapon hands it over: its damage for the collider times the speed ratio (capped).
  static CollisionInfo Hit(const std::string& bone, float damage) {
    CollisionInfo hit;
    hit.boneName = bone;
    hit.damage = damage;
    hit.direction = {-1, 0, 0};
    hit.speedRatio = 1;
    hit.fatality = WeaponType::Hatchet;
    hit.fatalityActvationType = FatalityActivationType::Collision;
    return hit;
  }

  // Instances of the sound still playing (the clips outlast every test).
  static int Playing(const std::string& key) {
    int n = 0;
    for (SoundObject* s : SoundObject::LiveInstances())
      if (engine::IsAlive(s) && s->SoundID() == key && !s->isStopped) ++n;
    return n;
  }

  std::string Track(const Character& fighter, int track) const {
    auto entry = fighter.SkeletonAnimation()->state()->GetCurrent(track);
    return entry ? entry->animationName() : "";
  }

  CameraController* camera = nullptr;
  // Changes one of the game camera's settings (its horizontal limits, say).
  void SetCameraLimit(float LevelCameraSettings::*field, float value) {
    LevelCameraSettings settings = camera->LevelSettings();
    settings.*field = value;
    camera->set_LevelSettings(settings);
  }
  GameManager* game = nullptr;
  StatisticsManager* stats = nullptr;
  GameScreen* hud = nullptr;
  Level* level = nullptr;
  Character* first = nullptr;
  Character* second = nullptr;
};

}  // namespace fighter_test
