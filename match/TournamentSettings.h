// The tournament's records: its difficulties, the settings of one difficulty (the terrain, how many
// enemies of each tier and the fighters' health) and the description of a running tournament, which
// is what the preferences store keeps under "tournament".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/TournamentDifficultType.h"
#include "foundation/data/Json.h"
#include "match/FloorSettings.h"

#include "combat/fighter/HittingPobability.h"

struct TournamentSettings {
  TournamentDifficultType difficultType = TournamentDifficultType::None;
  std::vector<FloorSettings> floorSettings;  // the terrain of the tournament's battles
  int easyEnemiesCount = 0;
  int mediumEnemiesCount = 0;
  int hardEnemiesCount = 0;
  int bossEnemiesCount = 0;
  float health = 3;               // the fighters' health in the first battle (a fighter's own is 3)
  float healthIncreaseCoeff = 1;  // the factor it grows by per battle won

  int CharactersCount() const {
    return easyEnemiesCount + mediumEnemiesCount + hardEnemiesCount + bossEnemiesCount;
  }

  static const JsonRecordInfo& JsonDescription();
};

struct TournamentDescription {
  TournamentSettings settings;         // copied from the difficulty's settings when generated
  std::vector<std::string> enemiesID;  // product ids of the enemies, in ladder order
  int currentEnemyNumber = 0;          // the next enemy to fight, 0 to the number of enemies
  std::string playerCharacterID;       // product id of the player's character
  bool canBeContinued = false;         // the menu offers to resume it

  static const JsonRecordInfo& JsonDescription();
};
