/*
 * Makes, steps and removes the match controller and keeps the helpers it needs. LevelsData
 * resolves a game type to a template, from the authored list or, when that is empty, from
 * templates found by name. CreateLevel seeds the new controller, initialises it and drops it again
 * if set-up fails. The helpers are made on first request and then cached, and a subscription made
 * in Awake lets the current match veto achievement reports.
 */
#include "match/LevelsManager.h"

#include <array>

#include "combat/fighter/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/GameManager.h"
#include "match/LocationsManager.h"
#include "match/ObjectsSpawner.h"
#include "profile/MicroachievementsManager.h"

namespace {
// The types looked up by template name. One left out here is found only through the authored list.
constexpr std::array<GameType, 6> kGameTypes{GameType::VSComputer, GameType::VSHuman,
                                             GameType::BirdsHunt,  GameType::AppleShoot,
                                             GameType::Tournament, GameType::Multiplayer};

// Prefers the kept reference, then a component already on the owner, and adds a new one only when
// both are missing. The result is stored in kept, so later calls skip the search.
template <class T>
T* OwnOrAdd(engine::GameObject& owner, engine::Ref<T>& kept) {
  if (T* existing = kept.get()) return existing;
  T* found = owner.GetComponent<T>();
  if (!found) found = owner.AddComponent<T>();
  kept = found;
  return found;
}
}  // namespace

std::string LevelsData::GameTypeName(GameType type) {
  switch (type) {
    case GameType::None:
      return "None";
    case GameType::VSComputer:
      return "VSComputer";
    case GameType::VSHuman:
      return "VSHuman";
    case GameType::BirdsHunt:
      return "BirdsHunt";
    case GameType::AppleShoot:
      return "AppleShoot";
    case GameType::Tournament:
      return "Tournament";
    case GameType::Multiplayer:
      return "Multiplayer";
  }
  // Reached only by a value outside the enumerators: 42 cast to GameType gives "42". Leaving out a
  // default case lets compilers warn when a new type is not handled.
  return std::to_string(static_cast<int>(type));
}

std::string LevelsData::TemplateName(GameType type) { return "Level_" + GameTypeName(type); }

void LevelsData::Init() {
  // A non-empty authored list replaces the lookup by name entirely; the two sources are not
  // merged.
  if (!levelsTemplates.empty()) {
    levelsMap.Build(levelsTemplates);
    return;
  }
  std::vector<Entry> registered;
  for (GameType type : kGameTypes)
    if (engine::TemplateRef tmpl = engine::Templates::Find(TemplateName(type)))
      registered.emplace_back(type, tmpl);
  levelsMap.Build(registered);
}

const engine::TemplateRef& LevelsData::GetLevel(GameType type) {
  // Lookups work before Awake has run, as an empty registry is built on demand. If no template is
  // found it stays empty, and the next lookup tries again.
  if (levelsMap.size() == 0) Init();
  return levelsMap.Get(type);
}

bool LevelsData::HasLevel(GameType type) {
  if (levelsMap.size() == 0) Init();
  return levelsMap.Contains(type);
}

Level* LevelsData::CreateLevel(GameType type, engine::Transform* parent) {
  return InstantiateHolding<Level>(GetLevel(type), "match controller", parent);
}

void LevelsManager::Awake() {
  SceneSingleton<LevelsManager>::Awake();
  GetLevelsData()->Init();
  GetLocationsManager()->Init();
  // The handler can only turn the shared answer to false, so a refusal by another subscriber is
  // not undone.
  achievementReports = MicroachievementsManager::OnReportCounting.Add([this](bool& counts) {
    if (!PlayerReportsCount()) counts = false;
  });
}

bool LevelsManager::PlayerReportsCount() const {
  const Level* level = CurrentLevel();
  if (level == nullptr) return true;
  // With no active fighter the game type alone decides. VSHuman and Multiplayer matches count
  // nothing, whoever's turn it is.
  if (const Character* active = level->ActiveCharacter();
      active && (active->IsAI() || active->IsMultiplayerEnemy))
    return false;
  return level->gameType != GameType::VSHuman && level->gameType != GameType::Multiplayer;
}

LevelsData* LevelsManager::GetLevelsData() { return OwnOrAdd(*gameObject(), levelsData); }
LocationsManager* LevelsManager::GetLocationsManager() { return OwnOrAdd(*gameObject(), locationsManager); }

ObjectsSpawner* LevelsManager::GetObjectsSpawner() {
  if (ObjectsSpawner* spawner = objectsSpawner.get()) return spawner;
  ObjectsSpawner* spawner = nullptr;
  if (objectsSpawnerTemplate) {
    if (engine::GameObject* made = engine::Instantiate(objectsSpawnerTemplate, transform()))
      spawner = made->GetComponent<ObjectsSpawner>();
  }
  if (!spawner)
    spawner = engine::GameObject::Create("ObjectsSpawner", transform())->AddComponent<ObjectsSpawner>();
  // Runs once per spawner, since later calls return the cached one at the top.
  spawner->Init();
  objectsSpawner = spawner;
  return spawner;
}

void LevelsManager::SetMatchSeed(std::uint32_t seed) { seeds.Seed(seed); }

Level* LevelsManager::CreateLevel(GameType type, CameraController* cameraController) {
  Level* level = GetLevelsData()->CreateLevel(type, transform());
  if (!level) return nullptr;
  // Set before Init so that RemoveLevel can find and destroy this controller if set-up fails.
  currentLevel = level;
  // Each controller made takes one number from the stream, even if its set-up then fails. It is
  // seeded before Init so that draws made there already follow the match's seed.
  lastMatchSeed = seeds.NextUInt();
  level->Seed(lastMatchSeed);
  level->Init(GameManager::InstanceIfExist(), GetObjectsSpawner(), cameraController, GetLocationsManager());
  if (!level->IsSetUp()) {
    engine::Log::Error("LevelsManager: the ", LevelsData::GameTypeName(type), " match could not be set up");
    RemoveLevel();
    return nullptr;
  }
  return level;
}

void LevelsManager::UpdateLevel(float deltaTime) {
  if (Level* level = currentLevel.get()) level->UpdateLevel(deltaTime);
}

void LevelsManager::RemoveLevel() {
  // Destroys the controller's whole game object, not just the component. The reference is cleared
  // straight after, so CurrentLevel gives null at once.
  if (Level* level = currentLevel.get()) engine::Object::Destroy(level->gameObject());
  currentLevel.reset();
}
