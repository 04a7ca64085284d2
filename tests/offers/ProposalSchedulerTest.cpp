// The offer scheduler over whole profiles: the menu proposal chosen from the priority list with the
// free-chest fallback, the try-a-character draw and cycle, the free-chest wait, the result
// proposal, and the interstitial and follow-us rules.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FakeAds.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "foundation/gui/GUITypes.h"
#include "match/LevelsManager.h"
#include "match/ObjectsSpawner.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/GiftManager.h"
#include "offers/OffersContent.h"
#include "offers/ProposalManager.h"
#include "offers/RouletteManager.h"
#include "profile/NotifyManager.h"
#include "profile/ProfileFixture.h"

namespace {

using P = ProposalMenuType;
// Calendar lengths in ticks, the unit TimeSpan is built from, so they can be multiplied and added
// as whole numbers without rounding.
constexpr int64_t kSecond = engine::TimeSpan::TicksPerSecond;
constexpr int64_t kMinute = engine::TimeSpan::TicksPerMinute;
constexpr int64_t kHour = engine::TimeSpan::TicksPerHour;

// Gives every test a scheduler with small, known limits and an ad service whose answers the test
// sets. Tests then write a profile into the stored statistics and ask the scheduler what it would
// offer.
class ProposalSchedulerTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    proposals = engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    auto fake = std::make_unique<FakeAds>();
    // The address is taken before the move, which leaves the local pointer empty. The manager owns
    // the ads from then on, and the test keeps only a view of them.
    ads = fake.get();
    proposals->ads = std::move(fake);
    gifts = engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
    proposals->minMatchesForTryCharacter = 3;
    proposals->matchesBetweenTryCharacter = 1;
    proposals->matchesBetweenGeneratedTryCharacter = 0;
    proposals->minutesBetweenTryCharacter = 30;
    proposals->minMatchesForDailyGift = 2;
    proposals->minMatchesForFreeChest = 1;
    // The wait after the first free chest is 60 seconds and after later ones 600.
    proposals->freeChestTimerDurations = {60, 600};
    proposals->proposalsMenuPriority = {P::TryNew, P::Gift, P::FreeChest};
  }

  // Measured from the test world's clock at the moment of the call, so a later clock change does
  // not move a time already stored.
  engine::DateTime Ago(int64_t ticks) const { return engine::DateTime::Now() - engine::TimeSpan(ticks); }

  // Every shop character but `keep` of them becomes owned.
  void OwnAllBut(size_t keep) {
    // Characters that are already available or not for sale are passed over, and the first `keep`
    // of the rest stay unowned. Opening one cannot be undone here, so within a test the calls must
    // go from larger to smaller numbers.
    size_t left = 0;
    for (ShopItemCharacter* c : shop->AvailableCharacters()) {
      if (c->Availible() || !c->CanBuyInShop()) continue;
      if (left < keep) {
        ++left;
        continue;
      }
      c->OpenCharacter();
    }
  }

  ProposalManager* proposals = nullptr;
  FakeAds* ads = nullptr;
  GiftManager* gifts = nullptr;
};

