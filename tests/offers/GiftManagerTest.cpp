/*
 * Checks the daily gift's rules on the manager itself, without a screen: reading the table of gift
 * chains, moving a place (chain and gift) through them, and allowing one gift a day. The place and
 * the date of the last gift live in the preferences store, so tests write a place there and load a
 * table to have it read, or replace manager and store to imitate a new launch. The calendar moves
 * by AdvanceClock while the countdown moves by stepped frames, and tests drive the two separately.
 * The number of opened chests gates the first gift.
 */
#include "offers/GiftManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferencesStore.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "match/GameManager.h"
#include "offers/GUIGift.h"
#include "profile/ShopItem.h"
#include "profile/StatisticsManager.h"
#include "support/TestWorld.h"

namespace {

// A gift manager alone in the test world, enough for what needs neither statistics nor a table.
class GiftManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { gifts = engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>(); }

  GiftManager* gifts = nullptr;
};

TEST_F(GiftManagerTest, GiftDatesAreStoredUnderGiftDate) {
  // With nothing stored the date reads as the earliest possible one rather than failing.
  EXPECT_EQ(GiftManager::DateLastGift(), engine::DateTime::MinValue());
  const engine::DateTime date(2026, 3, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc);
  GiftManager::set_DateLastGift(date);
  EXPECT_EQ(GiftManager::DateLastGift(), date);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("GiftDate"));
  // The next gift is due one calendar day after the last: 1 March 08:00 gives 2 March 08:00.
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
  // Checked before the grant, so that the later check proves the call bought the character.
  ASSERT_FALSE(character->Bought());
  gifts->OpenSpecialGiftCharacter(*character);
  EXPECT_TRUE(character->Bought());
  EXPECT_EQ(gifts->LastOpenedSpecialGiftCharacter(), character);
  EXPECT_EQ(announced, std::vector<ShopItemCharacter*>{character});
}

}  // namespace

namespace {

using G = GiftType;
constexpr int64_t kHour = engine::TimeSpan::TicksPerHour;

// Adds the game manager and the statistics, made before the gift manager, because availability
// depends on the count of opened chests.
class GiftChainsTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    auto* game = engine::GameObject::Create("GameManager");
    game->AddComponent<GameManager>();
    stats = engine::GameObject::Create("Statistics", game->transform())->AddComponent<StatisticsManager>();
    gifts = engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
  }

  // The store read back from its file, as a new launch reads it (the old one lets the file go first).
  void RestartStore() {
    engine::PlayerPrefs::Use(engine::PreferencesStore());
    // A fatal assertion leaves just this helper, not the test that called it; the failure is still
    // recorded.
    ASSERT_TRUE(world.ReloadStore());
  }

  StatisticsManager* stats = nullptr;
  GiftManager* gifts = nullptr;
};

TEST_F(GiftChainsTest, TheTableIsReadSafely) {
  struct Case {
    const char* what;
    const char* table;
    std::vector<GiftManager::Chain> chains;
    int errors;
  };
  // The chain that takes the table's place when no row of it can be used, whether it is empty,
  // holds comments alone or is malformed throughout.
  const GiftManager::Chain standard = GiftManager::DefaultChain();
  // Cells are gift numbers from 0 (Coins1) to 5 (Archer). One bad cell drops its whole row and
  // logs one error: of "0,1", "7,1", "x,2", "2,-1" and "3" the first and last remain, with three
  // errors. An empty cell is skipped without an error, so "0,,4" is a chain of two.
  for (const Case& c : {
           Case{"the game's table shape",
                "0,1,2,3,4\n1,2,3,3,5\n",
                {{G::Coins1, G::Coins2, G::Coins3, G::Coins4, G::Chest},
                 {G::Coins2, G::Coins3, G::Coins4, G::Coins4, G::Archer}},
                0},
           Case{"empty rows and cells skipped",
                "\n0,,4\n\n , 5 \r\n",
                {{G::Coins1, G::Chest}, {G::Archer}},
                0},
           Case{"malformed rows left out",
                "0,1\n7,1\nx,2\n2,-1\n3\n",
                {{G::Coins1, G::Coins2}, {G::Coins4}},
                3},
           Case{"comments only", "[@comment] nothing here\n", {standard}, 0},
           Case{"nothing at all", "", {standard}, 0},
           Case{"nothing readable", "9\nchest\n", {standard}, 2},
       }) {
    engine::LogCapture log;
    gifts->LoadGiftChains(c.table, "offers/gifts.csv");
    EXPECT_EQ(gifts->GiftChains(), c.chains) << c.what;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.what;
    if (c.errors > 0) {
      // Rows are counted from one: in both failing tables the second line, "7,1" or "chest", is a
      // bad one.
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "offers/gifts.csv: row 2")) << c.what;
    }
  }
  // A stored place beyond the table is brought back into it.
  CustomPlayerPrefs::SetInt(GiftManager::LAST_GIFT_CHAIN, 9);
  // Chain 9 and gift 9 against rows of three and two gifts become chain 1 and gift 1, the last
  // gift of the last row.
  CustomPlayerPrefs::SetInt(GiftManager::LAST_GIFT_NUMBER, 9);
  gifts->LoadGiftChains("0,1,2\n3,4\n", "offers/gifts.csv");
  EXPECT_EQ(gifts->NumberChain(), 1);
  EXPECT_EQ(gifts->NumberGift(), 1);
  // A negative chain is brought up to the first one.
  CustomPlayerPrefs::SetInt(GiftManager::LAST_GIFT_CHAIN, -3);
  gifts->LoadGiftChains("0,1,2\n3,4\n", "offers/gifts.csv");
  EXPECT_EQ(gifts->NumberChain(), 0);
}

