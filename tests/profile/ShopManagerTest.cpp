/*
 * Checks the shop's catalogue, its ownership rules and the lists derived from them, using the shop
 * object the fixture supplies. Several tests swap the authored catalogue for a small one with
 * LoadCatalogue, grant characters with OpenCharacter, then read the effect back from the shop, the
 * stored preferences, the achievement queue and the cloud-save counter. They load before calling
 * CharacterByID, so the pointers they hold are items of the catalogue under test. Ownership is
 * kept in CustomPlayerPrefs, and ReloadStore shows that a grant was really stored.
 */
#include "profile/ShopManager.h"

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "foundation/core/CustomPlayerPrefs.h"

// Stands outside the unnamed namespace so that it is the type ShopManager::firstWeapons holds;
// inside it, the same text would declare a separate type that does not fit that map.
enum class WeaponType : int { Axe = 1, Bow = 2, Hammer = 3 };

namespace {

class ShopManagerTest : public ProfileTest {
 protected:
  // Two default characters, three for sale (500 each, one premium, one a daily gift) and a pack.
  static constexpr std::string_view kSmallCatalogue = R"({"availibleInApps":[
    {"shopItemID":"robinhood","defaultCharacter":true,"characterTemplate":"Character_robinhood"},
    {"shopItemID":"viking","defaultCharacter":true,"characterTemplate":"Character_viking"},
    {"kind":"pack","shopItemID":"pack_brutal","characters":["viking","lumberjack"],"achievementType":"Brutal"},
    {"shopItemID":"lumberjack","characterTemplate":"Character_lumberjack"},
    {"shopItemID":"zeus","isPremium":true,"priceCoins":10},
    {"shopItemID":"catlady","isDailySpecialGift":true,"priceCoins":10},
    {"shopItemID":"claus","isMultiplayerWinsGift":true}
  ],"easyCharacters":["viking"]})";
};

TEST_F(ShopManagerTest, TheAuthoredCatalogueIsReadInOrder) {
  ASSERT_GE(shop->AvailableCharacters().size(), 20u);
  ASSERT_EQ(shop->AvailablePacks().size(), 8u);
  ShopItemCharacter* robin = shop->AvailableCharacters().front();
  EXPECT_EQ(robin->ShopItemID(), "robinhood");
  EXPECT_EQ(robin->ProductID(), "com.velaquintor.fletchgard.iap.robinhood");
  EXPECT_EQ(robin->CharacterTemplate(), "Character_robinhood");
  EXPECT_TRUE(robin->DefaultCharacter());
  EXPECT_FALSE(shop->EasyCharacters().empty());
  // Every pack's achievement has a record in the authored table.
  for (ShopItemPack* pack : shop->AvailablePacks()) {
    EXPECT_FALSE(pack->Characters().empty()) << pack->ShopItemID();
    EXPECT_EQ(achievements->InfoByType(pack->AchievementType()).type, pack->AchievementType())
        << pack->ShopItemID();
  }
  // Set-up offers "claus" in the shop although the data marks him an online-wins gift.
  ASSERT_NE(shop->CharacterByID("claus"), nullptr);
  EXPECT_TRUE(shop->CharacterByID("claus")->CanBuyInShop());
  EXPECT_FALSE(shop->CharacterByID("alien")->CanBuyInShop());
  EXPECT_FALSE(shop->CharacterByID("catlady")->CanBuyInShop());
}

TEST_F(ShopManagerTest, DefaultCharactersArePlayableButNotBought) {
  ASSERT_TRUE(shop->LoadCatalogue(kSmallCatalogue));
  ShopItemCharacter* robin = shop->CharacterByID("robinhood");
  EXPECT_TRUE(robin->Availible());
  // A default character is playable through its catalogue flag alone. It counts as unlocked, yet
  // it stays out of the bought list and nothing is stored under its product ID.
  EXPECT_FALSE(robin->Bought());
  EXPECT_TRUE(shop->BoughtCharacters().empty());
  EXPECT_EQ(shop->UnlockedCharacters().size(), 2u);
  EXPECT_FALSE(CustomPlayerPrefs::HasKey(robin->ProductID()));
}

