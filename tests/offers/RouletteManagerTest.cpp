// The chest roulette's draw: which of the four weight tables a chest uses, how the candidates move
// the shares, the three fixed first chests, a faulty table, and what a reward grants.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "match/TournamentManager.h"
#include "offers/RouletteManager.h"
#include "profile/ProfileFixture.h"
#include "profile/ProfilePrefs.h"
#include "profile/ShopManager.h"
#include "services/BramothIds.h"
#include "services/BramothManager.h"
#include "services/GameBramoth.h"

namespace {

using R = RouletteRewardType;

// Fixture with a tournament manager and a roulette on top of the profile. Tests set the profile's
// counters and the owned characters, then drive the roulette's steps one by one or through
// GenerateReward and OpenReward.
class RouletteManagerTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
    roulette = engine::GameObject::Create("RouletteManager")->AddComponent<RouletteManager>();
    // A fixed seed makes the draws repeat from run to run.
    roulette->random.Seed(7);
  }

  // Nothing bought, as on a new profile.
  void SellAll() {
    // Clears the stored purchase flag under each product id and touches nothing else about the
    // character. Empty catalogue entries are skipped.
    for (ShopItemCharacter* c : shop->AvailableCharacters())
      if (c) profile_prefs::WriteBool(c->ProductID(), false);
  }
  // Every character of the catalogue of that kind bought, so none is left to win.
  void BuyAll(bool premium) {
    for (ShopItemCharacter* c : shop->AvailableCharacters())
      if (c && c->IsPremium() == premium) c->OpenShopItem(false);
  }
  // The type of each draw 1 .. total-1 of the loaded table, in runs: {last draw of the run, type}.
  std::vector<std::pair<int, R>> Runs() const {
    // Neighbouring draws of one type collapse into one run, so a whole table compares as a short
    // list. With shares 10, 10, 10, 30, 40 the total is 100 and draws stop at 99, which is why the
    // last run in the expectations ends at 99 and not at 100.
    std::vector<std::pair<int, R>> runs;
    for (int draw = 1; draw < roulette->TotalWeight(); ++draw) {
      const R type = roulette->EntryForDraw(draw).type;
      if (!runs.empty() && runs.back().second == type)
        runs.back().first = draw;
      else
        runs.emplace_back(draw, type);
    }
    return runs;
  }

  TournamentManager* tournament = nullptr;
  RouletteManager* roulette = nullptr;
};

TEST_F(RouletteManagerTest, TheCandidatesMoveTheSharesOfTheDraw) {
  struct Case {
    const char* name;
    bool buyOrdinary, buyPremium, tournamentFlag;
    std::vector<std::pair<int, R>> runs;
  };
  // Each case starts from shares 10, 10, 10, 30, 40. With no premium left, Ordinary takes the 40
  // and covers 31 to 99. With no ordinary left, its 30 goes to Coins3, which then ends at 60. With
  // the tournament flag only 10 of that 30 goes to Coins3, ending at 40, and 20 goes to Premium.
  // With neither kind, Coins3 gets 30 and 40 on top of its own 10.
  const std::vector<Case> cases = {
      {"both kinds", false, false, false,
       {{10, R::Coins1}, {20, R::Coins2}, {30, R::Coins3}, {60, R::Ordinary}, {99, R::Premium}}},
      {"no premium", false, true, false, {{10, R::Coins1}, {20, R::Coins2}, {30, R::Coins3}, {99, R::Ordinary}}},
      {"no ordinary", true, false, false, {{10, R::Coins1}, {20, R::Coins2}, {60, R::Coins3}, {99, R::Premium}}},
      {"no ordinary, tournament", true, false, true,
       {{10, R::Coins1}, {20, R::Coins2}, {40, R::Coins3}, {99, R::Premium}}},
      {"none", true, true, false, {{10, R::Coins1}, {20, R::Coins2}, {99, R::Coins3}}},
  };
  for (const Case& c : cases) {
    // The cases share one shop, so purchases of the case before must be undone first.
    SellAll();
    if (c.buyOrdinary) BuyAll(false);
    if (c.buyPremium) BuyAll(true);
    // CheckWeights moves shares inside the loaded table, so each case loads it afresh.
    // CheckCharacters has to come between the two, because it finds the candidates that decide
    // which shares move.
    ASSERT_TRUE(roulette->LoadWeights("10\n10\n10\n30\n40", "test"));
    roulette->CheckCharacters();
    EXPECT_EQ(roulette->IsAvalaibleOrdinaryCharacters(), !c.buyOrdinary) << c.name;
    EXPECT_EQ(roulette->IsAvalaiblePremiumCharacters(), !c.buyPremium) << c.name;
    roulette->CheckWeights(c.tournamentFlag);
    // Shares only change owner: the total stays 100 in each case.
    EXPECT_EQ(roulette->TotalWeight(), 100) << c.name;
    EXPECT_EQ(Runs(), c.runs) << c.name;
  }
}