TEST_F(ProposalSchedulerTest, TheMenuProposalFollowsTheProfile) {
  struct Profile {
    const char* name;
    int matches;
    int openedChests;      // chests opened on the result screen
    int64_t lastGiftAgo;   // 0: never
    int freeChests;        // free chests taken
    int64_t freeChestAgo;  // when the last one was taken
    bool allOwned;         // bought every shop character
    int64_t lastTryAgo;    // 0: never asked for a try video
    int lastTryMatches;
    std::vector<P> priority;
    P expected;
  };
  const std::vector<P> usual = {P::TryNew, P::Gift, P::FreeChest};
  // Two rows show how the rules combine. Asked ten minutes ago, the try fails its 30-minute wait,
  // and the gift, two days old, comes next. Asked two hours ago at match 4, it passes the wait,
  // but 5 - 4 = 1 match is not more than the gap of 1; the gift is only two hours old, so the free
  // chest is left.
  const Profile profiles[] = {
      {"new player", 0, 0, 0, 0, 0, false, 0, 0, usual, P::None},
      {"first match, chest waiting", 1, 0, 0, 0, 0, false, 0, 0, usual, P::FreeChest},
      {"regular, try offered", 5, 1, 0, 0, 0, false, 0, 0, usual, P::TryNew},
      {"try asked ten minutes ago", 5, 1, 2 * 24 * kHour, 0, 0, false, 10 * kMinute, 0, usual, P::Gift},
      {"try asked a match ago", 5, 1, 2 * kHour, 0, 0, false, 2 * kHour, 4, usual, P::FreeChest},
      {"gift first in the list", 5, 1, 25 * kHour, 0, 0, false, 0, 0, {P::Gift, P::TryNew}, P::Gift},
      {"no list", 5, 1, 25 * kHour, 0, 0, false, 0, 0, {}, P::FreeChest},
      {"no list, no match yet", 0, 1, 25 * kHour, 0, 0, false, 0, 0, {}, P::None},
      {"rules never held", 5, 1, 25 * kHour, 0, 0, false, 0, 0, {P::FreeCoins, P::NextChest}, P::FreeChest},
      // Purchases last: what is bought stays bought.
      {"bought everything, gift due", 5, 1, 25 * kHour, 0, 0, true, 0, 0, usual, P::Gift},
      {"gift not yet due, free chest counting", 5, 1, 2 * kHour, 1, 10 * kSecond, true, 0, 0, usual,
       P::FreeChest},
      {"no chest opened yet: no gift", 5, 0, 0, 1, 10 * kSecond, true, 0, 0, {P::Gift}, P::FreeChest},
  };
  for (const Profile& p : profiles) {
    // Every row starts from the same moment, 30 days in, which leaves room for the longest time
    // ago in the table without going back before the world's start.
    world.SetNow(testing_support::TestWorld::kStartTicks + 30 * 24 * kHour);
    stats->set_MathesCount(p.matches);
    stats->set_OpenedChestsCount(p.openedChests);
    // Zero in the table means it has not happened yet, which is stored as the earliest date;
    // Ago(0) would instead mean just now.
    GiftManager::set_DateLastGift(p.lastGiftAgo ? Ago(p.lastGiftAgo) : engine::DateTime::MinValue());
    stats->set_FreeChestsOpened(p.freeChests);
    ProposalManager::set_LastFreeChestTimerStart(Ago(p.freeChestAgo));
    ProposalManager::set_LastTryCharacter(p.lastTryAgo ? Ago(p.lastTryAgo) : engine::DateTime::MinValue());
    ProposalManager::set_LastTryCharacterMatches(p.lastTryMatches);
    if (p.allOwned) OwnAllBut(0);
    proposals->proposalsMenuPriority = p.priority;
    // The wait is worked out from the chest count and the start time stored above, so it is set up
    // after both and before the proposal is chosen.
    proposals->InitializeFreeChestTimer();
    int raised = 0;
    // Declared after the counter it writes to, so it is destroyed first and the handler does not
    // outlive its variable.
    engine::Subscription menu = ProposalManager::OnMenuProposalsChanged.Add([&] { ++raised; });
    proposals->GenerateProposalMenu(true);
    // Cast to int so that a failure prints the two values as numbers.
    EXPECT_EQ(static_cast<int>(proposals->CurrentProposalMenu()), static_cast<int>(p.expected)) << p.name;
    EXPECT_EQ(raised, 1) << p.name;
    // A try character is drawn whenever one can be, even if the menu ends up offering something
    // else.
    EXPECT_EQ(proposals->TryCharacter() == nullptr, p.allOwned) << p.name;
    proposals->GenerateProposalMenu(false);
    EXPECT_EQ(raised, 1) << "only when asked to";
  }
}

TEST_F(ProposalSchedulerTest, TheTryCharacterDrawAvoidsTheLastOnes) {
  struct Case {
    size_t candidates;
    size_t avoided;  // how many of the last ids are never drawn again
  };
  // The number avoided is two at most and always leaves one to draw. With 4 there is still a
  // choice, with 3 the draws must go round in a fixed order, with 2 they alternate, and with 1 the
  // same one comes each time. The cases shrink because owned characters stay owned.
  for (const Case c : {Case{4, 2}, Case{3, 2}, Case{2, 1}, Case{1, 0}}) {
    OwnAllBut(c.candidates);
    std::vector<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
      proposals->GenerateProposalMenu(false);
      ASSERT_NE(proposals->TryCharacter(), nullptr);
      ASSERT_EQ(proposals->NonBoughtCharacters().size(), c.candidates);
      drawn.push_back(proposals->TryCharacter()->ShopItemID());
      EXPECT_EQ(ProposalManager::LastTryCharacterID(), drawn.back());
      // The first draw of a case follows one made in the case before, which this list does not
      // hold, so the check starts at the second.
      if (drawn.size() > 1) {
        EXPECT_EQ(ProposalManager::LastButOneTryCharacterID(), drawn[drawn.size() - 2]);
      }
    }
    for (size_t i = 1; i < drawn.size(); ++i) {
      // The second condition keeps the index from going below zero for the earliest draws.
      for (size_t back = 1; back <= c.avoided && back <= i; ++back)
        EXPECT_NE(drawn[i], drawn[i - back]) << c.candidates << " candidates, draw " << i;
    }
    if (c.candidates == 1) {
      EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 1u);
    }
  }
  OwnAllBut(0);  // all owned: no candidate, the stored ids stay
  const std::string last = ProposalManager::LastTryCharacterID();
  proposals->GenerateProposalMenu(false);
  EXPECT_EQ(proposals->TryCharacter(), nullptr);
  EXPECT_FALSE(proposals->IsTryCharacterAvailable());
  // An empty draw must not wipe the history, or the next draw could repeat the last character.
  EXPECT_EQ(ProposalManager::LastTryCharacterID(), last);
}

