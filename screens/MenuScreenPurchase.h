// A character bought for coins: the wallet pays and the character becomes owned in one save of the
// preferences, so a crash in the middle can neither take the coins without the character nor give
// the character for nothing.
#pragma once

#include <string_view>

class ShopItemCharacter;

enum class CoinPurchase {
  Bought,
  NotEnoughCoins,
  AlreadyAvailable,
  NoWallet,
};

// `placement` names the screen for the currency-flow report: "character selection" (the menu's
// carousel) or "pop-up package" (the offer popup).
CoinPurchase BuyCharacterForCoins(ShopItemCharacter& character, std::string_view placement);
