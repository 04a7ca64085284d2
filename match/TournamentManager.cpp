/*
 * Runs a tournament as a ladder of enemies that the player beats one after another. LoadSettings
 * fills the tiers from the authored JSON, GenerateTournament draws a ladder from them, and
 * StartTournamentLevel and EndTournamentLevel move through it. Progress lives in
 * currentTournament, which these steps write to the preferences as JSON and LoadTournament reads
 * back and checks. The ladder holds catalogue ids; Enemies and PlayerCharacter turn them into
 * catalogue entries on demand and cache them, so the caches depend on the ids staying the same.
 * Finished easy and medium ladders raise the win counters that unlock the next difficulty.
 */
#include "match/TournamentManager.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/data/Json.h"
#include "match/GameManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"

namespace {

// The authored settings: tier members by catalogue id.
struct TournamentSettingsFile {
  std::vector<std::string> easyEnemies;
  std::vector<std::string> mediumEnemies;
  std::vector<std::string> hardEnemies;
  std::vector<std::string> bossEnemies;
  std::vector<HittingPobability> easyEnemiesHittingProbability;
  std::vector<HittingPobability> mediumEnemiesHittingProbability;
  std::vector<HittingPobability> hardEnemiesHittingProbability;
  std::vector<HittingPobability> bossEnemiesHittingProbability;
  std::vector<TournamentSettings> availableTournamentSettings;
  float mediumTournamentHittingOffset = 0;
  float mediumTournamentHittingOffsetProbability = 0;
  float hardTournamentHittingOffset = 0;
  float hardTournamentHittingOffsetProbability = 0;
  int easyWinsForMediumUnlock = 1;
  int mediumWinsForHardUnlock = 1;

  static const JsonRecordInfo& JsonDescription() {
    using F = TournamentSettingsFile;
    const JsonFieldOptions probability = JsonFieldOptions::Between(0, 1);
    static const JsonRecordInfo info =
        JsonRecord<F>("TournamentSettingsFile")
            .Field("easyEnemies", &F::easyEnemies)
            .Field("mediumEnemies", &F::mediumEnemies)
            .Field("hardEnemies", &F::hardEnemies)
            .Field("bossEnemies", &F::bossEnemies)
            .Field("easyEnemiesHittingProbability", &F::easyEnemiesHittingProbability)
            .Field("mediumEnemiesHittingProbability", &F::mediumEnemiesHittingProbability)
            .Field("hardEnemiesHittingProbability", &F::hardEnemiesHittingProbability)
            .Field("bossEnemiesHittingProbability", &F::bossEnemiesHittingProbability)
            .Field("availableTournamentSettings", &F::availableTournamentSettings)
            .Field("mediumTournamentHittingOffset", &F::mediumTournamentHittingOffset, probability)
            .Field("mediumTournamentHittingOffsetProbability", &F::mediumTournamentHittingOffsetProbability,
                   probability)
            .Field("hardTournamentHittingOffset", &F::hardTournamentHittingOffset, probability)
            .Field("hardTournamentHittingOffsetProbability", &F::hardTournamentHittingOffsetProbability,
                   probability)
            .Field("easyWinsForMediumUnlock", &F::easyWinsForMediumUnlock, JsonFieldOptions::AtLeast(0))
            .Field("mediumWinsForHardUnlock", &F::mediumWinsForHardUnlock, JsonFieldOptions::AtLeast(0))
            .Build();
    return info;
  }
};

// Null without a game manager; the callers then treat tournaments as locked and leave wins
// uncounted.
StatisticsManager* Statistics() {
  GameManager* game = GameManager::InstanceIfExist();
  return game ? game->statisticsManager() : nullptr;
}

// Compares addresses, so it relies on the tiers and the ladder pointing at the same catalogue
// objects.
bool Holds(const TournamentManager::CharacterList& list, const ShopItemCharacter* character) {
  for (const engine::Ref<ShopItemCharacter>& entry : list) {
    if (entry.get() == character) return true;
  }
  return false;
}

bool Positive(float value) { return std::isfinite(value) && value > 0; }

}  // namespace