TEST_F(ProposalSchedulerTest, TheTryCycle) {
  auto* levels = engine::GameObject::Create("LevelsManager")->AddComponent<LevelsManager>();
  ObjectsSpawner* spawner = levels->GetObjectsSpawner();
  // One candidate is left, so every draw in this test has to give the same character and the steps
  // below can compare against it.
  OwnAllBut(1);
  std::vector<ShopItemCharacter*> fighters = shop->AvailableCharacters();
  spawner->charactersTemplates.clear();
  // Empty templates are enough, since the test selects fighters but does not play them.
  for (ShopItemCharacter* c : fighters)
    spawner->charactersTemplates.push_back(
        engine::MakeTemplate(c->CharacterTemplate(), [](engine::GameObject&) {}));
  ShopItemCharacter* viking = shop->CharacterByID("viking");
  // The choice made before the try; it has to be remembered when the lent fighter takes its place.
  spawner->SetFirstSelectedCharacter(viking);
  auto* popups = engine::GameObject::Create("GUIPopupManager")->AddComponent<GUIPopupManager>();
  popups->popupsTemplates.push_back(
      {PopupType::TryCharacter, engine::MakeTemplate("Try", [](engine::GameObject& go) {
         go.AddComponent<GUIPopup>()->typePopup = PopupType::TryCharacter;
       })});
  stats->set_MathesCount(7);
  proposals->GenerateProposalMenu(false);
  ASSERT_EQ(proposals->CurrentProposalMenu(), P::TryNew);
  ShopItemCharacter* tried = proposals->TryCharacter();
  ASSERT_NE(tried, nullptr);
  EXPECT_FALSE(tried->Availible());

  // A skipped video: the cooldown runs all the same, nothing is lent.
  ads->videoAnswer = false;
  // None carries out the proposal now on the menu, here the try. Naming a kind instead asks for
  // that one directly.
  proposals->GetProposalMenu(P::None);
  EXPECT_EQ(ads->videoKinds, std::vector<AndroidToolEnum>{AndroidToolEnum::TryNew});
  // An exact comparison works because the world's clock stands still until the test moves it.
  EXPECT_EQ(ProposalManager::LastTryCharacter(), engine::DateTime::Now());
  EXPECT_EQ(ProposalManager::LastTryCharacterMatches(), 7);
  EXPECT_EQ(proposals->BuyCharacter(), nullptr);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  proposals->GenerateProposalMenu(false);
  EXPECT_NE(proposals->CurrentProposalMenu(), P::TryNew) << "cooling down";

  // A watched one: the character is lent and chosen, the one before remembered.
  world.AdvanceClock(kHour);
  // Both limits are now passed: an hour is more than 30 minutes, and 9 - 7 = 2 matches is more
  // than the gap of 1.
  stats->set_MathesCount(9);
  proposals->GenerateProposalMenu(false);
  ASSERT_EQ(proposals->CurrentProposalMenu(), P::TryNew);
  ads->videoAnswer = true;
  const int videos = stats->VideosWatched();
  proposals->GetProposalMenu(P::None);
  EXPECT_EQ(proposals->BuyCharacter(), tried);
  EXPECT_TRUE(tried->IsTry());
  EXPECT_TRUE(tried->Availible());
  // A lent character counts as available without being bought, so code that asks about ownership
  // must use Bought and not Availible.
  EXPECT_FALSE(tried->Bought());
  EXPECT_EQ(spawner->FirstSelectedCharacterID(), tried->ProductID());
  EXPECT_EQ(spawner->BeforeTrySelectedCharacterID(), viking->ProductID());
  ASSERT_NE(popups->ActivePopup(), nullptr);
  EXPECT_EQ(popups->ActivePopup()->TypePopup(), PopupType::TryCharacter);
  EXPECT_EQ(stats->VideosWatched(), videos) << "a try video is not counted";
  stats->set_LastCharacterID(tried->ProductID());
  EXPECT_TRUE(proposals->IsBuyCharacterAvalaible());

  // While it is lent, it is no candidate.
  proposals->GenerateProposalMenu(false);
  // The one unowned character is out on loan, so no candidate is left and the draw gives null.
  EXPECT_EQ(proposals->TryCharacter(), nullptr);
  proposals->ResetBuyCharacter();
  EXPECT_FALSE(tried->IsTry());
  EXPECT_FALSE(tried->Availible());
  EXPECT_EQ(proposals->BuyCharacter(), nullptr);
  EXPECT_FALSE(proposals->IsBuyCharacterAvalaible());
  proposals->GenerateProposalMenu(false);
  // Once the loan ends it is neither owned nor lent, which makes it a candidate again.
  EXPECT_EQ(proposals->TryCharacter(), tried);
}

