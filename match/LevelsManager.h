// Owner of the running match controller: the registry of match controller templates by game
// type, the object spawner, and the locations. It makes the match of a game type, steps it each
// physics step and removes it. Every match gets its own seed from the manager's seed stream, so a
// run of matches replays from the manager's seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "foundation/core/GameType.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/core/TemplateRegistry.h"
#include "match/Level.h"

class CameraController;
class LocationsManager;
class ObjectsSpawner;

// The match controller templates, one per game type: the first template of a type wins.
class LevelsData : public engine::Behaviour {
 public:
  using Entry = TemplateRegistry<GameType>::Entry;

  // Authored. Left empty, the templates registered under TemplateName are used.
  std::vector<Entry> levelsTemplates;

  // "Level_" followed by the type's name.
  static std::string TemplateName(GameType type);
  static std::string GameTypeName(GameType type);

  // Builds the registry from the list (once; a list with duplicates logs them at each build).
  void Init();
  // Throws "Missing level with TYPE : <name>" for a type without template; builds the registry
  // first when it is empty.
  const engine::TemplateRef& GetLevel(GameType type);
  bool HasLevel(GameType type);
  // A new match controller of the type, or null (logged) when its template holds none.
  Level* CreateLevel(GameType type, engine::Transform* parent = nullptr);

 private:
  TemplateRegistry<GameType> levelsMap{"Duplicate level type", "Missing level with TYPE : ", &GameTypeName};
};

class LevelsManager : public SceneSingleton<LevelsManager> {
 public:
  engine::TemplateRef objectsSpawnerTemplate;
  engine::Ref<LocationsManager> locationsManager;  // made on this object when not set
  engine::Ref<LevelsData> levelsData;              // made on this object when not set
  // The match controller of the running match; null outside a match.
  engine::Ref<Level> currentLevel;

  void Awake() override;

  Level* CurrentLevel() const { return currentLevel.get(); }
  // Made from its template on first use (a bare one without template), under this object.
  ObjectsSpawner* GetObjectsSpawner();
  LevelsData* GetLevelsData();
  LocationsManager* GetLocationsManager();

  // The match controller of the type, set up with the game manager, the spawner, the camera and
  // the locations. Throws for a type without template; a match that cannot be set up (no fighter)
  // is removed again and gives null, logged.
  Level* CreateLevel(GameType type, CameraController* cameraController);
  void UpdateLevel(float deltaTime);
  void RemoveLevel();

  // Whether an achievement report is the player's: not in the computer's or the online opponent's
  // turn, nor in a match of two people; any report outside a match is.
  bool PlayerReportsCount() const;

  // The seed the next matches draw their seeds from (the headless runner replays by it).
  void SetMatchSeed(std::uint32_t seed);
  std::uint32_t LastMatchSeed() const { return lastMatchSeed; }

 private:
  engine::Ref<ObjectsSpawner> objectsSpawner;
  engine::Subscription achievementReports;
  engine::RandomGenerator seeds{0x4A7C4u};
  std::uint32_t lastMatchSeed = 0;
};
