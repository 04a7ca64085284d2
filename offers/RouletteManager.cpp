/*
 * Picks what a chest holds and pays it out. GenerateReward refreshes the lists of characters still
 * to be won, loads the weight table that suits the player's record, adjusts it to those lists and
 * stores the pick in currentRewardInfo, which OpenReward grants before it zeroes the keys. Weights
 * are held as running sums, so a draw goes to the first entry whose sum reaches it. Loading a
 * table overwrites currentRewardInfo, so none may be loaded between the pick and the grant.
 */
#include "offers/RouletteManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/core/TournamentDifficultType.h"
#include "foundation/data/CSVReader.h"
#include "foundation/data/LocalisationManager.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "services/BramothIds.h"
#include "services/CheckTouch.h"
#include "services/GameBramoth.h"

namespace {

StatisticsManager* Statistics() { return StatisticsManager::InstanceIfExist(); }

// With no statistics the answer is yes, so the amounts shown are then the doubled ones.
bool DoubleCoins() {
  const StatisticsManager* stats = Statistics();
  return stats == nullptr || stats->DoubleCoins();
}

// A whole row as a non-negative decimal integer.
std::optional<int> ParseWeight(std::string_view row) {
  int value = 0;
  const char* end = row.data() + row.size();
  const auto [ptr, ec] = std::from_chars(row.data(), end, value);
  // The parse must end exactly at the row's end: "12 " and "3.5" stop early and are rejected, as
  // are an empty row, a negative number and one too large for an int.
  if (row.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> RouletteRewardInfo::WinDescription() const {
  if (IsCoins())
    return std::to_string(RouletteManager::ShownCoins(type)) +
           LocalisationManager::LocalizedStringOrSource(std::string(WIN_REWARD_COINS));
  if (!IsCharacter()) return std::nullopt;
  const ShopItemCharacter* character = archer.get();
  if (!character) return std::nullopt;
  return character->LocalizedName() +
         LocalisationManager::LocalizedStringOrSource(std::string(WIN_REWARD_ARCHER));
}

// Clamped on reading as well as on writing, so a negative stored value counts as no keys.
int RouletteManager::KeysCount() { return std::max(0, CustomPlayerPrefs::GetInt(kKeysCountKey, 0)); }

void RouletteManager::set_KeysCount(int value) {
  CustomPlayerPrefs::SetInt(kKeysCountKey, std::max(0, value), true);
}

int RouletteManager::Coins1() { return DoubleCoins() ? COINS1 * 2 : COINS1; }
int RouletteManager::Coins2() { return DoubleCoins() ? COINS2 * 2 : COINS2; }
int RouletteManager::Coins3() { return DoubleCoins() ? COINS3 * 2 : COINS3; }

int RouletteManager::ShownCoins(RouletteRewardType type) {
  switch (type) {
    case RouletteRewardType::Coins1:
      return Coins1();
    case RouletteRewardType::Coins2:
      return Coins2();
    case RouletteRewardType::Coins3:
      return Coins3();
    default:
      return 0;
  }
}

// The undoubled amounts, because AddCoins applies the doubling itself; handing it the ShownCoins
// figure would double the award twice.
int RouletteManager::GrantedCoins(RouletteRewardType type) {
  switch (type) {
    case RouletteRewardType::Coins1:
      return COINS1;
    case RouletteRewardType::Coins2:
      return COINS2;
    case RouletteRewardType::Coins3:
      return COINS3;
    default:
      return 0;
  }
}

void RouletteManager::Awake() {
  // Fills weightsInfo and currentRewardInfo at once, so both hold entries before the first reward
  // is generated.
  InitializeWeights();
  // The overlay's video is of the result chest's kind, and pays as the result screen's does: one
  // watched video and one more key.
  chestPaid_ = CheckTouch::OnChestPaid.Add([] {
    if (StatisticsManager* stats = Statistics()) stats->SuperSonicManager_OnVideoFinish(true);
    set_KeysCount(KeysCount() + 1);
  });
}

void RouletteManager::InitializeWeights(const std::string* forcedChanceWeight) {
  const std::string& name = forcedChanceWeight ? *forcedChanceWeight : rouletteChanceWeight;
  const std::optional<std::string> text = engine::Resources::LoadText(name);
  if (!text) {
    engine::Log::Error("[RouletteManager] the weight table ", name, " cannot be read: coins only");
    // The requested name is kept even though the safe entries stand in for its contents.
    currentTable = name;
    UseSafeTable();
    return;
  }
  LoadWeights(*text, name);
}

void RouletteManager::UseSafeTable() {
  // Coins1 takes every draw; the rows every pick indexes are all there.
  weightsInfo.clear();
  // Every running sum is 1, so a draw of 1 already stops at the first entry.
  for (int k = 0; k < kRouletteRewardTypesCount; ++k) weightsInfo.emplace_back(1, k);
  currentRewardInfo = weightsInfo.front();
}

// Returns false when the text is rejected; the safe table has then replaced the previous weights,
// which are not kept.
bool RouletteManager::LoadWeights(std::string_view tableText, std::string_view tableName) {
  currentTable = std::string(tableName);
  const std::vector<std::string> rows = CSVReader::SplitCsvGridByRows(tableText);
  std::vector<RouletteRewardInfo> entries;
  int sum = 0;
  bool valid = rows.size() == static_cast<size_t>(kRouletteRewardTypesCount);
  for (size_t k = 0; valid && k < rows.size(); ++k) {
    const std::optional<int> weight = ParseWeight(rows[k]);
    // The sums stay far below overflow: each row is bounded by the total's range.
    if (!weight || *weight > (1 << 24)) {
      valid = false;
      break;
    }
    // Rows of 50, 30 and 20 become sums of 50, 80 and 100. A row of 0 repeats the sum before it
    // and so can't be drawn.
    sum += *weight;
    entries.emplace_back(sum, static_cast<int>(k));
  }
  if (!valid || sum <= 0) {
    engine::Log::Error("[RouletteManager] the weight table ", tableName, " is not ", kRouletteRewardTypesCount,
                       " rows of weights (", rows.size(), " rows): coins only");
    UseSafeTable();
    return false;
  }
  weightsInfo = std::move(entries);
  currentRewardInfo = weightsInfo.front();
  return true;
}

void RouletteManager::CheckCharacters() {
  ordinaryCharacters.clear();
  premiumCharacters.clear();
  ShopManager* shop = ShopManager::InstanceIfExist();
  if (!shop) return;
  for (ShopItemCharacter* character : shop->AvailableCharacters()) {
    if (!character) continue;
    // Only characters the player could still gain stay in the lists; one on trial is left out too.
    if (character->Bought() || character->DefaultCharacter() || character->IsTry()) continue;
    if (character->IsDailySpecialGift() || character->IsVideoSpecialGift() || character->IsMultiplayerWinsGift())
      continue;
    // A premium character marked as without roulette goes into neither list.
    if (!character->IsPremium())
      ordinaryCharacters.emplace_back(character);
    else if (!character->IsWithoutRoulette())
      premiumCharacters.emplace_back(character);
  }
}

// Moves the share of an empty character list to other entries by changing their running sums. It
// edits the loaded table in place, so it must run once per load: in the tournament case below a
// second run would start from the changed sums and give a different result.
void RouletteManager::CheckWeights(bool isTournamentCharacterReward) {
  if (weightsInfo.size() < static_cast<size_t>(kRouletteRewardTypesCount)) return;
  RouletteRewardInfo& coins3 = weightsInfo[static_cast<size_t>(RouletteRewardType::Coins3)];
  RouletteRewardInfo& ordinary = weightsInfo[static_cast<size_t>(RouletteRewardType::Ordinary)];
  const int premium = weightsInfo[static_cast<size_t>(RouletteRewardType::Premium)].weight;
  // With its sum raised to the premium one, the ordinary entry takes over the premium share.
  if (premiumCharacters.empty()) ordinary.weight = premium;
  if (ordinaryCharacters.empty()) {
    if (!premiumCharacters.empty()) {
      // With ordinary at 80 and premium at 100, both sums become 80 normally, which leaves
      // ordinary no share of its own. After a hard tournament both become 100 - 80 = 20, and the
      // premium share grows.
      coins3.weight = isTournamentCharacterReward ? premium - ordinary.weight : ordinary.weight;
      ordinary.weight = coins3.weight;
    } else {
      // Neither list has a character, so coins reach up to the full premium sum.
      coins3.weight = premium;
    }
  }
}

const RouletteRewardInfo& RouletteManager::EntryForDraw(int draw) const {
  // With sums of 50, 80 and 100, a draw of 50 gives the first entry and 51 the second.
  for (const RouletteRewardInfo& entry : weightsInfo)
    if (entry.weight >= draw) return entry;
  return weightsInfo.front();
}

ShopItemCharacter* RouletteManager::RandomOf(const std::vector<engine::Ref<ShopItemCharacter>>& list) {
  if (list.empty()) return nullptr;
  // The upper bound is exclusive, so the list's size can be passed as it is.
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))].get();
}