TEST_F(ProposalSchedulerTest, TheFreeChestWaitRunsOnThroughPausesAndTheBackground) {
  stats->set_MathesCount(2);
  engine.StepFrames(1, 0.02f);  // the scene starts
  EXPECT_EQ(proposals->FreeChestTimer(), 0) << "before the first free chest";
  // No wait applies before the first free chest is taken, only the minimum number of matches.
  EXPECT_TRUE(proposals->IsFreeChestAvailable());
  std::vector<int> shown;
  engine::Subscription timer =
      proposals->freeChestTimer.OnTimerChanged.Add([&](int s) { shown.push_back(s); });

  // Taking the chest raises the count to 1, stores the start time and begins the first wait of 60
  // seconds.
  proposals->GetProposalMenu(P::FreeChest);
  EXPECT_EQ(stats->FreeChestsOpened(), 1);
  EXPECT_EQ(ProposalManager::LastFreeChestTimerStart(), engine::DateTime::Now());
  EXPECT_FLOAT_EQ(proposals->FreeChestTimer(), 60);
  EXPECT_FALSE(proposals->IsFreeChestAvailable());

  // The game paused: the time scale is 0, but the engine's unscaled delta is each frame's own
  // length, so the wait runs on (5 s of frames, the calendar moving with them).
  engine::Time::set_timeScale(0);
  engine.StepFrames(51, 0.1f);
  // The same 5.1 seconds for the calendar, multiplied before dividing so that the ticks stay
  // whole. Frames and calendar must agree here, because the return from the background below
  // counts from the stored start.
  world.AdvanceClock(51 * kSecond / 10);
  // 60 - 51 * 0.1 = 54.9, with a small allowance for adding up 51 float steps.
  EXPECT_NEAR(proposals->FreeChestTimer(), 54.9, 0.01);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 55) << "each change reports the whole second just left behind";
  engine::Time::set_timeScale(1);

  // In the background no frame runs at all: the unscaled time stands still there, so the wait is
  // taken again from the stored start when the game comes back, and redrawn a frame later.
  engine.SetApplicationPaused(true);
  world.AdvanceClock(30 * kSecond);
  engine.SetApplicationPaused(false);
  // Taken from the stored start: 60 - (5.1 + 30) = 24.9. Had the calendar not moved with the
  // frames above, it would be 30.
  EXPECT_NEAR(proposals->FreeChestTimer(), 24.9, 0.01);
  shown.clear();
  engine.StepFrames(1, 0.02f);
  ASSERT_FALSE(shown.empty());
  // The frame brings the wait to 24.88, and the whole second shown for it is 24.
  EXPECT_EQ(shown.front(), 24);

  // It opens when less than a whole second is left.
  engine.StepFrames(1, 23.5f);
  // 24.88 - 23.5 = 1.38, still more than a whole second. The next half second brings it to 0.88
  // and the chest opens.
  EXPECT_FALSE(proposals->IsFreeChestAvailable());
  engine.StepFrames(1, 0.5f);
  EXPECT_TRUE(proposals->IsFreeChestAvailable());
  engine.StepFrames(1, 1.0f);
  // A full second is taken from 0.88, and the wait stops at 0 instead of going negative.
  EXPECT_EQ(proposals->FreeChestTimer(), 0);
  EXPECT_EQ(shown.back(), 0);

  struct Case {
    std::vector<int> durations;
    int chestsTaken;
    int64_t startedAgo;
    float expected;
  };
  // The second chest takes the second length, 600. The fifth is past the end of the list and keeps
  // the last length, so 600 - 100 = 500. A wait of 60 started 61 seconds ago is over and gives 0,
  // not -1. An empty list means no wait, and so does a count of 0, whatever the list holds.
  for (const Case& c : {Case{{60, 600}, 2, 0, 600}, Case{{60, 600}, 5, 100 * kSecond, 500},
                        Case{{60, 600}, 1, 61 * kSecond, 0}, Case{{}, 3, 0, 0}, Case{{90}, 0, 0, 0}}) {
    proposals->freeChestTimerDurations = c.durations;
    stats->set_FreeChestsOpened(c.chestsTaken);
    ProposalManager::set_LastFreeChestTimerStart(engine::DateTime::Now() - engine::TimeSpan(c.startedAgo));
    proposals->InitializeFreeChestTimer();
    EXPECT_FLOAT_EQ(proposals->FreeChestTimer(), c.expected) << c.chestsTaken << " chests";
  }
}

