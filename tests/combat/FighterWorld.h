// A small duel for the fighter tests that need the game's match: two fighters standing on static
// ground, a match controller stepped by the physics loop, the HUD, the game camera's limits, the
// profile's statistics and the sounds the fighters ask for, in the test world on a silent audio
// device.
#pragma once

#include "FighterBench.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/Ground.h"
#include "match/Level.h"
#include "match/Location.h"
#include "profile/MicroachievementsManager.h"
#include "profile/StatisticsManager.h"
#include "screens/GameScreen.h"

namespace fighter_test {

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

// The fighters in the game's match: its controller, the game camera, the game manager with the
// profile and the HUD.
class FighterWorld : public FighterBench {
 protected:
  void SetUp() override {
    SetUpWorld();
    SetUpDuel();
  }

  // The camera, the sounds, the game manager with the profile, the HUD and the ground.
  void SetUpWorld() {
    SetUpClocks();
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
    MakeGround<Ground>();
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

  // The match controller of the duel (a mode's, in the mode tests).
  virtual Level* AddLevel(engine::GameObject& object) { return object.AddComponent<Level>(); }
  int DrivenIntoWeaponsCacheSize() const override { return level->drivenIntoWeaponsCacheSize; }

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
};

}  // namespace fighter_test