// Draws from the list as CheckCharacters last left it, without refreshing it. The weight of 0 only
// fills the field, as this entry isn't part of the table.
std::optional<RouletteRewardInfo> RouletteManager::GetRandomOrdinaryCharacter() {
  ShopItemCharacter* character = RandomOf(ordinaryCharacters);
  if (!character) return std::nullopt;
  RouletteRewardInfo info(0, static_cast<int>(RouletteRewardType::Ordinary));
  info.archer = character;
  return info;
}

std::optional<RouletteRewardInfo> RouletteManager::GetRandomPremiumCharacter() {
  ShopItemCharacter* character = RandomOf(premiumCharacters);
  if (!character) return std::nullopt;
  RouletteRewardInfo info(0, static_cast<int>(RouletteRewardType::Premium));
  info.archer = character;
  return info;
}

RouletteRewardInfo RouletteManager::GenerateReward() {
  // Has to come first: the choice of table, CheckWeights and the picks below all read these lists.
  CheckCharacters();
  const StatisticsManager* stats = Statistics();
  const int matches = stats ? stats->MathesCount() : 0;
  const int freeChests = stats ? stats->FreeChestsOpened() : 0;
  bool tournamentFlag = false;
  TournamentManager* tournament = TournamentManager::InstanceIfExist();
  // Compares free chests opened with the number allowed for the matches played. Equality counts,
  // so 0 matches and 0 chests also land here. As this test precedes the tournament one, a won
  // tournament is not reset on this path.
  if (static_cast<float>(matches) * kFreeChestsPerMatch <= static_cast<float>(freeChests)) {
    InitializeWeights(&rouletteUnfairUser);
  } else if (tournament && tournament->IsTournamentSuccessfullyEnded()) {
    // The difficulty is read before ResetTournament discards the finished tournament.
    tournamentFlag =
        tournament->CurrentTournament().settings.difficultType == TournamentDifficultType::Hard;
    tournament->ResetTournament();
    InitializeWeights(&rouletteTournamentChanceWeight);
  } else if (!ordinaryCharacters.empty()) {
    InitializeWeights(&rouletteChanceWeight);
  } else {
    InitializeWeights(&rouletteAllFreeCharactersBoughtChanceWeight);
  }
  CheckWeights(tournamentFlag);

  const int opened = stats ? stats->OpenedChestsCount() : 0;
  RouletteRewardInfo reward;
  // The first chest ignores the weights and gives a character if one is left: the preferred one,
  // then a random premium, then a random ordinary, which still carries the Premium type. Coins3 is
  // the last resort. Missing statistics count as a first chest.
  if (opened <= 0) {
    reward = weightsInfo[static_cast<size_t>(RouletteRewardType::Premium)];
    ShopItemCharacter* character = nullptr;
    for (const engine::Ref<ShopItemCharacter>& ref : premiumCharacters)
      if (ShopItemCharacter* c = ref.get(); c && c->ShopItemID() == kFirstChestCharacter) character = c;
    if (!character) character = RandomOf(premiumCharacters);
    if (!character) character = RandomOf(ordinaryCharacters);
    if (character)
      reward.archer = character;
    else
      reward = weightsInfo[static_cast<size_t>(RouletteRewardType::Coins3)];
  } else if (opened <= 2) {
    reward = weightsInfo[static_cast<size_t>(RouletteRewardType::Coins2)];
  } else {
    const int total = TotalWeight();
    // A total of 1 leaves no range to draw from, so the draw is set directly.
    const int draw = total > 1 ? random.Range(1, total) : 1;
    reward = EntryForDraw(draw);
    // The character goes into the copy, so the table's own entry stays without one.
    if (reward.type == RouletteRewardType::Ordinary) reward.archer = RandomOf(ordinaryCharacters);
    if (reward.type == RouletteRewardType::Premium) reward.archer = RandomOf(premiumCharacters);
  }
  currentRewardInfo = reward;
  return reward;
}

