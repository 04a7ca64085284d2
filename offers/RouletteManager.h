// The chest roulette: the chest keys the player holds, the weight tables and the draw of a
// chest's reward.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/core/SceneSingleton.h"
#include "offers/RouletteRewardInfo.h"

class ShopItemCharacter;

class RouletteManager : public SceneSingleton<RouletteManager> {
 public:
  static constexpr std::string_view kKeysCountKey = "Number_keys";
  static constexpr std::string_view NUMBER_KEYS = kKeysCountKey;
  static constexpr int COINS1 = 500;
  static constexpr int COINS2 = 750;
  static constexpr int COINS3 = 1000;
  static constexpr int LOCK_COUNT = 1;
  // The first chest's character, by its catalogue name.
  static constexpr std::string_view kFirstChestCharacter = "Magician";
  // A played match earns this many free chests before the player counts as taking too many.
  static constexpr float kFreeChestsPerMatch = 2.5f;

  // The four weight tables (content/resources/offers/*.csv): one integer per row, the weight of
  // each reward type in type order.
  std::string rouletteChanceWeight = "offers/roulette_weights";
  std::string rouletteTournamentChanceWeight = "offers/roulette_weights_tournament";
  std::string rouletteAllFreeCharactersBoughtChanceWeight = "offers/roulette_weights_all_bought";
  std::string rouletteUnfairUser = "offers/roulette_weights_unfair";

  // The draws of the rewards and of the decorative slots.
  engine::RandomGenerator random{0x5EEDu};

  // The chest keys held (stored).
  static int KeysCount();
  static void set_KeysCount(int value);

  // Also pays the chest-tap overlay's chest: a watched video there is one more key.
  void Awake() override;

  // Decides the next chest's reward and makes it current.
  RouletteRewardInfo GenerateReward();
  // Grants the reward (the current one when none is given), then clears the keys.
  void OpenReward(std::optional<RouletteRewardInfo> info = std::nullopt);
  // Loads a table resource (the default one when none is given) and makes its first entry current.
  void InitializeWeights(const std::string* forcedChanceWeight = nullptr);
  // Loads a table from its text; a table that is not five non-negative integers, one per row, is
  // replaced by the safe table (coins only) with one logged error. False when it was replaced.
  bool LoadWeights(std::string_view tableText, std::string_view tableName);
  void CheckCharacters();
  void CheckWeights(bool isTournamentCharacterReward);

  // The entry a draw in [1, total) takes: the first whose cumulative weight reaches it.
  const RouletteRewardInfo& EntryForDraw(int draw) const;
  // The last entry's cumulative weight.
  int TotalWeight() const { return weightsInfo.empty() ? 0 : weightsInfo.back().weight; }

  std::optional<RouletteRewardInfo> GetRandomOrdinaryCharacter();
  std::optional<RouletteRewardInfo> GetRandomPremiumCharacter();
  bool IsAvalaibleOrdinaryCharacters() const { return !ordinaryCharacters.empty(); }
  bool IsAvalaiblePremiumCharacters() const { return !premiumCharacters.empty(); }

  const RouletteRewardInfo& CurrentRewardInfo() const { return currentRewardInfo; }
  const std::vector<RouletteRewardInfo>& WeightsInfo() const { return weightsInfo; }
  // The resource name of the table loaded last.
  const std::string& CurrentTable() const { return currentTable; }
  const std::vector<engine::Ref<ShopItemCharacter>>& OrdinaryCharacters() const { return ordinaryCharacters; }
  const std::vector<engine::Ref<ShopItemCharacter>>& PremiumCharacters() const { return premiumCharacters; }

  // The coins a reward shows and credits (the award is doubled when it is paid).
  static int Coins1();
  static int Coins2();
  static int Coins3();
  static int ShownCoins(RouletteRewardType type);
  static int GrantedCoins(RouletteRewardType type);

 private:
  ShopItemCharacter* RandomOf(const std::vector<engine::Ref<ShopItemCharacter>>& list);
  void UseSafeTable();

  std::vector<RouletteRewardInfo> weightsInfo;
  RouletteRewardInfo currentRewardInfo;
  std::vector<engine::Ref<ShopItemCharacter>> ordinaryCharacters;
  std::vector<engine::Ref<ShopItemCharacter>> premiumCharacters;
  std::string currentTable;
  // The chest-tap overlay's paid chest.
  engine::Subscription chestPaid_;
};
