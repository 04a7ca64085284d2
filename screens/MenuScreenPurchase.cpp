#include "screens/MenuScreenPurchase.h"

#include "engine/core/Log.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "profile/ShopItem.h"
#include "profile/StatisticsManager.h"
#include "services/BramothIds.h"
#include "services/GameBramoth.h"

CoinPurchase BuyCharacterForCoins(ShopItemCharacter& character, std::string_view placement) {
  if (character.Availible()) return CoinPurchase::AlreadyAvailable;
  StatisticsManager* stats = StatisticsManager::InstanceIfExist();
  if (!stats) {
    engine::Log::Error("[Menu] no wallet: the purchase of ", character.ShopItemID(), " is refused");
    return CoinPurchase::NoWallet;
  }
  const int price = character.PriceCoins();
  const int before = stats->Coins();
  if (before < price) return CoinPurchase::NotEnoughCoins;
  if (GameBramoth* analytics = GameBramoth::InstanceIfExist()) {
    const bool popup = placement == "pop-up package";
    analytics->TrackCurrencyFlow(
        BramothIds::CurrencyMovement::SPENT, BramothIds::Context::SOFT_PURCHASE,
        BramothIds::CurrencyName::COINS, price,
        popup ? BramothIds::Placement::POPUP_PACKAGE : BramothIds::Placement::CHARACTER_SELECTION,
        character.ShopItemID(), "", before);
  }
  // The ownership goes into the store unsaved; the wallet's change then saves both at once. The
  // grant that follows runs the character's checks and events (its own save finds nothing new).
  CustomPlayerPrefs::SetBool(character.ProductID(), true, false);
  if (price > 0) {
    stats->DecreaseCoins(price);
  } else {
    CustomPlayerPrefs::Save();
  }
  character.OpenCharacter();
  engine::Log::Info("[Menu] bought ", character.ShopItemID(), " for ", price, " coins");
  return CoinPurchase::Bought;
}