TEST_F(ProposalSchedulerTest, TheFreeChestTellsTheNotifications) {
  // Created before the chest is taken, since that is the moment when the scheduler hands the offer
  // over.
  auto* notify = engine::GameObject::Create("NotifyManager")->AddComponent<NotifyManager>();
  stats->set_MathesCount(2);
  proposals->minMatchesForFreeChest = 2;
  proposals->GetProposalMenu(P::FreeChest);
  ASSERT_TRUE(notify->freeChestOffer.has_value());
  EXPECT_EQ(notify->freeChestOffer->minMatchesForFreeChest, 2);
  // The full first wait, because the chest was taken at this very moment.
  EXPECT_DOUBLE_EQ(notify->freeChestOffer->timerInSeconds, 60);
  EXPECT_TRUE(notify->IsFreeChestNotificationEnabled());
}

TEST_F(ProposalSchedulerTest, TheResultProposalFollowsTheKeys) {
  // Read first because it decides what a player without keys gets: a chest while the free tutorial
  // chests last, a video after them.
  const bool tutorialChests = !TutorialManager::Instance()->IsFreeChestsEnded();
  RouletteManager::set_KeysCount(1);
  proposals->GenerateProposalResult();
  EXPECT_EQ(proposals->CurrentProposalResult(), ProposalResultType::Chest);
  RouletteManager::set_KeysCount(0);
  proposals->GenerateProposalResult();
  EXPECT_EQ(proposals->CurrentProposalResult(),
            tutorialChests ? ProposalResultType::Chest : ProposalResultType::Video);
  // During the tutorial chests no video is offered, so the steps below would have nothing to
  // check.
  if (tutorialChests) return;

  // The video: skipped, the button still offers it; watched, a key and the chest.
  std::vector<bool> answers;
  ads->videoAnswer = false;
  proposals->GetProposalResult([&](bool paid) { answers.push_back(paid); });
  EXPECT_EQ(RouletteManager::KeysCount(), 0);
  // A refused video leaves the proposal as it was, so the player can press again.
  EXPECT_EQ(proposals->CurrentProposalResult(), ProposalResultType::Video);
  ads->videoAnswer = true;
  proposals->GetProposalResult([&](bool paid) { answers.push_back(paid); });
  EXPECT_EQ(RouletteManager::KeysCount(), 1);
  EXPECT_EQ(proposals->CurrentProposalResult(), ProposalResultType::Chest);
  // With the chest already on offer the call answers true again, which is the third entry below.
  proposals->GetProposalResult([&](bool paid) { answers.push_back(paid); });
  // The callback ran exactly once per call, in order: refused, watched, then the chest.
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
}