void TournamentManager::Awake() {
  SceneSingleton<TournamentManager>::Awake();
  std::optional<std::string> text = engine::Resources::LoadText(settingsResource);
  if (!text) {
    engine::Log::Error("TournamentManager: the settings '", settingsResource,
                       "' are missing; no tournament can be played");
    return;
  }
  LoadSettings(*text);
}

bool TournamentManager::LoadSettings(std::string_view jsonText) {
  // Read into a local record first: if the text can't be read, the method returns false with the
  // current settings untouched.
  TournamentSettingsFile file;
  if (!Json::ReadContent(jsonText, file, settingsResource)) return false;

  ShopManager* shop = ShopManager::Instance();
  // An unknown id makes the tier shorter rather than failing the load: with three ids, one of them
  // unknown, the tier holds two enemies.
  auto resolve = [shop](const std::vector<std::string>& ids, std::string_view tier) {
    CharacterList list;
    for (const std::string& id : ids) {
      ShopItemCharacter* character = shop ? shop->CharacterByID(id) : nullptr;
      if (!character) {
        engine::Log::Error("TournamentManager: the ", tier, " enemy '", id,
                           "' is not in the catalogue; it is left out");
        continue;
      }
      list.emplace_back(character);
    }
    return list;
  };
  easyEnemies = resolve(file.easyEnemies, "easy");
  mediumEnemies = resolve(file.mediumEnemies, "medium");
  hardEnemies = resolve(file.hardEnemies, "hard");
  bossEnemies = resolve(file.bossEnemies, "boss");
  easyEnemiesHittingProbability = std::move(file.easyEnemiesHittingProbability);
  mediumEnemiesHittingProbability = std::move(file.mediumEnemiesHittingProbability);
  hardEnemiesHittingProbability = std::move(file.hardEnemiesHittingProbability);
  bossEnemiesHittingProbability = std::move(file.bossEnemiesHittingProbability);
  availableTournamentSettings = std::move(file.availableTournamentSettings);
  mediumTournamentHittingOffset = file.mediumTournamentHittingOffset;
  mediumTournamentHittingOffsetProbability = file.mediumTournamentHittingOffsetProbability;
  hardTournamentHittingOffset = file.hardTournamentHittingOffset;
  hardTournamentHittingOffsetProbability = file.hardTournamentHittingOffsetProbability;
  easyWinsForMediumUnlock = file.easyWinsForMediumUnlock;
  mediumWinsForHardUnlock = file.mediumWinsForHardUnlock;
  return true;
}

// With a requirement of 0 the tournament is open from the start, but only if the statistics can be
// reached.
bool TournamentManager::IsMediumTournamentUnlocked() const {
  const StatisticsManager* stats = Statistics();
  return stats && stats->TournamentEasyWin() >= easyWinsForMediumUnlock;
}

bool TournamentManager::IsHardTournamentUnlocked() const {
  const StatisticsManager* stats = Statistics();
  return stats && stats->TournamentMediumWin() >= mediumWinsForHardUnlock;
}

// Grows geometrically with the enemies beaten: health 100 and coefficient 1.2 give 100 for the
// first enemy, 120 for the second and 144 for the third.
float TournamentManager::CurrentEnemyHealth() const {
  const TournamentSettings& s = currentTournament.settings;
  return s.health * std::pow(s.healthIncreaseCoeff, static_cast<float>(currentTournament.currentEnemyNumber));
}

// The tier is worked out from the enemy itself, as the ladder stores ids without their tier. A
// missing enemy, or one in none of the three lists tested, takes the easy table; one listed in
// several takes the first match.
const std::vector<HittingPobability>& TournamentManager::CurrentEnemyHittingProbability() {
  const ShopItemCharacter* enemy = EnemyCharacter();
  if (enemy) {
    if (Holds(mediumEnemies, enemy)) return mediumEnemiesHittingProbability;
    if (Holds(hardEnemies, enemy)) return hardEnemiesHittingProbability;
    if (Holds(bossEnemies, enemy)) return bossEnemiesHittingProbability;
  }
  return easyEnemiesHittingProbability;
}

