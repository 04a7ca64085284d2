// The levels manager's registry of match controllers, the spawner's registries and the game
// manager refusing a match that cannot be built.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "MatchWorld.h"
#include "combat/weapon/WeaponTemplates.h"
#include "engine/core/Log.h"
#include "profile/StatisticsManager.h"

namespace match_test {
namespace {

class LevelsManagerTest : public MatchWorld {};

std::string ThrownBy(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST_F(LevelsManagerTest, TheFirstTemplateOfATypeWinsAndAMissingTypeThrowsWithItsName) {
  engine::LogCapture log;
  LevelsData* data = levels->GetLevelsData();
  const engine::TemplateRef duel = data->levelsTemplates.front().second;
  const engine::TemplateRef other = engine::MakeTemplate(
      "Other", [](engine::GameObject& root) { root.AddComponent<Level>()->gameType = GameType::VSComputer; });
  data->levelsTemplates = {
      {GameType::VSComputer, duel}, {GameType::VSComputer, other}, {GameType::VSComputer, other}};
  data->Init();
  EXPECT_EQ(data->GetLevel(GameType::VSComputer), duel);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duplicate level type"));
  EXPECT_EQ(ThrownBy([&] { data->GetLevel(GameType::Tournament); }), "Missing level with TYPE : Tournament");

  ObjectsSpawner* spawner = levels->GetObjectsSpawner();
  EXPECT_EQ(ThrownBy([&] { spawner->GetObject(LevelObjectType::Apple); }),
            "Missing object with TYPE : Apple");
  EXPECT_EQ(spawner->CreateCharacter(2), nullptr);  // beyond the fighter templates
  EXPECT_EQ(spawner->CreateCharacter(-1), nullptr);
}

TEST_F(LevelsManagerTest, AMissingWeaponThrowsWithTheNameOfItsType) {
  ObjectsSpawner* spawner = levels->GetObjectsSpawner();
  spawner->weaponsTemplates = {{WeaponType::Spear, WeaponTemplates().Get(WeaponType::Spear)}};
  spawner->Init();
  EXPECT_EQ(spawner->GetWeapon(WeaponType::Spear), WeaponTemplates().Get(WeaponType::Spear));
  EXPECT_EQ(ThrownBy([&] { spawner->GetWeapon(WeaponType::Chainsaw); }),
            "Missing weapon with TYPE : Chainsaw");
  EXPECT_EQ(ThrownBy([&] { spawner->GetWeapon(WeaponType::Snowball); }),
            "Missing weapon with TYPE : Snowball");
  // The game's own registry names its keys the same way.
  ASSERT_FALSE(WeaponTemplates().Contains(WeaponType::None));
  EXPECT_EQ(ThrownBy([&] { WeaponTemplates().Get(WeaponType::None); }), "Missing weapon with TYPE : None");
  // A number outside the enumeration stands for itself.
  EXPECT_EQ(WeaponTypeName(static_cast<WeaponType>(kWeaponTypeCount)), std::to_string(kWeaponTypeCount));
}

TEST_F(LevelsManagerTest, AMatchWithoutTemplateIsRefusedAndTheGameStaysWhereItWas) {
  engine::LogCapture log;
  int starts = 0;
  engine::Subscription started = GameManager::OnGameStart.Add([&] { ++starts; });
  game->currentGameType = GameType::Tournament;
  EXPECT_FALSE(game->StartGame());
  EXPECT_FALSE(game->IsGameRunning());
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing level with TYPE : Tournament"));

  // A second fighter that is not a throwing fighter: the match cannot start its turns.
  levels->GetObjectsSpawner()->charactersTemplates[1] =
      engine::MakeTemplate("Statue", [](engine::GameObject&) {});
  game->currentGameType = GameType::VSComputer;
  game->StartGame();
  EXPECT_FALSE(game->IsGameRunning());
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be set up"));
  EXPECT_EQ(starts, 0);
  StepSeconds(3);  // no first turn comes
}

TEST_F(LevelsManagerTest, AStartedMatchStartsTheCoinsOfTheLastGameAgain) {
  stats->AddCoins(25);
  ASSERT_GT(stats->CoinsFromLastGame(), 0);
  ASSERT_TRUE(StartMatch(1));
  EXPECT_EQ(stats->CoinsFromLastGame(), 0);
}

TEST_F(LevelsManagerTest, AWeaponWithoutTemplateEndsTheMatchInsteadOfTheGame) {
  // Every weapon type has a template in the game: this spawner knows the spear only.
  levels->GetObjectsSpawner()->weaponsTemplates = {{WeaponType::Spear, WeaponTemplates().Get(WeaponType::Spear)}};
  levels->GetObjectsSpawner()->charactersTemplates[0] =
      Armed("First", CharacterVoiceType::ManNormal, {WeaponType::Syringe});
  engine::LogCapture log;
  ASSERT_TRUE(StartMatch(1));
  StepSeconds(2.5f);  // the first turn
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing weapon with TYPE : "));
  EXPECT_EQ(losers, std::vector<Character*>{first});
  EXPECT_EQ(levels->CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace match_test
