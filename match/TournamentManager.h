// The tournament ladder: generated for a difficulty and the player's character (the easy enemies,
// then the medium, hard and boss ones, each tier shuffled), kept in the preferences store under
// "tournament", read back by the menu, advanced after each battle. It tells the tournament battle
// the enemy's health and aim table, and counts tournaments won per difficulty for the unlocks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/core/SceneSingleton.h"
#include "match/TournamentSettings.h"

class ShopItemCharacter;

class TournamentManager : public SceneSingleton<TournamentManager> {
 public:
  static constexpr std::string_view TOURNAMENT_KEY = "tournament";
  static constexpr std::string_view kSettingsResource = "match/tournament.json";
  // The authored tiers, aim tables and settings read when the manager is created (tests point it
  // elsewhere).
  static inline std::string settingsResource{kSettingsResource};

  using CharacterList = std::vector<engine::Ref<ShopItemCharacter>>;

  // --- settings ---
  CharacterList easyEnemies;
  CharacterList mediumEnemies;
  CharacterList hardEnemies;
  CharacterList bossEnemies;
  std::vector<HittingPobability> easyEnemiesHittingProbability;
  std::vector<HittingPobability> mediumEnemiesHittingProbability;
  std::vector<HittingPobability> hardEnemiesHittingProbability;
  std::vector<HittingPobability> bossEnemiesHittingProbability;
  std::vector<TournamentSettings> availableTournamentSettings;  // one entry per difficulty
  float mediumTournamentHittingOffset = 0;
  float mediumTournamentHittingOffsetProbability = 0;
  float hardTournamentHittingOffset = 0;
  float hardTournamentHittingOffsetProbability = 0;
  int easyWinsForMediumUnlock = 1;
  int mediumWinsForHardUnlock = 1;

  // The ladder's shuffles; seeded so a ladder is a function of its seed.
  engine::RandomGenerator random{0x70u};

  void Awake() override;
  // Replaces the settings with those of an authored settings text (tier members by catalogue id);
  // false (logged, settings unchanged) when the text is no settings object.
  bool LoadSettings(std::string_view jsonText);

  const CharacterList& EasyCharacters() const { return easyEnemies; }
  const CharacterList& MediumCharacters() const { return mediumEnemies; }
  const CharacterList& HardCharacters() const { return hardEnemies; }
  const CharacterList& BossCharacters() const { return bossEnemies; }

  const TournamentDescription& CurrentTournament() const { return currentTournament; }
  bool IsMediumTournamentUnlocked() const;
  bool IsHardTournamentUnlocked() const;

  // health x healthIncreaseCoeff ^ currentEnemyNumber: both fighters' health in the next battle.
  float CurrentEnemyHealth() const;
  // The aim table of the current enemy's tier: medium, hard or boss when it is listed there (looked
  // up in that order), else the easy table.
  const std::vector<HittingPobability>& CurrentEnemyHittingProbability();

  // The catalogue characters of the ladder, in order (null for an id the catalogue does not know).
  const std::vector<engine::Ref<ShopItemCharacter>>& Enemies();
  // The enemy of the next battle; null when the ladder has none left.
  ShopItemCharacter* EnemyCharacter();
  ShopItemCharacter* PlayerCharacter();
  // Every enemy of the ladder has been beaten.
  bool IsTournamentSuccessfullyEnded();

  // What a near-certain computer shot may become in Medium and Hard tournaments, and how likely.
  float HittingOffset() const;
  float HittingOffsetProbability() const;

  // "+award" of the difficulty's tournament achievement; none for other values.
  std::optional<std::string> TournamentCoinsAward(TournamentDifficultType difficult) const;

  // Reads the stored tournament; true when the menu may offer to resume it. A stored value that
  // cannot be read, or that does not describe a ladder, is replaced in memory by a new tournament
  // (logged); it is left in the store until the next save.
  bool LoadTournament();
  void ResetTournament();
  void GenerateTournament(TournamentDifficultType difficult, const ShopItemCharacter* currentCharacter);
  void StartTournamentLevel();
  void EndTournamentLevel(bool isWin);
  void SetCanBeContinued(bool value);
  // Writes the description under "tournament" and saves the store at once.
  void SaveTournament();
  void GenerateEnemies(const CharacterList& sourceList, int count);
  std::vector<int> GenerateRandomPermutation(int count);

 private:
  // The reason a read description cannot be played, or empty when it can.
  static std::string Problem(const TournamentDescription& description);
  static ShopItemCharacter* CatalogueCharacter(std::string_view productID);
  void ClearCaches();

  TournamentDescription currentTournament;
  engine::Ref<ShopItemCharacter> playerCharacter;
  std::vector<engine::Ref<ShopItemCharacter>> enemies;
};