const std::vector<engine::Ref<ShopItemCharacter>>& TournamentManager::Enemies() {
  if (!enemies.empty()) return enemies;
  // An id that isn't found still adds a null entry, which keeps positions here equal to those in
  // enemiesID; skipping it would make currentEnemyNumber point at the wrong enemy.
  for (const std::string& id : currentTournament.enemiesID) enemies.emplace_back(CatalogueCharacter(id));
  return enemies;
}

// Null in two cases: the number is outside the ladder, as after the last win, or the id there has
// no catalogue entry.
ShopItemCharacter* TournamentManager::EnemyCharacter() {
  const auto& ladder = Enemies();
  const int number = currentTournament.currentEnemyNumber;
  if (number < 0 || static_cast<size_t>(number) >= ladder.size()) return nullptr;
  return ladder[static_cast<size_t>(number)].get();
}

// A failed lookup isn't remembered and is tried again on the next call.
ShopItemCharacter* TournamentManager::PlayerCharacter() {
  if (!playerCharacter) playerCharacter = CatalogueCharacter(currentTournament.playerCharacterID);
  return playerCharacter.get();
}

// The number counts beaten enemies, so a ladder of three is done at 3. The test for more than 0
// keeps an empty ladder, where 0 equals 0, from counting as won.
bool TournamentManager::IsTournamentSuccessfullyEnded() {
  const int number = currentTournament.currentEnemyNumber;
  return number > 0 && static_cast<size_t>(number) == Enemies().size();
}

float TournamentManager::HittingOffset() const {
  switch (currentTournament.settings.difficultType) {
    case TournamentDifficultType::Hard:
      return hardTournamentHittingOffset;
    case TournamentDifficultType::Medium:
      return mediumTournamentHittingOffset;
    default:
      return 1;
  }
}

float TournamentManager::HittingOffsetProbability() const {
  switch (currentTournament.settings.difficultType) {
    case TournamentDifficultType::Hard:
      return hardTournamentHittingOffsetProbability;
    case TournamentDifficultType::Medium:
      return mediumTournamentHittingOffsetProbability;
    default:
      return 0;
  }
}

std::optional<std::string> TournamentManager::TournamentCoinsAward(TournamentDifficultType difficult) const {
  MicroachievementType type = MicroachievementType::None;
  switch (difficult) {
    case TournamentDifficultType::Easy:
      type = MicroachievementType::TournamentWinEasy;
      break;
    case TournamentDifficultType::Medium:
      type = MicroachievementType::TournamentWinMedium;
      break;
    case TournamentDifficultType::Hard:
      type = MicroachievementType::TournamentWinHard;
      break;
    default:
      return std::nullopt;
  }
  GameManager* game = GameManager::InstanceIfExist();
  const MicroachievementsManager* achievements = game ? game->microachievementsManager() : nullptr;
  if (!achievements) return std::nullopt;
  const MicroachievementInfo info = achievements->InfoByType(type);
  if (info.type != type) return std::nullopt;
  return info.AwardString();
}

// Returns the first reason why a tournament can't be played, or an empty string when there is
// none.
std::string TournamentManager::Problem(const TournamentDescription& d) {
  const auto difficulty = static_cast<int32_t>(d.settings.difficultType);
  if (difficulty < static_cast<int32_t>(TournamentDifficultType::None) ||
      difficulty > static_cast<int32_t>(TournamentDifficultType::Hard)) {
    return "an unknown difficulty " + std::to_string(difficulty);
  }
  // A number equal to the ladder's size is allowed, as it marks a finished ladder: with three
  // enemies, 0 to 3 pass and 4 doesn't.
  if (d.currentEnemyNumber < 0 || static_cast<size_t>(d.currentEnemyNumber) > d.enemiesID.size()) {
    return "enemy number " + std::to_string(d.currentEnemyNumber) + " outside a ladder of " +
           std::to_string(d.enemiesID.size());
  }
  if (!Positive(d.settings.health) || !Positive(d.settings.healthIncreaseCoeff)) {
    return "a health that is not a positive number";
  }
  return {};
}

