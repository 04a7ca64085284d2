/*
 * Tests two separate rating managers and the opener behind the web pages. RateMeManager decides
 * from the win and session figures whether to ask, and keeps an armed request in
 * CustomPlayerPrefs. GameRate leaves the prompt to a native library, whose call table is partly
 * replaced here by lambdas. The first group sets PlayerFigures, creates the component and steps
 * the engine so that it starts, then asks. The second installs the table before the component
 * exists, because creating it already starts the library, and steps a frame to deliver callbacks
 * raised on another thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeLibraries.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PreferencesStore.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "services/PlayerFigures.h"
#include "services/RateManager.h"
#include "services/RateMeManager.h"
#include "services/ServicesSettings.h"
#include "services/VYServices.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class RateMeTest : public testing_support::WorldTest {
 protected:
  // The figures are shared static state, so they are reset on both sides of a test and none leaks
  // into the next.
  void SetUp() override { PlayerFigures::Current() = {}; }
  void TearDown() override { PlayerFigures::Current() = {}; }
  RateMeManager* Make() { return engine::GameObject::Create("RateMe")->AddComponent<RateMeManager>(); }
  // Adding 0.5 rounds to the nearest frame instead of cutting off: 4.8 s gives 288 frames and 0.4
  // s gives 24.
  void StepSeconds(float seconds) { engine.StepFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

struct RuleCase {
  const char* what;
  int sessions;
  int wins;
  bool pendingStored;  // a request left by the last launch
  bool first;          // the menu's first question
  bool second;         // asked again with the same figures
};

class RateRule : public RateMeTest, public testing::WithParamInterface<RuleCase> {};

// Asking consumes the answer, so the second question is false in every row, including those where
// the first was true.
TEST_P(RateRule, AnswersOncePerQualifyingWinCount) {
  const RuleCase c = GetParam();
  PlayerFigures::Current().sessions = c.sessions;
  PlayerFigures::Current().wins = c.wins;
  if (c.pendingStored) CustomPlayerPrefs::SetInt(RateMeManager::kRatePendingKey, 1, true);
  RateMeManager* rate = Make();
  engine.Step(kFrame);  // started
  EXPECT_EQ(rate->IsRateMeAvalaible(), c.first);
  // Holds in all rows: a request stored by the last launch is cleared from the preferences once it
  // has been answered.
  EXPECT_EQ(CustomPlayerPrefs::GetInt(RateMeManager::kRatePendingKey), 0);
  rate->CheckIfRateIsAvailable();  // the periodic check does not arm the same count again
  EXPECT_EQ(rate->IsRateMeAvalaible(), c.second);
}

// The counts 3, 8 and 13 qualify, while their neighbours 4, 7 and 9 do not. With no session even 3
// wins stay silent, yet a stored request is honoured whatever the figures say. In the last row the
// request and the qualifying count together still yield a single yes.
INSTANTIATE_TEST_SUITE_P(Rate, RateRule,
                         testing::Values(RuleCase{"three wins", 1, 3, false, true, false},
                                         RuleCase{"eight wins", 2, 8, false, true, false},
                                         RuleCase{"thirteen wins", 5, 13, false, true, false},
                                         RuleCase{"four wins", 1, 4, false, false, false},
                                         RuleCase{"seven wins", 1, 7, false, false, false},
                                         RuleCase{"nine wins", 1, 9, false, false, false},
                                         RuleCase{"no session", 0, 3, false, false, false},
                                         RuleCase{"no session but pending", 0, 4, true, true, false},
                                         RuleCase{"pending then a qualifying count already answered", 1, 3,
                                                  true, true, false}),
                         testing_support::NameFromWhat());

// The early question must not use up the stored request either, or the one after the first frame
// would be false.
TEST_F(RateMeTest, AQuestionBeforeTheStartIsNoRequest) {
  PlayerFigures::Current() = {.wins = 4, .sessions = 1};
  CustomPlayerPrefs::SetInt(RateMeManager::kRatePendingKey, 1, true);
  RateMeManager* rate = Make();
  EXPECT_FALSE(rate->IsRateMeAvalaible());  // not started: the stored request is not read yet
  engine.Step(kFrame);
  EXPECT_TRUE(rate->IsRateMeAvalaible());
}

// Three wins are answered first, so that only the rise to 8 can arm the flag. The steps then reach
// about 4.8 s and 5.2 s, one on each side of the first check.
TEST_F(RateMeTest, ThePeriodicCheckArmsTheNextQualifyingCountForTheNextLaunch) {
  PlayerFigures::Current() = {.wins = 3, .sessions = 1};
  RateMeManager* rate = Make();
  engine.Step(kFrame);
  EXPECT_TRUE(rate->IsRateMeAvalaible());
  PlayerFigures::Current().wins = 8;
  StepSeconds(4.8f);
  EXPECT_FALSE(rate->hasRatePopupPending);  // the first check comes after 5 s
  StepSeconds(0.4f);
  EXPECT_TRUE(rate->hasRatePopupPending);
  // The flag is also written to the preferences, which is how a request survives until another
  // launch.
  EXPECT_EQ(CustomPlayerPrefs::GetInt(RateMeManager::kRatePendingKey), 1);
  EXPECT_TRUE(rate->IsRateMeAvalaible());
  StepSeconds(10);
  EXPECT_FALSE(rate->hasRatePopupPending);  // consumed, and 8 is already answered
  EXPECT_FALSE(rate->IsRateMeAvalaible());
}

TEST_F(RateMeTest, TheStoreAndCompanyPagesOpenThroughTheUrlOpener) {
  engine::DesktopUrlOpener opener;
  // Declared after the opener, so it is destroyed first and the opener outlives its installation.
  auto installed = engine::UrlOpener::Install(opener);
  PlayerFigures::Current() = {.wins = 6};
  RateMeManager* rate = Make();
  EXPECT_TRUE(rate->RateAppAction());
  EXPECT_TRUE(VYServices::ShowCustomerSupportWebView());
  EXPECT_TRUE(VYServices::ShowMoreGamesWebView());
  EXPECT_TRUE(VYServices::ShowTermsPopupWebView());
  const ServicesSettings& s = *ServicesSettings::Instance();
  // The opener records addresses in call order, so this list must follow the order of the four
  // calls above.
  EXPECT_EQ(opener.opened(),
            (std::vector<std::string>{s.storeDetailsUrl + "?id=" + s.applicationIdentifier,
                                      s.customerSupportUrl, s.moreGamesUrl, s.corporateInfoUrl}));
  EXPECT_TRUE(opener.opened().front().starts_with("https://"));
  rate->RatePopupShown();
  // The key ends in the win count set above, 6, so each count has its own mark.
  EXPECT_EQ(CustomPlayerPrefs::GetInt("rate_game6"), 1);
}

// Script and file schemes are refused, and so is a web address containing a space. Refused
// addresses are not recorded, which leaves one entry after four calls.
TEST(UrlOpener, OnlyPlainWebAddressesAreOpened) {
  engine::DesktopUrlOpener opener;
  EXPECT_FALSE(opener.Open("javascript:alert(1)"));
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_FALSE(opener.Open("https://a.example/x y"));
  EXPECT_TRUE(opener.Open("https://a.example/x?id=1"));
  EXPECT_EQ(opener.opened().size(), 1u);
}

// The rate library, answering whether it can show its prompt as the test says.
bool canShow = false;
// Kept at namespace scope because the lambdas below capture nothing and can still reach it.
int shows = 0;
// Starts from the desktop table, so every entry but these two keeps its desktop behaviour,
// including the call recording that the start test reads.
engine::VyservicesApi ServicesThatCan() {
  engine::VyservicesApi table = engine::NativeLibraries::DesktopVyservices();
  table.vy_rate_canShowRatePopup = [] { return canShow; };
  table.vy_rate_showRatePopup = [] {
    ++shows;
    return true;
  };
  return table;
}

class GameRateTest : public testing_support::WorldTest {
 protected:
  // Runs after the members below are initialised, so the table is already installed when the
  // recorded calls are cleared.
  void SetUp() override {
    canShow = false;
    shows = 0;
    engine::NativeLibraries::ClearDesktopCalls();
  }
  GameRate* Make() { return engine::GameObject::Create("Rate")->AddComponent<GameRate>(); }
  // Must stay above the override: members are built in this order and destroyed in reverse, so the
  // table exists for as long as it is installed.
  engine::VyservicesApi table = ServicesThatCan();
  engine::ServiceSlot<const engine::VyservicesApi>::Override installed =
      engine::NativeLibraries::Install(table);
};

TEST_F(GameRateTest, StartsTheLibraryWithTheGamesSettings) {
  Make();
  // Without this flag the test would pass with nothing checked if the entry were never called.
  bool started = false;
  for (const engine::NativeCall& call : engine::NativeLibraries::DesktopCalls())
    if (call.entry == "vy_rate_startWithDelegate") {
      started = true;
      EXPECT_EQ(call.arguments,
                "1, 100, 2, 0, 0, rate_descr, rate_invite, rate_later, rate_ok, no custom prompt, 0");
    }
  EXPECT_TRUE(started);
}

TEST_F(GameRateTest, NoPromptWhenTheLibrarySaysItCannotShowOne) {
  GameRate* rate = Make();
  EXPECT_FALSE(rate->ShowPopupOnConditions());
  EXPECT_EQ(shows, 0);
  EXPECT_FALSE(rate->IsShowingPopup());
  // Changed after the manager was created, so the library has to be asked at each attempt rather
  // than once at the start.
  canShow = true;
  EXPECT_TRUE(rate->ShowPopupOnConditions());
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(rate->IsShowingPopup());
}

TEST_F(GameRateTest, TheShownPromptCountsPerVersionAndTheLimitHolds) {
  canShow = true;
  GameRate* rate = Make();
  // The library reports its prompt from its own thread; it reaches the manager on the main thread.
  std::thread library([] {
    CApiRateImplementation::WillAppearNative();
    CApiRateImplementation::DidAppearNative();
    CApiRateImplementation::DidDisappearNative();
  });
  library.join();
  // The thread has finished, yet nothing is counted: the callbacks only wait in a queue until the
  // next frame.
  EXPECT_EQ(rate->NumPopupsShownInCurrentVersion(), 0);
  engine.Step(kFrame);
  EXPECT_EQ(rate->NumPopupsShownInCurrentVersion(), 1);
  EXPECT_FALSE(rate->IsShowingPopup());
  const std::string key = "rate_num_shown_version_" + ServicesSettings::Instance()->applicationVersion;
  EXPECT_EQ(engine::PlayerPrefs::GetInt(key), 1);
  // The library would still agree, since canShow is true, so this refusal comes from the manager's
  // own count.
  EXPECT_FALSE(rate->ShowPopupOnConditions());  // one question per version
  EXPECT_EQ(shows, 0);

  // Another version asks again.
  engine::Object::DestroyImmediate(rate->gameObject());
  // Set before the new manager is created, so that it looks up the count under the new version's
  // key and finds none.
  ServicesSettings::Instance()->applicationVersion = "2.0";
  GameRate* next = Make();
  EXPECT_EQ(next->NumPopupsShownInCurrentVersion(), 0);
  EXPECT_TRUE(next->ShowPopupOnConditions());
}

TEST_F(GameRateTest, AFlowCallbackBeforeTheManagerIsKnownIsDropped) {
  CApiRateImplementation::DidAppearNative();
  // Nothing may stay queued, or a manager created later would receive an event from before its
  // time.
  EXPECT_EQ(CApiRateImplementation::callbackEvents().pending(), 0u);
  GameRate* rate = Make();
  engine::Object::DestroyImmediate(rate->gameObject());
  CApiRateImplementation::DidAppearNative();  // the manager went
  EXPECT_EQ(CApiRateImplementation::callbackEvents().pending(), 0u);
}

}  // namespace