TEST_F(GiftChainsTest, TheGameShipsAReadableTable) {
  // The manager read the content's table when it was made.
  ASSERT_GE(gifts->GiftChains().size(), 2u);
  for (const GiftManager::Chain& chain : gifts->GiftChains()) EXPECT_GE(chain.size(), 4u);
}

// The chains hold two, three and one gifts. From chain 0, gift 0 the place goes to 0/1, then 1/0,
// 1/1, 1/2 and 2/0, and stays at 2/0 once the last chain is used up.
TEST_F(GiftChainsTest, AGiftADayThroughTheChainsWhosePlaceSurvivesARestart) {
  gifts->LoadGiftChains("0,4\n1,2,3\n5\n", "offers/gifts.csv");
  EXPECT_FALSE(gifts->IsGiftAvailable()) << "no chest opened yet";
  stats->set_OpenedChestsCount(1);
  EXPECT_TRUE(gifts->IsGiftAvailable());
  struct Day {
    int chain, gift;  // the place after that day's gift
  };
  int calls = 0;
  for (const Day d : {Day{0, 1}, Day{1, 0}, Day{1, 1}, Day{1, 2}, Day{2, 0}, Day{2, 0}}) {
    gifts->GiftOpen([&] { ++calls; });
    EXPECT_EQ(gifts->NumberChain(), d.chain);
    EXPECT_EQ(gifts->NumberGift(), d.gift);
    // Exact equality holds because the test clock stands still until AdvanceClock moves it.
    EXPECT_EQ(GiftManager::DateLastGift(), engine::DateTime::Now());
    EXPECT_FALSE(gifts->IsGiftAvailable());
    gifts->GiftOpen([&] { ++calls; });  // again the same day: nothing moves
    EXPECT_EQ(gifts->NumberGift(), d.gift);
    // A restart: the place is read back from the store.
    engine::Object::Destroy(gifts->gameObject());
    // A frame for the old manager to go before its store is replaced and a new one is made.
    engine.StepFrames(1);
    RestartStore();
    gifts = engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
    // A new manager has read the shipped table, so the test's chains are loaded again before the
    // place is compared.
    gifts->LoadGiftChains("0,4\n1,2,3\n5\n", "offers/gifts.csv");
    EXPECT_EQ(gifts->NumberChain(), d.chain);
    EXPECT_EQ(gifts->NumberGift(), d.gift);
    // Both sides of the limit: 23:59:59 after the gift it is still closed, and one second later it
    // is open, which also readies the next pass.
    world.AdvanceClock(24 * kHour - engine::TimeSpan::TicksPerSecond);
    EXPECT_FALSE(gifts->IsGiftAvailable()) << "a second short of a day";
    world.AdvanceClock(engine::TimeSpan::TicksPerSecond);
    EXPECT_TRUE(gifts->IsGiftAvailable()) << "exactly a day later";
  }
  // Two calls a day for six days, the refused second call included.
  EXPECT_EQ(calls, 12) << "called back whether a gift opened or not";
  // Moving on by hand starts the next chain at its first gift and stores it; never past the last.
  gifts->LoadGiftChains("0,4\n1,2,3\n", "offers/gifts.csv");
  // The days ended on chain 2, which a table of two rows pulls back to chain 1.
  ASSERT_EQ(gifts->NumberChain(), 1);
  CustomPlayerPrefs::SetInt(GiftManager::LAST_GIFT_CHAIN, 0, true);
  CustomPlayerPrefs::SetInt(GiftManager::LAST_GIFT_NUMBER, 1, true);
  // Loading is what takes the stored place over into the manager, here the second gift of the
  // first chain.
  gifts->LoadGiftChains("0,4\n1,2,3\n", "offers/gifts.csv");
  gifts->ChangeNumberChain();
  EXPECT_EQ(gifts->NumberChain(), 1);
  EXPECT_EQ(gifts->NumberGift(), 0);
  EXPECT_EQ(CustomPlayerPrefs::GetInt(GiftManager::LAST_GIFT_CHAIN), 1);
  gifts->ChangeNumberChain();
  EXPECT_EQ(gifts->NumberChain(), 1);
}