// The result tells whether there is a tournament to resume; false also covers a readable one that
// is finished or was lost.
bool TournamentManager::LoadTournament() {
  const std::string text = CustomPlayerPrefs::GetString(TOURNAMENT_KEY);
  if (text.empty()) {
    currentTournament.settings.difficultType = TournamentDifficultType::None;
    return false;
  }
  TournamentDescription read;
  std::string problem;
  if (!Json::Deserialize(text, read)) {
    problem = "it is not a tournament description";
  } else {
    problem = Problem(read);
  }
  // A ladder read from the store may name other characters than the ones looked up so far.
  ClearCaches();
  if (!problem.empty()) {
    engine::Log::Warning("TournamentManager: the stored tournament cannot be played (", problem,
                         "); a new tournament starts");
    currentTournament = TournamentDescription{};
    return false;
  }
  // Nothing is left to resume once the last enemy has been beaten.
  if (read.canBeContinued && static_cast<size_t>(read.currentEnemyNumber) >= read.enemiesID.size()) {
    read.canBeContinued = false;
  }
  currentTournament = std::move(read);
  return currentTournament.canBeContinued;
}

// Goes back to the first enemy but keeps the ladder's ids, so the cached characters still match
// and need no clearing.
void TournamentManager::ResetTournament() {
  currentTournament.canBeContinued = false;
  currentTournament.currentEnemyNumber = 0;
  SaveTournament();
}

void TournamentManager::GenerateTournament(TournamentDifficultType difficult,
                                           const ShopItemCharacter* currentCharacter) {
  currentTournament.enemiesID.clear();
  // None returns before the save, so the stored tournament stays as it was.
  if (difficult == TournamentDifficultType::None) {
    currentTournament.settings.difficultType = TournamentDifficultType::None;
    return;
  }
  bool found = false;
  for (const TournamentSettings& settings : availableTournamentSettings) {
    if (settings.difficultType != difficult) continue;
    currentTournament.settings = settings;
    found = true;
    break;
  }
  if (!found) {
    engine::Log::Error("TournamentManager: no settings for difficulty ", static_cast<int32_t>(difficult),
                       "; the previous settings are kept");
  }
  // Set before the enemies are drawn, because GenerateEnemies compares with this id to keep the
  // player from meeting their own character.
  currentTournament.playerCharacterID = currentCharacter ? currentCharacter->ProductID() : std::string{};
  ClearCaches();
  const TournamentSettings& s = currentTournament.settings;
  // The tiers are added from easy to boss, and that is the order of the fights. Counts 3, 2, 1, 1
  // give seven enemies with the boss last, provided the tiers hold enough characters.
  GenerateEnemies(easyEnemies, s.easyEnemiesCount);
  GenerateEnemies(mediumEnemies, s.mediumEnemiesCount);
  GenerateEnemies(hardEnemies, s.hardEnemiesCount);
  GenerateEnemies(bossEnemies, s.bossEnemiesCount);
  currentTournament.currentEnemyNumber = 0;
  SaveTournament();
}

// Marking and saving the tournament before the fight lets LoadTournament report it as resumable if
// the game stops during the level.
void TournamentManager::StartTournamentLevel() {
  currentTournament.canBeContinued = true;
  SaveTournament();
}