TEST_F(RouletteManagerTest, TheCandidatesLeaveOutOwnedDefaultTriedGiftAndNoRouletteCharacters) {
  // One character is made owned and one tried here; the other names expected to be absent are left
  // out by their catalogue data or default state.
  shop->CharacterByID("lumberjack")->OpenShopItem(false);
  shop->CharacterByID("pirate")->set_IsTry(true);
  roulette->CheckCharacters();
  // Keeps the order of the list, which matters for the exact comparison of the premium ids below.
  auto ids = [](const std::vector<engine::Ref<ShopItemCharacter>>& list) {
    std::vector<std::string> out;
    for (const auto& ref : list) out.push_back(ref->ShopItemID());
    return out;
  };
  const std::vector<std::string> ordinary = ids(roulette->OrdinaryCharacters());
  const std::vector<std::string> premium = ids(roulette->PremiumCharacters());
  for (const char* out : {"robinhood", "viking", "lumberjack", "pirate", "catlady", "alien", "cupid"})
    EXPECT_EQ(std::count(ordinary.begin(), ordinary.end(), out), 0) << out;
  // A character that does qualify appears exactly once, so an empty list cannot pass the checks
  // above.
  EXPECT_EQ(std::count(ordinary.begin(), ordinary.end(), "gamer"), 1);
  EXPECT_EQ(premium, (std::vector<std::string>{"poseidon", "zeus", "Magician"})) << "jedi stays out";
}

TEST_F(RouletteManagerTest, TheTableFollowsThePlayersSituationAndTheDrawIsSeeded) {
  struct Case {
    const char* name;
    int matches, freeChests;
    bool tournamentWon, allOrdinaryBought;
    std::string table;
  };
  // The order of precedence shows in the second and third cases: both have a won tournament, but
  // 10 free chests select the unfair user table while 9 still allow the tournament's. A player
  // with no matches gets the unfair user table as well. The last two cases differ only in whether
  // ordinary characters remain to be won.
  const std::vector<Case> cases = {
      {"a new player", 0, 0, false, false, roulette->rouletteUnfairUser},
      {"many free chests", 4, 10, true, false, roulette->rouletteUnfairUser},
      {"a won tournament", 4, 9, true, false, roulette->rouletteTournamentChanceWeight},
      {"ordinary left", 4, 1, false, false, roulette->rouletteChanceWeight},
      {"all ordinary bought", 4, 1, false, true, roulette->rouletteAllFreeCharactersBoughtChanceWeight},
  };
  for (const Case& c : cases) {
    SellAll();
    if (c.allOrdinaryBought) BuyAll(false);
    stats->set_MathesCount(c.matches);
    stats->set_FreeChestsOpened(c.freeChests);
    // Five opened chests put the player past the three fixed rewards, so the weight table decides.
    stats->set_OpenedChestsCount(5);
    // A won tournament is cleared by each chest prepared after it: won again before each.
    auto arrange = [&] {
      // Resetting first gives each chest the same starting point, whether or not the previous one
      // cleared the win.
      tournament->ResetTournament();
      if (!c.tournamentWon) return;
      tournament->GenerateTournament(TournamentDifficultType::Easy, shop->CharacterByID("robinhood"));
      ASSERT_FALSE(tournament->Enemies().empty());
      // One won level per generated enemy brings the tournament to its successful end.
      for (size_t i = 0; i < tournament->Enemies().size(); ++i) tournament->EndTournamentLevel(true);
      ASSERT_TRUE(tournament->IsTournamentSuccessfullyEnded());
    };
    // The same seed draws the same rewards, each from a row of the chosen table with a share.
    std::vector<R> first, second;
    // Both passes reseed with 11 and arrange the same situation before each of 12 chests, so the
    // two lists must match draw for draw.
    for (std::vector<R>* draws : {&first, &second}) {
      roulette->random.Seed(11);
      for (int i = 0; i < 12; ++i) {
        arrange();
        const RouletteRewardInfo reward = roulette->GenerateReward();
        draws->push_back(reward.type);
        EXPECT_EQ(roulette->CurrentTable(), c.table) << c.name;
        const size_t row = static_cast<size_t>(reward.type);
        // Row weights are running totals and the reward type is the row's index, so a row's own
        // share is its weight minus that of the row before. In totals 10, 20, 30, 60, 100, row 3
        // has 60 - 30 = 30. Equal neighbours mean a row with no share, which must not be drawn.
        const int below = row == 0 ? 0 : roulette->WeightsInfo()[row - 1].weight;
        EXPECT_GT(roulette->WeightsInfo()[row].weight, below) << c.name << ": a row without a share";
        if (reward.IsCharacter()) {
          EXPECT_NE(reward.archer.get(), nullptr) << c.name;
        }
      }
    }
    EXPECT_EQ(first, second) << c.name;
    // Preparing a chest by the tournament's table clears the tournament.
    EXPECT_EQ(tournament->IsTournamentSuccessfullyEnded(),
              c.tournamentWon && c.table != roulette->rouletteTournamentChanceWeight)
        << c.name;
  }
}