TEST_F(ShopManagerTest, OwnershipIsGrantedAndSurvivesAReloadOfTheStore) {
  ASSERT_TRUE(shop->LoadCatalogue(kSmallCatalogue));
  ShopItemCharacter* lumberjack = shop->CharacterByID("lumberjack");
  // Starts at 4, not 0, so that the 0 read after the grant shows that the grant reset the
  // reminder.
  CustomPlayerPrefs::SetInt(ProfileData::kMatchesForCoinsReminderKey, 4);
  std::vector<ShopItemCharacter*> opened;
  // The handler captures the list by reference, so the list is declared first and outlives the
  // subscription.
  engine::Subscription news =
      ShopItemCharacter::OnCharacterOpened.Add([&](ShopItemCharacter& c) { opened.push_back(&c); });

  lumberjack->OpenCharacter();

  EXPECT_TRUE(lumberjack->Bought());
  EXPECT_TRUE(lumberjack->Availible());
  EXPECT_EQ(CustomPlayerPrefs::GetInt(ProfileData::kMatchesForCoinsReminderKey), 0);
  EXPECT_EQ(cloudSaves->saves, 1);
  EXPECT_EQ(opened, std::vector<ShopItemCharacter*>{lumberjack});
  EXPECT_EQ(Count("roulette_win"), 0);  // a character grant is silent

  // The item pointer is used across the reload, so the test relies on ReloadStore leaving the
  // catalogue's items in place.
  ReloadStore();
  EXPECT_TRUE(lumberjack->Bought());
  EXPECT_EQ(shop->BoughtCharacters(), std::vector<ShopItemCharacter*>{lumberjack});
  EXPECT_FALSE(shop->CharacterByID("zeus")->Bought());
}

TEST_F(ShopManagerTest, OpenShopItemPlaysTheHappySoundWhenAsked) {
  // Uses the authored catalogue, since the small one has no thor.
  ShopItemCharacter* thor = shop->CharacterByID("thor");
  thor->OpenShopItem(true);
  EXPECT_EQ(Count("roulette_win"), 1);
  EXPECT_TRUE(thor->Bought());
}

TEST_F(ShopManagerTest, GrantingCompletesPacksOnceAndReportsOwnedCount) {
  ASSERT_TRUE(shop->LoadCatalogue(kSmallCatalogue));
  ASSERT_TRUE(achievements->LoadTable(R"({"achievements":[
    {"type":"Brutal","award":100},
    {"type":"Unite","award":10,"targetValues":[1,2,3]}]})"));
  // A default character can still be granted, and only then counts as owned: viking makes the
  // Unite count 1, while robinhood, default but not granted, adds nothing.
  shop->CharacterByID("viking")->OpenCharacter();  // Unite reaches level 1; the pack misses one
  ASSERT_EQ(achievements->QueueAhievements().size(), 1u);
  EXPECT_EQ(achievements->QueueAhievements().back().type, MicroachievementType::Unite);
  EXPECT_EQ(achievements->QueueAhievements().back().currentValue, 1);

  shop->CharacterByID("lumberjack")->OpenCharacter();  // pack complete, then Unite 2
  ASSERT_EQ(achievements->QueueAhievements().size(), 3u);
  EXPECT_EQ(achievements->QueueAhievements()[1].type, MicroachievementType::Brutal);
  EXPECT_EQ(achievements->QueueAhievements()[2].currentValue, 2);

  // The same grant again: owned already, same count; nothing new is reached.
  shop->CharacterByID("lumberjack")->OpenCharacter();
  EXPECT_EQ(achievements->QueueAhievements().size(), 3u);
  // The repeated grant reaches no achievement but still saves, so three grants give three saves.
  EXPECT_EQ(cloudSaves->saves, 3);
}