TEST_F(ProposalSchedulerTest, TheMenuInterstitialCountsTheScreensThatClosed) {
  proposals->minMatchesForInterstitial = 3;
  proposals->countCloseSettingsScreen = 2;
  proposals->countCloseAchievementsScreen = 5;
  ads->interstitialLoaded = true;
  stats->set_MathesCount(3);
  // Each step continues from the counters the last one left, so the order of the rows matters and
  // a row cannot be moved alone.
  struct Step {
    const char* what;
    bool settings;  // which screen closed (its counter is raised first, as the screens do)
    int shown;      // interstitials shown so far
    int settingsCount, achievementsCount;
  };
  // With limits of 2 and 5, the second settings closing reaches its limit, shows one and goes back
  // to 0. The achievements counter keeps its value through the settings rows and shows one at 5.
  const Step steps[] = {
      {"first settings closing", true, 0, 1, 0},
      {"second settings closing", true, 1, 0, 0},
      {"an achievements closing", false, 1, 0, 1},
      {"settings once", true, 1, 1, 1},
      {"settings twice", true, 2, 0, 1},
      {"achievements", false, 2, 0, 2},
      {"achievements", false, 2, 0, 3},
      {"achievements", false, 2, 0, 4},
      {"achievements a fifth time", false, 3, 0, 0},
      {"settings", true, 3, 1, 0},
      {"settings again", true, 4, 0, 0},
  };
  for (const Step& s : steps) {
    (s.settings ? proposals->CountCloseSettingsScreen : proposals->CountCloseAchievementsScreen) += 1;
    // The argument names the screen that closed, and so which counter starts again after a
    // showing.
    proposals->ShowInterstitialMenu(s.settings);
    EXPECT_EQ(ads->interstitialsShown, s.shown) << s.what;
    EXPECT_EQ(proposals->CountCloseSettingsScreen, s.settingsCount) << s.what;
    EXPECT_EQ(proposals->CountCloseAchievementsScreen, s.achievementsCount) << s.what;
  }

  // The other counter satisfying the rule shows one too, and only the closing one starts again.
  proposals->CountCloseSettingsScreen = 2;
  proposals->CountCloseAchievementsScreen = 1;
  // The achievements count of 1 is below its limit of 5, but the settings count of 2 meets its
  // own. One is shown, the achievements counter goes to 0 and the settings counter keeps its 2.
  proposals->ShowInterstitialMenu(false);
  EXPECT_EQ(ads->interstitialsShown, 5);
  EXPECT_EQ(proposals->CountCloseSettingsScreen, 2);
  EXPECT_EQ(proposals->CountCloseAchievementsScreen, 0);

  struct Refusal {
    const char* why;
    int matches;
    bool noAds, loaded;
  };
  for (const Refusal& r :
       {Refusal{"too few matches", 2, false, true}, Refusal{"no-ads bought", 3, true, true},
        Refusal{"nothing loaded", 3, false, false}}) {
    stats->set_MathesCount(r.matches);
    ShopManager::set_NoAdsBought(r.noAds);
    ads->interstitialLoaded = r.loaded;
    // Far above the limit of 2, so the counter cannot be the cause of a refusal.
    proposals->CountCloseSettingsScreen = 9;
    proposals->ShowInterstitialMenu(true);
    EXPECT_EQ(ads->interstitialsShown, 5) << r.why;
    // A refusal leaves the counter alone, so the closings are not lost and can count once the
    // obstacle is gone.
    EXPECT_EQ(proposals->CountCloseSettingsScreen, 9) << r.why;
  }
  ShopManager::set_NoAdsBought(false);
  proposals->ShowInterstitialMenuAfterRoulette();
  EXPECT_EQ(ads->interstitialsShown, 5) << "never after the roulette";
}

TEST_F(ProposalSchedulerTest, TheResultInterstitialAndTheCrossPromotion) {
  struct Case {
    int sessions, spent;
    bool loaded, shown;
    const char* line;
  };
  int shown = 0;
  // The first row passes: one session, nothing spent and an ad loaded. Each later row breaks one
  // condition. The log line is written for refusals too and is compared letter by letter, so its
  // odd spelling has to stay.
  for (const Case& c :
       {Case{1, 0, true, true, "IsInterstitialResultAvalaible(BUCKS[0] SEESIONS[1] AVAILABLE[True])"},
        Case{0, 0, true, false, "IsInterstitialResultAvalaible(BUCKS[0] SEESIONS[0] AVAILABLE[True])"},
        Case{4, 99, true, false, "IsInterstitialResultAvalaible(BUCKS[99] SEESIONS[4] AVAILABLE[True])"},
        Case{4, 0, false, false, "IsInterstitialResultAvalaible(BUCKS[0] SEESIONS[4] AVAILABLE[False])"}}) {
    stats->set_TotalSeesionCount(c.sessions);
    stats->set_SpentBucks(c.spent);
    ads->interstitialLoaded = c.loaded;
    // A new capture for each row, so a line logged by an earlier case cannot satisfy this one.
    engine::LogCapture log;
    proposals->ShowInterstitialResult();
    // A running total, because the fake ads keep counting across the rows.
    shown += c.shown ? 1 : 0;
    EXPECT_EQ(ads->interstitialsShown, shown) << c.line;
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
  }

  std::vector<int> promoted;
  // The menu count is set by hand, and 32 goes one step past the last showing expected.
  for (int menus = 1; menus <= 32; ++menus) {
    stats->MenuScreensCount = menus;
    const int before = ads->crosspromosShown;
    proposals->ShowInterstitialCrosspromo();
    if (ads->crosspromosShown > before) promoted.push_back(menus);
  }
  // One at the first menu and then at every tenth after it (11, 21, 31), with an extra one at the
  // third.
  EXPECT_EQ(promoted, (std::vector<int>{1, 3, 11, 21, 31}));
}