void TournamentManager::EndTournamentLevel(bool isWin) {
  // A win with no enemy left (the battle's end reported twice) neither advances nor counts again.
  const bool enemyLeft =
      currentTournament.currentEnemyNumber >= 0 &&
      static_cast<size_t>(currentTournament.currentEnemyNumber) < currentTournament.enemiesID.size();
  if (isWin && enemyLeft) {
    ++currentTournament.currentEnemyNumber;
    // Tested after the step: with three enemies, the win at number 2 makes it 3, which ends the
    // ladder, closes it for resuming and adds one to the difficulty's win counter.
    const bool ended =
        static_cast<size_t>(currentTournament.currentEnemyNumber) >= currentTournament.enemiesID.size();
    currentTournament.canBeContinued = !ended;
    StatisticsManager* stats = Statistics();
    if (ended && stats) {
      switch (currentTournament.settings.difficultType) {
        case TournamentDifficultType::Hard:
          stats->set_TournamentHardWin(stats->TournamentHardWin() + 1);
          break;
        case TournamentDifficultType::Medium:
          stats->set_TournamentMediumWin(stats->TournamentMediumWin() + 1);
          break;
        case TournamentDifficultType::Easy:
          stats->set_TournamentEasyWin(stats->TournamentEasyWin() + 1);
          break;
        default:
          break;
      }
    }
  } else {
    // Reached on a loss, or on a win with nobody left; the enemy number stays as it is.
    currentTournament.canBeContinued = false;
  }
  SaveTournament();
}

void TournamentManager::SetCanBeContinued(bool value) {
  currentTournament.canBeContinued = value;
  SaveTournament();
}

void TournamentManager::SaveTournament() {
  const std::string text = Json::Serialize(currentTournament);
  // An empty text stands for a failed write. Storing it would lose the saved tournament, as
  // LoadTournament takes an empty string to mean that none is stored.
  if (text.empty()) {
    engine::Log::Error("TournamentManager: the tournament could not be written; the stored one is kept");
    return;
  }
  CustomPlayerPrefs::SetString(TOURNAMENT_KEY, text, true);
}

void TournamentManager::GenerateEnemies(const CharacterList& sourceList, int count) {
  const int size = static_cast<int>(sourceList.size());
  // The player's own character may be in the list, so one entry more than `count` is needed to be
  // sure of filling it: a list of three with a count of 3 logs the error and yields two enemies if
  // the player is among them. The ladder is still built from what there is.
  if (count > size - 1) engine::Log::Error("Incorrect tournament settings for characters count!");
  if (count <= 0) return;
  int added = 0;
  // Walking a shuffled order picks distinct list positions without retries; skipped entries don't
  // count as added, so the next ones take their place.
  for (int index : GenerateRandomPermutation(size)) {
    if (added >= count) break;
    const ShopItemCharacter* candidate = sourceList[static_cast<size_t>(index)].get();
    if (!candidate) continue;
    std::string id = candidate->ProductID();
    if (id == currentTournament.playerCharacterID) continue;
    currentTournament.enemiesID.push_back(std::move(id));
    ++added;
  }
}

// A Fisher-Yates shuffle: position i swaps with one drawn from i to the end, itself included, so
// uniform draws make every order equally likely. For count 3, the draws 2 and 1 turn 0, 1, 2 into
// 2, 1, 0 and then leave it.
std::vector<int> TournamentManager::GenerateRandomPermutation(int count) {
  std::vector<int> permutation;
  if (count <= 0) return permutation;
  permutation.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) permutation.push_back(i);
  for (int i = 0; i < count - 1; ++i) {
    const int r = random.Range(i, count);
    std::swap(permutation[static_cast<size_t>(i)], permutation[static_cast<size_t>(r)]);
  }
  return permutation;
}

// Looks among the available characters only, whereas LoadSettings resolves the tiers with
// CharacterByID. Null without a shop, for an empty id or when nothing matches.
ShopItemCharacter* TournamentManager::CatalogueCharacter(std::string_view productID) {
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!shop || productID.empty()) return nullptr;
  for (ShopItemCharacter* character : shop->AvailableCharacters()) {
    if (character && character->ProductID() == productID) return character;
  }
  return nullptr;
}

// Both caches go together, as both are derived from the ids in currentTournament. Without this,
// Enemies would go on returning the previous ladder.
void TournamentManager::ClearCaches() {
  playerCharacter.reset();
  enemies.clear();
}