TEST_F(ShopManagerTest, CoinsEnoughForPurchaseIgnoresOwnedPremiumAndGifts) {
  ASSERT_TRUE(shop->LoadCatalogue(kSmallCatalogue));
  stats->set_Coins(499);
  // At 499 coins the premium zeus and the gift catlady, priced 10 each, would be affordable if
  // they counted. The argument is added to the balance, so 499 + 1 meets the price of 500.
  EXPECT_FALSE(shop->IsCoinsEnoughForPurchase(0));
  EXPECT_TRUE(shop->IsCoinsEnoughForPurchase(1));
  // With these two owned, the characters still neither owned nor default are zeus and catlady,
  // which the check must skip even at 100000 coins.
  shop->CharacterByID("lumberjack")->OpenCharacter();
  shop->CharacterByID("claus")->OpenCharacter();
  stats->set_Coins(100000);  // premium and gift characters are never bought with coins
  EXPECT_FALSE(shop->IsCoinsEnoughForPurchase(0));
}

TEST_F(ShopManagerTest, TheTryCharacterIsUnlockedOnlyWhileLent) {
  ASSERT_TRUE(shop->LoadCatalogue(kSmallCatalogue));
  ShopItemCharacter* zeus = shop->CharacterByID("zeus");
  // Lending adds zeus to the two defaults without making him owned, so access ends with the flag;
  // the later grant does not need it.
  zeus->set_IsTry(true);
  EXPECT_TRUE(zeus->Availible());
  EXPECT_EQ(shop->UnlockedCharacters().size(), 3u);
  zeus->set_IsTry(false);
  EXPECT_FALSE(zeus->Availible());
  zeus->OpenCharacter();
  EXPECT_TRUE(zeus->Availible());
}

TEST_F(ShopManagerTest, AvailableWeaponsListTheFirstWeaponOfEachUnlockedCharacter) {
  ASSERT_TRUE(shop->LoadCatalogue(kSmallCatalogue));
  ShopManager::firstWeapons = {{"Character_robinhood", WeaponType::Bow},
                               {"Character_viking", WeaponType::Axe},
                               {"Character_lumberjack", WeaponType::Axe}};
  EXPECT_EQ(shop->AvailableWeapons(), (std::vector<WeaponType>{WeaponType::Bow, WeaponType::Axe}));
  shop->CharacterByID("lumberjack")->OpenCharacter();
  shop->CharacterByID("zeus")->OpenCharacter();  // no fighter template known
  // The list has one entry per character and keeps duplicates: Bow, Axe and a second Axe from
  // lumberjack, while zeus adds nothing.
  EXPECT_EQ(shop->AvailableWeapons().size(), 3u);
}

TEST_F(ShopManagerTest, ThePublishersRobinHoodReplacesTheFighter) {
  // Set before the catalogue is loaded; the name then replaces the template given in robinhood's
  // entry and leaves viking's alone.
  ShopManager::newRobinHoodTemplate = "NewRobinHood";
  ASSERT_TRUE(shop->LoadCatalogue(kSmallCatalogue));
  EXPECT_EQ(shop->CharacterByID("robinhood")->CharacterTemplate(), "NewRobinHood");
  EXPECT_EQ(shop->CharacterByID("viking")->CharacterTemplate(), "Character_viking");
}

TEST_F(ShopManagerTest, ABrokenCatalogueLeavesAnEmptyShop) {
  engine::LogCapture log;
  // The text breaks off after a key. The failed load also drops the characters loaded before it,
  // so even 1000 extra coins find nothing to buy.
  EXPECT_FALSE(shop->LoadCatalogue(R"({"availibleInApps":[{"shopItemID":)"));
  EXPECT_TRUE(shop->AvailableCharacters().empty());
  EXPECT_FALSE(shop->IsCoinsEnoughForPurchase(1000));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "catalogue could not be read"));

  // An unknown character in a pack is milder than broken text: the error is logged, but the load
  // still succeeds.
  EXPECT_TRUE(shop->LoadCatalogue(R"({"availibleInApps":[{"kind":"pack","characters":["ghost"]}]})"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names no character 'ghost'"));
}

TEST_F(ShopManagerTest, NoAdsIsAStoredFlag) {
  EXPECT_FALSE(ShopManager::NoAdsBought());
  ShopManager::set_NoAdsBought(true);
  ReloadStore();
  EXPECT_TRUE(ShopManager::NoAdsBought());
}

}  // namespace