TEST_F(ProposalSchedulerTest, TheFollowUsRulePicksANetworkNotYetFollowed) {
  proposals->minMatchesForSocialPopup = 3;
  proposals->matchesBetweenSocialPopup = 2;
  stats->set_MathesCount(3);
  ProposalManager::set_IsFacebookClicked(true);
  ProposalManager::set_IsTwitterClicked(true);
  // Two networks are already clicked, so each of the five calls has one left to pick and must
  // return the same.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(proposals->IsSocialPopupAvailable());
    EXPECT_EQ(proposals->GeneratedSocialPopupType, SocialType::Instagram);
  }
  ProposalManager::set_LastSocialPopupMatches(2);
  // 3 - 2 = 1 match since the last popup, under the gap of 2.
  EXPECT_FALSE(proposals->IsSocialPopupAvailable()) << "one match since the last popup";
  ProposalManager::set_LastSocialPopupMatches(0);
  stats->set_MathesCount(2);
  EXPECT_FALSE(proposals->IsSocialPopupAvailable()) << "too few matches";
  stats->set_MathesCount(3);
  ProposalManager::set_IsInstagramClicked(true);
  EXPECT_FALSE(proposals->IsSocialPopupAvailable());
  // With all three networks clicked there is nothing to pick, and the type goes back to None
  // instead of keeping the last choice.
  EXPECT_EQ(proposals->GeneratedSocialPopupType, SocialType::None);
}

}  // namespace

namespace {

TEST_F(ProposalSchedulerTest, TheInterstitialsComeWhereTheScreensCloseAndTheMatchEnds) {
  ads->interstitialLoaded = true;
  // One session and nothing spent meet the rule for the result interstitial, so only the place
  // where the match stops decides here.
  stats->set_TotalSeesionCount(1);
  for (GUIScreenType type : {GUIScreenType::Main, GUIScreenType::Result}) {
    screens->screensTemplates.push_back(
        {type, engine::MakeTemplate(ToString(type), [type](engine::GameObject& go) {
           // The type is captured by value, because the template may be built after the loop
           // variable is gone.
           go.AddComponent<GUIScreen>()->type = type;
         })});
  }
  // The content's own template and not an empty one, because it is this screen's code that raises
  // the closing counter.
  screens->screensTemplates.push_back(
      {GUIScreenType::Achievements, engine::Templates::Find("AchievementsScreen")});

  // A stop away from the result screen (leaving from the pause screen) shows nothing.
  screens->ShowScreen(GUIScreenType::Main);
  // 30 frames, 0.6 s, let the screen finish coming in before the match is stopped.
  engine.StepFrames(30, 0.02f);
  GameManager::OnGameStop.Invoke();
  EXPECT_EQ(ads->interstitialsShown, 0);
  // The match stops once its result screen has shown.
  screens->ShowScreen(GUIScreenType::Result, [](GUIControl*) { GameManager::OnGameStop.Invoke(); });
  engine.StepFrames(30, 0.02f);
  // The same stop event as before, but raised with the result screen up, shows one.
  EXPECT_EQ(ads->interstitialsShown, 1);

  // The achievements screen counts its closing, then asks for the menu interstitial.
  proposals->minMatchesForInterstitial = 0;
  // A single closing is enough, and the settings limit of 99 is out of reach, so an interstitial
  // can only come from the achievements screen.
  proposals->countCloseAchievementsScreen = 1;
  proposals->countCloseSettingsScreen = 99;
  stats->set_MathesCount(1);
  screens->ShowScreen(GUIScreenType::Achievements);
  engine.StepFrames(30, 0.02f);
  screens->ShowPreviousScreen();
  engine.StepFrames(30, 0.02f);
  EXPECT_EQ(ads->interstitialsShown, 2);
  // Back at 0, which shows that the closing was counted and then used up by the showing.
  EXPECT_EQ(proposals->CountCloseAchievementsScreen, 0);
}

}  // namespace