TEST_F(GiftChainsTest, TheCountdownRunsOnGameTimeAndAnnouncesTheGiftOnce) {
  stats->set_OpenedChestsCount(1);
  // 23 hours since the last gift leaves exactly one hour to count down.
  GiftManager::set_DateLastGift(engine::DateTime::Now() - engine::TimeSpan(23 * kHour));
  std::vector<engine::TimeSpan> ticks;
  int announced = 0;
  engine::Subscription t =
      GiftManager::OnTimeForGiftChanged.Add([&](engine::TimeSpan left) { ticks.push_back(left); });
  engine::Subscription a = GiftManager::OnGiftAvalaible.Add([&] { ++announced; });
  gifts->gameObject()->SetActive(false);
  gifts->gameObject()->SetActive(true);  // a countdown starts anew
  engine.StepFrames(1, 0.02f);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.back(), engine::TimeSpan(kHour));
  const size_t before = ticks.size();
  engine::Time::set_timeScale(0);  // paused: the countdown stands still
  // 150 frames of 0.02 s would be three seconds, and so three ticks, if the countdown ignored the
  // time scale.
  engine.StepFrames(150, 0.02f);
  EXPECT_EQ(ticks.size(), before);
  engine::Time::set_timeScale(1);
  // 3.2 s rather than 3, so that rounding in the summed frame times cannot cost the third tick.
  engine.StepFrames(160, 0.02f);  // three seconds and a bit
  EXPECT_EQ(ticks.size(), before + 3);
  // The calendar passes the gift's date in one jump; the three seconds of frames after it give the
  // countdown time to notice.
  world.AdvanceClock(kHour);
  engine.StepFrames(150, 0.02f);
  EXPECT_EQ(announced, 1);
  engine.StepFrames(150, 0.02f);
  EXPECT_EQ(announced, 1) << "once";
  // The four arguments are days, hours, minutes and seconds; a single one is ticks, so the last
  // line is a span just below zero, shown as zero instead of with a sign.
  EXPECT_EQ(GUIGift::FormatTime(engine::TimeSpan(0, 1, 2, 5)), "01:02:05");
  EXPECT_EQ(GUIGift::FormatTime(engine::TimeSpan(23, 59, 59)), "23:59:59");
  EXPECT_EQ(GUIGift::FormatTime(engine::TimeSpan(-5)), "00:00:00");
}

// The doublings add up: a setting of 5 is shown as 10, and AddCoins turns those 10 into 20 on the
// balance. Gifts that are not coins count as 0.
TEST_F(GiftChainsTest, CoinGiftsAreDoubledBeforeTheAwardDoublesAgain) {
  gifts->countCoins1 = 5;
  gifts->countCoins4 = 100;
  EXPECT_EQ(gifts->CountCoins1(), 10);
  EXPECT_EQ(gifts->CountCoins(G::Coins4), 200);
  EXPECT_EQ(gifts->CountCoins(G::Chest), 0);
  const int before = stats->Coins();
  stats->AddCoins(gifts->CountCoins1());
  EXPECT_EQ(stats->Coins() - before, 20);
}

}  // namespace