TEST_F(RouletteManagerTest, TheFirstChestIsTheMagicianThenCoins2Twice) {
  stats->set_MathesCount(1);
  stats->set_Coins(0);
  const int shown2 = RouletteManager::Coins2();
  // The count of chests already opened selects the fixed reward: 0 gives the Magician, 1 and 2
  // give Coins2.
  for (int opened = 0; opened < 3; ++opened) {
    stats->set_OpenedChestsCount(opened);
    // Starts above zero so that the check after opening shows the keys were really cleared.
    RouletteManager::set_KeysCount(2);
    const RouletteRewardInfo reward = roulette->GenerateReward();
    // Read between generating and opening, so the difference covers the grant alone.
    const int before = stats->Coins();
    roulette->OpenReward();
    EXPECT_EQ(RouletteManager::KeysCount(), 0) << "keys cleared by chest " << opened;
    if (opened == 0) {
      EXPECT_EQ(reward.type, R::Premium);
      ASSERT_NE(reward.archer.get(), nullptr);
      EXPECT_EQ(reward.archer->ShopItemID(), "Magician");
      EXPECT_TRUE(reward.archer->Bought()) << "granted";
      EXPECT_EQ(stats->Coins(), before);
    } else {
      EXPECT_EQ(reward.type, R::Coins2) << "chest " << opened;
      EXPECT_EQ(stats->Coins() - before, shown2) << "the amount shown is the amount credited";
      EXPECT_EQ(shown2, 1500);
    }
  }
  // With the Magician owned, the first chest is another premium character.
  stats->set_OpenedChestsCount(0);
  // The Magician was granted in the first pass of the loop above, so it is no longer a candidate.
  const RouletteRewardInfo other = roulette->GenerateReward();
  EXPECT_EQ(other.type, R::Premium);
  ASSERT_NE(other.archer.get(), nullptr);
  EXPECT_NE(other.archer->ShopItemID(), "Magician");
  EXPECT_TRUE(other.archer->IsPremium());
  // With no character left at all it is the Coins3 entry.
  BuyAll(false);
  BuyAll(true);
  EXPECT_EQ(roulette->GenerateReward().type, R::Coins3);
}