namespace {

TEST_F(ProposalSchedulerTest, TheTuningIsContent) {
  // A second scheduler, because the fixture has overwritten the values of its own with test
  // numbers.
  auto* fresh = engine::GameObject::Create("Offers")->AddComponent<ProposalManager>();
  // One frame lets the new manager start before its values are read.
  engine.StepFrames(1, 0.02f);
  // The gift comes first here, unlike in the fixture's list, so the values cannot have come from
  // the fixture.
  EXPECT_EQ(fresh->proposalsMenuPriority, (std::vector<P>{P::Gift, P::TryNew, P::FreeChest}));
  EXPECT_FALSE(fresh->freeChestTimerDurations.empty());
  // A second life gives health back (one of none would offer itself again at once) and costs coins.
  EXPECT_GT(fresh->PercentMoreLife(), 0);
  EXPECT_GT(fresh->PercentMoreLifeTournament(), 0);
  EXPECT_GT(fresh->PriceMoreLife(), 0);
  EXPECT_GT(fresh->ShotsCountAfterMoreLifeWithIndividualHitting(), 0);
  // The two ends of a range; if they were swapped, no probability could lie between them.
  EXPECT_LE(fresh->MinProbabilityAfterMoreLife(), fresh->MaxProbabilityAfterMoreLife());
  // More time adds seconds, and both in-match offers cost coins.
  EXPECT_GT(fresh->SecondsMoreTime(), 0);
  EXPECT_GT(fresh->PriceMoreTime(), 0);
  EXPECT_GT(fresh->PriceMoreAmmo(), 0);
  ASSERT_NE(fresh->GiftCharacter(), nullptr);
  EXPECT_TRUE(fresh->GiftCharacter()->IsDailySpecialGift());
  // The fixture leaves the gift manager's coins alone, so this is the value it starts with.
  EXPECT_EQ(gifts->CountCoins1(), 10);
  ASSERT_NE(gifts->GiftCharacter(), nullptr);
  EXPECT_NE(gifts->GiftCharacter(), fresh->GiftCharacter()) << "the menu's gift and the chain's are two";
  ASSERT_NE(gifts->MultiplayerGiftCharacter(), nullptr);
  ASSERT_NE(gifts->VideoGiftCharacter(), nullptr);
  EXPECT_TRUE(gifts->VideoGiftCharacter()->IsVideoSpecialGift());

  // A value out of bounds is one error naming the file and the field; the field keeps its default.
  engine::LogCapture log;
  ProposalSettings settings;
  int errors = 0;
  // The second length, -5, is out of bounds. Reading still succeeds and the rest of the text is
  // used; the number of errors comes back through the last argument.
  EXPECT_TRUE(Json::ReadContent(R"({"freeChestTimerDurations": [60, -5], "minMatchesForFreeChest": 2})",
                                settings, "offers/offers.json", &errors));
  EXPECT_EQ(errors, 1);
  // The whole list is dropped, including the valid 60, so no half-read list of waits can be used.
  EXPECT_TRUE(settings.freeChestTimerDurations.empty());
  EXPECT_EQ(settings.minMatchesForFreeChest, 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "offers/offers.json"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "freeChestTimerDurations"));
}

}  // namespace

namespace {

TEST_F(ProposalSchedulerTest, CarryingOutEachMenuProposal) {
  for (GUIScreenType type : {GUIScreenType::Main, GUIScreenType::Gift, GUIScreenType::Roulette}) {
    // Bare screens under the three types are enough, because the test looks only at which one is
    // on top.
    screens->screensTemplates.push_back(
        {type, engine::MakeTemplate(ToString(type), [type](engine::GameObject& go) {
           go.AddComponent<GUIScreen>()->type = type;
         })});
  }
  struct Case {
    P proposal;
    GUIScreenType screen;  // on top afterwards, the menu kept under it
  };
  for (const Case c : {Case{P::Gift, GUIScreenType::Gift}, Case{P::FreeChest, GUIScreenType::Roulette}}) {
    // Each case starts from the menu, so the second one does not open over the screen left by the
    // first.
    screens->ShowScreen(GUIScreenType::Main);
    engine.StepFrames(30, 0.02f);
    proposals->GetProposalMenu(c.proposal);
    engine.StepFrames(30, 0.02f);
    EXPECT_EQ(screens->ActiveScreen(), c.screen);
    // Still found by its type, so the menu was covered and not removed, and the player can go back
    // to it.
    EXPECT_NE(screens->GetScreenByType(GUIScreenType::Main), nullptr);
  }
  // Only the free-chest case adds to the count; the gift does not.
  EXPECT_EQ(stats->FreeChestsOpened(), 1);

  // Free coins: only a forced call reaches them; a watched video pays.
  proposals->coinsGetFreeCoins = 50;
  // Kept as the base for the two checks below, which then hold for whatever amount the profile
  // starts with.
  const int coins = stats->Coins();
  ads->videoAnswer = false;
  proposals->GetProposalMenu(P::FreeCoins);
  // The refused video pays nothing.
  EXPECT_EQ(stats->Coins(), coins);
  ads->videoAnswer = true;
  proposals->GetProposalMenu(P::FreeCoins);
  // An award set to 50 pays 100.
  EXPECT_EQ(stats->Coins(), coins + 100) << "the award doubles";
  EXPECT_EQ(ProposalManager::LastFreeCoins(), engine::DateTime::Now());

  // Kinds without a rule do nothing.
  const size_t asked = ads->videoKinds.size();
  // One named kind and two raw values cast to the type, so unexpected numbers are covered as well:
  // each must pass through without a video, and without another chest.
  for (P none : {P::NextChest, static_cast<P>(2), static_cast<P>(10)}) proposals->GetProposalMenu(none);
  EXPECT_EQ(ads->videoKinds.size(), asked);
  EXPECT_EQ(stats->FreeChestsOpened(), 1);
}

}  // namespace
