/*
 * Checks the offer of a second life: its price and percent by game mode, the coins needed to buy
 * it, and what the purchase does to both fighters. The fixture builds a level with a player and a
 * computer opponent, then the popup, and fires the game start event last. Tests change the match
 * or the wallet and call Prepare again before reading the popup.
 */
#include "offers/RevievePopup.h"

#include <gtest/gtest.h>

#include "OffersFixture.h"
#include "combat/fighter/Character.h"
#include "match/Level.h"
#include "match/LevelsManager.h"

namespace {

class RevievePopupTest : public OffersTest {
 protected:
  void SetUp() override {
    OffersTest::SetUp();
    offers = proposals;
    // The two modes get different prices and percents, so a value read from the wrong mode's field
    // fails the test.
    offers->priceMoreLife = 100;
    offers->percentMoreLife = 50;
    offers->priceMoreLifeTournament = 300;
    offers->percentMoreLifeTournament = 100;
    offers->shotsCountAfterMoreLifeWithIndividualHitting = 3;

    level = engine::GameObject::Create("Level")->AddComponent<Level>();
    level->gameType = GameType::VSComputer;
    engine::GameObject::Create("LevelsManager")->AddComponent<LevelsManager>()->currentLevel = level;
    player = engine::GameObject::Create("Player")->AddComponent<Character>();
    computer = engine::GameObject::Create("Computer")->AddComponent<Character>();
    level->characterFirst = player;
    level->characterSecond = computer;
    level->activeCharacter = player;
    player->Init(level, 4);
    computer->Init(level, -1);
    popup = engine::GameObject::Create("RevievePopup")->AddComponent<RevievePopup>();
    GameManager::OnGameStart.Invoke();
  }
  ProposalManager* offers = nullptr;
  Level* level = nullptr;
  Character* player = nullptr;
  Character* computer = nullptr;
  RevievePopup* popup = nullptr;
};

TEST_F(RevievePopupTest, PriceAndPercentComeFromTheMatchesMode) {
  popup->Prepare();
  EXPECT_EQ(popup->CurrentPrice(), 100);
  EXPECT_EQ(popup->CurrentPercent(), 50);
  level->gameType = GameType::Tournament;
  popup->Prepare();
  EXPECT_EQ(popup->CurrentPrice(), 300);
  EXPECT_EQ(popup->CurrentPercent(), 100);
}

TEST_F(RevievePopupTest, TheCoinButtonNeedsTheWholePrice) {
  // One coin short of the price of 100: the button is off, and calling the click handler directly
  // takes nothing either.
  stats->set_Coins(99);
  popup->Prepare();
  EXPECT_FALSE(popup->IsCoinsButtonEnabled());
  popup->ButtonBuy_OnClick();
  EXPECT_EQ(stats->Coins(), 99);
  stats->set_Coins(100);
  popup->Prepare();
  EXPECT_TRUE(popup->IsCoinsButtonEnabled());
}

TEST_F(RevievePopupTest, BuyingTheSecondLifeRevivesThePlayerAndWithdrawsTheOffer) {
  stats->set_Coins(250);
  stats->set_MathesCount(5);
  player->health = 0;
  player->set_IsActive(true);  // at zero health its turn begins in the finish-him state
  ASSERT_TRUE(player->IsFinishHim());
  // Both states are confirmed before the purchase, since the checks that they are false afterwards
  // would otherwise prove nothing.
  ASSERT_TRUE(offers->IsAvalaibleMoreLife());

  popup->Prepare();
  popup->ButtonBuy_OnClick();
  // The normal price of 100 is taken from 250.
  EXPECT_EQ(stats->Coins(), 150);
  EXPECT_FALSE(player->IsFinishHim());
  EXPECT_FLOAT_EQ(player->Health(), -0.5f + 2);  // half of its initial 4
  EXPECT_EQ(computer->ShotsCountWithIndividualHittingAfterRevieve, 3);
  EXPECT_FALSE(offers->IsAvalaibleMoreLife());
}

}  // namespace