TEST_F(RouletteManagerTest, AFaultyTableFallsBackToCoinsWithOneError) {
  // A valid table is exactly five whole numbers, one per line, none negative and not all zero. A
  // line break after the fifth, a sixth row or a space after a number is enough to reject it.
  for (const char* text : {"", "10\n10", "10\n10\n10\n30\n40\n", "10\n10\nten\n30\n40", "10\n-1\n10\n30\n40",
                           "0\n0\n0\n0\n0", "10\n10\n10\n30\n40\n5", "10\n10\n10 \n30\n40"}) {
    // Created inside the loop so that the error count starts from zero for each text.
    engine::LogCapture log;
    EXPECT_FALSE(roulette->LoadWeights(text, "bad")) << "[" << text << "]";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "[" << text << "]";
    // The five rows stay in place after a failed load, because rewards are looked up by row index.
    // Draws then land on Coins1.
    ASSERT_EQ(roulette->WeightsInfo().size(), 5u);
    for (int draw = 1; draw <= 3; ++draw) EXPECT_EQ(roulette->EntryForDraw(draw).type, R::Coins1);
    // Every pick still finds its row: the first chest and the second.
    stats->set_OpenedChestsCount(0);
    EXPECT_EQ(roulette->GenerateReward().type, R::Premium);
  }
  // A missing table file is the same.
  engine::LogCapture log;
  // No matches are set in this test, so the new player's table is the one looked up, and four
  // opened chests skip the fixed rewards.
  roulette->rouletteUnfairUser = "offers/no_such_table";
  stats->set_OpenedChestsCount(4);
  EXPECT_EQ(roulette->GenerateReward().type, R::Coins1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(RouletteManagerTest, TheShippedTablesAreValid) {
  for (const std::string* table :
       {&roulette->rouletteChanceWeight, &roulette->rouletteTournamentChanceWeight,
        &roulette->rouletteAllFreeCharactersBoughtChanceWeight, &roulette->rouletteUnfairUser}) {
    engine::LogCapture log;
    roulette->InitializeWeights(table);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << *table;
    // Draws run from 1 to the total minus one, so a total of 1 would leave nothing to draw.
    EXPECT_GT(roulette->TotalWeight(), 1) << *table;
  }
}

TEST_F(RouletteManagerTest, ACoinRewardReportsTheCoinsCredited) {
  // Has to be chosen before the component is added, since the logging back end is then expected on
  // the same object.
  BramothManager::backEndChoice = BramothBackEnd::LogOnly;
  auto* analytics = engine::GameObject::Create("CorvantaManagers")->AddComponent<GameBramoth>();
  auto* backEnd = analytics->gameObject()->GetComponent<LogOnlyBramothImplementation>();
  ASSERT_NE(backEnd, nullptr);
  engine.StepFrames(90, 1.0f / 60.0f);  // the session begins
  stats->set_Coins(40);
  for (R type : {R::Coins1, R::Coins2, R::Coins3}) {
    const int before = stats->Coins();
    // The reward is built by hand and passed in, so no draw takes part and each coin type is paid
    // once, in order.
    roulette->OpenReward(RouletteRewardInfo(1, static_cast<int>(type)));
    EXPECT_EQ(stats->Coins() - before, RouletteManager::ShownCoins(type));
  }
  std::vector<std::pair<int, int>> reported;  // amount, wallet before
  for (const auto& e : backEnd->posted()) {
    // Other events may be posted as well; only the currency flow ones count here.
    if (e.name != BramothIds::Evt_currency_flow) continue;
    const BramothValue* amount = e.parameters.Find(BramothIds::Param_currency_amount);
    const BramothValue* wallet = e.parameters.Find("wallet_coins_before");
    ASSERT_TRUE(amount && wallet);
    // std::get throws if the value holds another type, so both numbers must be posted as 32-bit
    // integers.
    reported.emplace_back(std::get<int32_t>(*amount), std::get<int32_t>(*wallet));
  }
  // The wallet is reported as it was before the credit: 40, then 40 + 1000 = 1040, then 1040 +
  // 1500 = 2540.
  EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{1000, 40}, {1500, 1040}, {2000, 2540}}));
}

TEST_F(RouletteManagerTest, ACharacterRewardWithoutACharacterOrAnUnknownTypeOnlyClearsTheKeys) {
  stats->set_Coins(10);
  // 3 and 4 are the Ordinary and Premium rows, here without a character attached; 9 lies beyond
  // the five types.
  for (int type : {3, 4, 9}) {
    RouletteManager::set_KeysCount(3);
    roulette->OpenReward(RouletteRewardInfo(1, type));
    EXPECT_EQ(RouletteManager::KeysCount(), 0);
    EXPECT_EQ(stats->Coins(), 10);
  }
  // With no character to name, or no known type, there is no text to show, and the result is an
  // empty optional.
  EXPECT_FALSE(RouletteRewardInfo(1, 3).WinDescription().has_value());
  EXPECT_FALSE(RouletteRewardInfo(1, 9).WinDescription().has_value());
}

}  // namespace