void RouletteManager::OpenReward(std::optional<RouletteRewardInfo> info) {
  // Without an argument the last generated reward is paid. It isn't cleared afterwards, so a
  // second call would grant it again.
  const RouletteRewardInfo reward = info ? *info : currentRewardInfo;
  StatisticsManager* stats = Statistics();
  if (reward.IsCoins() && stats) {
    // Reported as credited: the award is doubled when it is paid.
    const int before = stats->Coins();
    stats->AddCoins(GrantedCoins(reward.type));
    const int credited = stats->Coins() - before;
    if (GameBramoth* analytics = GameBramoth::InstanceIfExist()) {
      using Ids = BramothIds;
      analytics->TrackCurrencyFlow(Ids::CurrencyMovement::EARNED, Ids::Context::CHEST_ROULETTE,
                                   Ids::CurrencyName::COINS, credited, Ids::Placement::END_GAME, "", "", before);
    }
  } else if (reward.IsCharacter()) {
    if (ShopItemCharacter* character = reward.archer.get()) {
      character->OpenCharacter();
      if (!character->CharacterTemplate().empty()) {
        if (LevelsManager* levels = LevelsManager::InstanceIfExist())
          if (ObjectsSpawner* spawner = levels->GetObjectsSpawner()) spawner->SetFirstSelectedCharacter(character);
      }
    }
  }
  // Uses up all the keys held, not just one, whatever the reward was.
  set_KeysCount(0);
}
