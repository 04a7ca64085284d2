// The fighter tests' bench: two brawlers on static ground and the sounds the fighters ask for, in
// the test world (its clocks and store) on a silent audio device. A world built on it gives the
// fighters their match (FighterWorld.h: the game's; TestArena.h: a small test arena).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundObject.h"
#include "audio/SoundsManager.h"
#include "combat/fighter/Character.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "combat/fighter/SkeletonRagdoll.h"
#include "combat/weapon/WeaponGeneral.h"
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
#include "support/TestWorld.h"

namespace fighter_test {

constexpr float kStep = 0.02f;  // one physics step per frame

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

class FighterBench : public testing_support::WorldTest {
 protected:
  // The clocks, the physics and the silent audio device.
  void SetUpClocks() {
    engine::Random::InitState(1234);  // the seed the recorded duels were tuned with
    engine::AudioDevice::OpenSilent();
    engine.AddSystem<engine::PhysicsWorld>();
    engine.AddSystem<engine::AudioSystem>();
    engine::Time::set_fixedDeltaTime(kStep);
  }

  // Static ground under the fighters, its top at y 0, with its piece of terrain.
  template <class Piece>
  static void MakeGround() {
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->set_position({0, -50, 0});
    ground->AddComponent<engine::BoxCollider>()->set_size({8000, 100, 400});
    ground->AddComponent<Piece>();
  }

  // The fighters' cache of weapons driven into them, as their match gives it.
  virtual int DrivenIntoWeaponsCacheSize() const = 0;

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

  // Further parts of each fighter, built with it before it wakes.
  virtual void AddParts(engine::GameObject& /*root*/, Character& /*fighter*/) {}

  Character* MakeFighter(const std::string& name, float x, bool flipped, CharacterVoiceType voice) {
    engine::GameObject* go = engine::Instantiate(*FighterTemplate(name, voice));
    go->transform()->set_position({x, 2, 0});
    Character* fighter = go->GetComponent<Character>();
    fighter->set_IsFlipped(flipped);
    fighter->drivenIntoWeaponsCacheSize = DrivenIntoWeaponsCacheSize();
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

  Character* first = nullptr;
  Character* second = nullptr;
};

}  // namespace fighter_test
