// A versus-computer match made the way the game makes one: the levels manager builds the match
// controller of the game type from its template, the spawner makes the two fighters and each
// turn's weapon, and the game manager steps the match and the camera each physics step. The
// fighters stand on the duel's flat ground, 1000 units apart.
#pragma once

#include <vector>

#include "../combat/WeaponWorld.h"
#include "combat/fighter/CharacterDamageHandler.h"
#include "combat/fighter/ShootingInfo.h"
#include "fatalities/PeriodicalDamage.h"
#include "match/LevelsManager.h"
#include "match/LocationsManager.h"
#include "match/ObjectsSpawner.h"

namespace match_test {

using fighter_test::kStep;

// The duel's controller: the fighters' places, and what the tests watch of the turn.
class DuelLevel : public Level {
 public:
  int turns = 0;
  int drawnTurn = 0;  // the last turn whose shooter drew its weapon: a shot may be aimed
  int steps = 0;      // physics steps the match was given
  std::vector<Character*>* losers = nullptr;  // the fixture's: the match goes when it ends
  WeaponType forcedWeapon = WeaponType::None;  // thrown every turn instead of the shooter's draw

  engine::Vector3 LeftArcherPosition() override { return {-500, 2, 0}; }
  engine::Vector3 RightArcherPosition() override { return {500, 2, 0}; }
  void UpdateLevel(float deltaTime) override {
    ++steps;
    Level::UpdateLevel(deltaTime);
  }
  void NextTurn(bool switchArcher) override {
    ++turns;
    Level::NextTurn(switchArcher);
  }
  WeaponType CurrentWeaponType() override {
    const WeaponType drawn = Level::CurrentWeaponType();
    return forcedWeapon != WeaponType::None ? forcedWeapon : drawn;
  }
  void EnableDragging() override {
    Level::EnableDragging();
    drawnTurn = turns;
  }
  void EndLevel(Character* loser) override {
    if (losers) losers->push_back(loser);
    Level::EndLevel(loser);
  }
};

class MatchWorld : public fighter_test::MatchWeaponWorld {
 protected:
  static inline const std::vector<WeaponType> kFirstWeapons{WeaponType::Spear, WeaponType::RoadSign};
  static inline const std::vector<WeaponType> kSecondWeapons{WeaponType::Hatchet};

  void SetUp() override {
    SetUpWorld();
    auto* managerObject = engine::GameObject::Create("LevelsManager");
    levels = managerObject->AddComponent<LevelsManager>();
    // The levels manager built its map from the registered templates when it woke: this one
    // replaces them.
    levels->GetLevelsData()->levelsTemplates = {{GameType::VSComputer, LevelTemplate()}};
    levels->GetLevelsData()->Init();
    auto flat = engine::MakeTemplate(
        "Flat", [](engine::GameObject& root) { root.AddComponent<fighter_test::FlatLocation>(); });
    for (LocationType type : kAllLocationTypes)
      levels->GetLocationsManager()->locations.emplace_back(type, flat);
    ObjectsSpawner* spawner = levels->GetObjectsSpawner();
    spawner->charactersTemplates = {Armed("First", CharacterVoiceType::ManNormal, kFirstWeapons),
                                    Armed("Second", CharacterVoiceType::Woman, kSecondWeapons)};
    spawner->FirstSelectedCharacter = 0;
    spawner->SecondSelectedCharacter = 1;
    players = Level::OnPlayerChanged.Add([this](int p) { changes.push_back(p); });
  }

  // The match controller of the duel, as a mode's template would configure it.
  engine::TemplateRef LevelTemplate() {
    return engine::MakeTemplate("Duel", [](engine::GameObject& root) {
      auto* duel = root.AddComponent<DuelLevel>();
      duel->gameType = GameType::VSComputer;
      duel->isSecondArcherEnabled = true;
      duel->floorSettings = {FloorSettings{}};
      duel->cameraSettings.minX = -3000;
      duel->cameraSettings.maxX = 3000;
      duel->weaponsTransform = engine::GameObject::Create("Weapons", root.transform())->transform();
      duel->charactersTransfrom = engine::GameObject::Create("Characters", root.transform())->transform();
    });
  }

  engine::TemplateRef Armed(const std::string& name, CharacterVoiceType voice,
                            std::vector<WeaponType> weapons) {
    engine::TemplateRef fighter = FighterTemplate(name, voice);
    auto acidTemplate = engine::MakeTemplate("Acid", [](engine::GameObject& go) {
      go.AddComponent<PeriodicalDamage>()->type = PeriodicalDamageType::Acid;
    });
    auto handler = engine::MakeTemplate("DamageHandler", [acidTemplate](engine::GameObject& root) {
      auto* damages = root.AddComponent<CharacterDamageHandler>();
      engine::GameObject* acid = engine::Instantiate(acidTemplate, root.transform());
      acid->SetActive(false);
      damages->periodicalDamageTemplates.emplace_back(acid->GetComponent<PeriodicalDamage>());
    });
    return engine::MakeTemplate(name, [fighter, weapons, handler](engine::GameObject& root) {
      fighter->build(root);
      auto* character = root.GetComponent<Character>();
      character->availableWeapons = weapons;
      character->damageHandlerTemplate = handler;
    });
  }

  // Starts the versus-computer match from the seed; false when none was made.
  bool StartMatch(std::uint32_t seed) {
    changes.clear();
    levels->SetMatchSeed(seed);
    game->currentGameType = GameType::VSComputer;
    if (!game->StartGame()) return false;
    duel = dynamic_cast<DuelLevel*>(levels->CurrentLevel());
    if (!duel) return false;
    duel->losers = &losers;
    level = duel;
    first = duel->CharacterFirst();
    second = duel->CharacterSecond();
    return first && second;
  }

  // One turn as a player plays it: once the shooter has drawn, the aim (an absolute angle) and
  // the release. The weapon of the turn.
  WeaponGeneral* Shoot(float angle, float speed) {
    const auto drawn = [&] {
      return (duel->turns > 0 && duel->drawnTurn == duel->turns) || duel->IsLevelFinished();
    };
    if (SecondsUntil(drawn, 10) < 0) return nullptr;
    Character* shooter = duel->ActiveCharacter();
    WeaponGeneral* weapon = duel->CurrentWeapon();
    if (!shooter || !weapon) return nullptr;
    shooter->SetCurrentAngleAndVelocity(ShootingInfo(angle, speed, ShootType::None, false), 1, false);
    duel->ReleaseWeapon();
    return weapon;
  }
  // A throw that lands well away from the other fighter: backwards, up and short.
  WeaponGeneral* ShootAway() { return Shoot(duel->ActiveCharacter() == first ? 120.0f : 60.0f, 500); }

  // Seconds until the turn passes from the fighter (-1 when it does not within the limit).
  float SecondsUntilTurnPasses(const Character* shooter, float limit) {
    return SecondsUntil([&] { return duel->ActiveCharacter() != shooter || duel->IsLevelFinished(); }, limit);
  }

  LevelsManager* levels = nullptr;
  DuelLevel* duel = nullptr;
  std::vector<int> changes;
  std::vector<Character*> losers;  // of each match's end
  engine::Subscription players;
};

}  // namespace match_test
