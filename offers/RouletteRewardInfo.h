// One reward of the chest roulette: its cumulative weight in the table it came from, its kind and,
// for a character reward, the character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "profile/ShopItem.h"

enum class RouletteRewardType : int {
  Coins1 = 0,
  Coins2 = 1,
  Coins3 = 2,
  Ordinary = 3,
  Premium = 4,
};

inline constexpr int kRouletteRewardTypesCount = 5;

struct RouletteRewardInfo {
  static constexpr std::string_view WIN_REWARD_COINS = "ui.roulette.labelwin.postfix_coins";
  static constexpr std::string_view WIN_REWARD_ARCHER = "ui.roulette.labelwin.postfix_archer";

  int weight = 0;
  RouletteRewardType type = RouletteRewardType::Coins1;
  engine::Ref<ShopItemCharacter> archer;

  RouletteRewardInfo() = default;
  RouletteRewardInfo(int weightReward, int typeReward)
      : weight(weightReward), type(static_cast<RouletteRewardType>(typeReward)) {}

  bool IsCoins() const {
    return type == RouletteRewardType::Coins1 || type == RouletteRewardType::Coins2 ||
           type == RouletteRewardType::Coins3;
  }
  bool IsCharacter() const {
    return type == RouletteRewardType::Ordinary || type == RouletteRewardType::Premium;
  }
  // The amount shown for a coin reward (what it credits), "x" followed by the localised postfix;
  // a character's localised name with its postfix; none for a character reward without one.
  std::optional<std::string> WinDescription() const;
};
