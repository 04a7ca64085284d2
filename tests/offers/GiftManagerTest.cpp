#include "offers/GiftManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferencesStore.h"
#include "profile/ShopItem.h"
#include "support/TestWorld.h"

namespace {

class GiftManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { gifts = engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>(); }

  GiftManager* gifts = nullptr;
};

TEST_F(GiftManagerTest, GiftDatesAreStoredUnderGiftDate) {
  EXPECT_EQ(GiftManager::DateLastGift(), engine::DateTime::MinValue());
  const engine::DateTime date(2026, 3, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc);
  GiftManager::set_DateLastGift(date);
  EXPECT_EQ(GiftManager::DateLastGift(), date);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("GiftDate"));
  EXPECT_EQ(GiftManager::DateNextGift(), date.AddDays(1));
}

TEST_F(GiftManagerTest, SpecialGiftCharacterIsGrantedRememberedAndAnnounced) {
  EXPECT_EQ(gifts->videosForGiftCharacter, 15);
  EXPECT_EQ(gifts->multiplayerWinsForGiftCharacter, 10);
  auto* character = engine::GameObject::Create("alien")->AddComponent<ShopItemCharacter>();
  character->shopItemID = "alien";
  std::vector<ShopItemCharacter*> announced;
  engine::Subscription s =
      GiftManager::OnSpecialGiftCharacterOpen.Add([&](ShopItemCharacter& c) { announced.push_back(&c); });
  ASSERT_FALSE(character->Bought());
  gifts->OpenSpecialGiftCharacter(*character);
  EXPECT_TRUE(character->Bought());
  EXPECT_EQ(gifts->LastOpenedSpecialGiftCharacter(), character);
  EXPECT_EQ(announced, std::vector<ShopItemCharacter*>{character});
}

}  // namespace
