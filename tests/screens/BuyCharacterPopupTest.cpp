// The character offer popup: the offered character with its price, the coin button dimmed while the
// balance is short, the purchase through the wallet, and a popup with nothing to offer closing itself.
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "foundation/render/vorlTextMesh.h"
#include "profile/ShopItem.h"
#include "screens/BuyCharacterPopup.h"
#include "screens/MenuFixture.h"

namespace {

// Puts the popup template in place and offers one character per test. Presses go to the drawn
// position of the button, so they take the path of a real tap.
class BuyCharacterPopupTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    popups->popupsTemplates.push_back(
        {PopupType::BuyCharacter, engine::Templates::Find("BuyCharacterPopup")});
  }
  BuyCharacterPopup* Offer(ShopItemCharacter* character) {
    engine::GameObject* go =
        engine::Instantiate(engine::Templates::Find("BuyCharacterPopup"), popups->transform());
    auto* popup = go->GetComponent<BuyCharacterPopup>();
    // The character is set before the popup is shown, because showing it is what fills in the
    // name, price and button state.
    popup->item = character;
    EXPECT_EQ(popups->ShowPopup(PopupType::BuyCharacter, false, popup), popup);
    Frames(30);
    // With a null character the popup closes itself, so the test that passes null does not use
    // this pointer.
    return popup;
  }
};

TEST_F(BuyCharacterPopupTest, TheCoinButtonBuysTheOfferedCharacterWhenTheBalanceCoversIt) {
  ShopItemCharacter* ninja = shop->CharacterByID("ninja");
  ASSERT_NE(ninja, nullptr);
  const int price = ninja->PriceCoins();
  // The price comes from the item, so the 30 left over holds for any authored price.
  stats->set_Coins(price + 30);
  BuyCharacterPopup* popup = Offer(ninja);
  EXPECT_EQ(popup->characterName->text(), ninja->LocalizedName());
  EXPECT_EQ(popup->twoButtonLayouterCoinsLabel->text(), std::to_string(price));
  EXPECT_TRUE(popup->IsCoinsButtonEnabled());
  Press(DrawnAt(popup->twoButtonLayouterCoinsButton->transform()));
  EXPECT_TRUE(ninja->Bought());
  EXPECT_EQ(stats->Coins(), 30);
  // The popup stays for a while after the purchase, hence the wait before looking for it.
  Seconds(3);
  EXPECT_EQ(popups->ActivePopup(), nullptr) << "it goes after the win";
}

TEST_F(BuyCharacterPopupTest, ShortOfCoinsTheButtonIsDimmedAndBuysNothing) {
  ShopItemCharacter* ninja = shop->CharacterByID("ninja");
  stats->set_Coins(ninja->PriceCoins() - 5);
  BuyCharacterPopup* popup = Offer(ninja);
  EXPECT_FALSE(popup->IsCoinsButtonEnabled());
  EXPECT_EQ(popup->twoButtonLayouterCoinsLabel->color().r, popup->nonActiveColor.r);
  Press(DrawnAt(popup->twoButtonLayouterCoinsButton->transform()));
  EXPECT_FALSE(ninja->Bought());
  // Both the balance and the open popup must be unchanged, so the press neither takes coins nor
  // dismisses the offer.
  EXPECT_EQ(stats->Coins(), ninja->PriceCoins() - 5);
  EXPECT_EQ(popups->ActivePopup(), popup);
}

TEST_F(BuyCharacterPopupTest, WithNothingToOfferItClosesItself) {
  Offer(nullptr);
  Seconds(1);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
}

}  // namespace
