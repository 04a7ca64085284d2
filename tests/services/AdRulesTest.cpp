// The interstitial rules (who gets a request, one at a time, pause and mute while one shows) and
// the banner rule over match counts and purchases.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "match/AdMobManager.h"
#include "match/GameManager.h"
#include "profile/StatisticsManager.h"
#include "services/AdSettings.h"
#include "services/AdTestSupport.h"
#include "services/SuperSonicManager.h"
#include "services/VYMediationManager.h"
#include "support/TestWorld.h"

namespace {

using engine::AdMediation;

// A world with the profile, the audio and the ad managers over a recording SDK. Tests set the
// player's figures, raise SDK or match events by hand and count the calls that reached the SDK.
class AdRulesTest : public testing_support::WorldTest {
 protected:
  // The ad units are filled in before the managers are created, so they are there whenever a
  // manager first reads them.
  void SetUp() override {
    AdSettings& settings = *AdSettings::Instance();
    // Each place has a unit of its own, so a recorded call tells which place it was made for.
    settings.gameplayIntertitialAdUnits = {"gameplay_unit"};
    settings.settingsIntertitialAdUnits = {"settings_unit"};
    settings.achievementIntertitialAdUnits = {"achievements_unit"};
    settings.gameplayBannerAdUnits = {"banner_unit"};
    managers = engine::GameObject::Create("GameManager");
    game = managers->AddComponent<GameManager>();
    stats =
        engine::GameObject::Create("Statistics", managers->transform())->AddComponent<StatisticsManager>();
    audio = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    auto* ads = engine::GameObject::Create("Ads");
    mediation = ads->AddComponent<VYMediationManager>();
    facade = ads->AddComponent<SuperSonicManager>();
    banner = engine::GameObject::Create("Banner")->AddComponent<AdMobManager>();
    // One frame, so that the new components have started before the test body uses them.
    engine.Step(1.0f / 60);
  }

  // The two profile figures that the interstitial rule depends on: what was spent and how many
  // sessions there were.
  void Player(int spent, int sessions) {
    stats->set_SpentBucks(spent);
    stats->set_TotalSeesionCount(sessions);
  }

  // Member initialisers run before SetUp, so the link is already up and the SDK installed when the
  // managers are created. The folder comes from the base fixture, which is constructed earlier
  // still.
  ads_test::FakeNetwork network{world.folder(), true};
  ads_test::QuietMediation sdk;
  // Must stay declared after sdk: members are destroyed in reverse order, so the override ends
  // before the object it points to.
  engine::ServiceSlot<AdMediation>::Override installed = AdMediation::Install(sdk);
  engine::GameObject* managers = nullptr;
  GameManager* game = nullptr;
  StatisticsManager* stats = nullptr;
  AudioManager* audio = nullptr;
  VYMediationManager* mediation = nullptr;
  SuperSonicManager* facade = nullptr;
  AdMobManager* banner = nullptr;
};

// The facade has its own key constants. If they drifted from the profile's, it would read other
// entries and judge the player by the wrong figures.
TEST_F(AdRulesTest, TheFacadeReadsTheProfilesOwnKeys) {
  EXPECT_EQ(SuperSonicManager::kSpentBucksKey, StatisticsManager::kSpentBucksKey);
  EXPECT_EQ(SuperSonicManager::kSessionCountKey, StatisticsManager::TOTAOL_SESSION_COUNT);
}

// The player's figures and whether a request must reach the SDK.
struct InterstitialCase {
  const char* name;
  int spent, sessions;
  bool requested;
};

// Joins the ad world with the parameter interface, so the rule is tested through the real facade
// and profile.
class InterstitialRequestRule : public AdRulesTest, public testing::WithParamInterface<InterstitialCase> {};

// Both conditions must hold: nothing spent and at least two sessions. So (0, 2) is requested,
// while (0, 1) and (1, 10) are not.
TEST_P(InterstitialRequestRule, NeedsANeverPayingPlayerFromTheSecondSession) {
  Player(GetParam().spent, GetParam().sessions);
  SuperSonicManager::RequestInterstitial(InterstitialLocation::GAMEPLAY);
  // Count matches by prefix; with the unit and the closing bracket in it, only this exact call
  // counts.
  EXPECT_EQ(sdk.Count("RequestInterstitial(gameplay_unit)"), GetParam().requested ? 1 : 0);
}

// Sessions 0, 1 and 2 cover both sides of the threshold, and PaidOnce shows that a single unit
// spent is enough to stop requests.
INSTANTIATE_TEST_SUITE_P(Players, InterstitialRequestRule,
                         testing::Values(InterstitialCase{"FirstSession", 0, 1, false},
                                         InterstitialCase{"NoSessionYet", 0, 0, false},
                                         InterstitialCase{"SecondSession", 0, 2, true},
                                         InterstitialCase{"TenthSession", 0, 10, true},
                                         InterstitialCase{"PaidOnce", 1, 10, false},
                                         InterstitialCase{"PaidInTheFirstSession", 5, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one interstitial from request through loaded and shown to dismissed, and checks that the
// slot is taken all the way.
TEST_F(AdRulesTest, OneInterstitialAtATimeFromRequestToDismiss) {
  Player(0, 3);
  SuperSonicManager::RequestInterstitial(InterstitialLocation::GAMEPLAY);
  SuperSonicManager::RequestInterstitial(InterstitialLocation::SETTINGS);  // another place: still one
  // The bare method name is a prefix of every request, so this counts all places together.
  EXPECT_EQ(sdk.Count("RequestInterstitial"), 1);
  EXPECT_FALSE(SuperSonicManager::IsInterstitialAvailable());  // not loaded yet

  // The SDK double answers nothing by itself; the test raises the loaded event in its place.
  AdMediation::onInterstitialLoadedEvent.Invoke("gameplay_unit");
  ASSERT_TRUE(SuperSonicManager::IsInterstitialAvailable());
  SuperSonicManager::ShowInterstitial();
  EXPECT_EQ(sdk.Count("ShowInterstitial(gameplay_unit)"), 1);
  // On screen: paused, muted, nothing more to show.
  EXPECT_TRUE(game->IsGamePaused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(audio->IsMuteSounds());
  EXPECT_FALSE(SuperSonicManager::IsInterstitialAvailable());
  // A second show while one is on screen must not reach the SDK, so the count stays at 1.
  SuperSonicManager::ShowInterstitial();
  EXPECT_EQ(sdk.Count("ShowInterstitial"), 1);

  // Dismissing undoes the pause, the time scale and the mute together, and frees the slot.
  AdMediation::onInterstitialDismissedEvent.Invoke("gameplay_unit");
  EXPECT_FALSE(game->IsGamePaused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(audio->IsMuteSounds());
  SuperSonicManager::RequestInterstitial(InterstitialLocation::SETTINGS);
  // Exactly one: the settings request made while the slot was taken was dropped, not kept for
  // later.
  EXPECT_EQ(sdk.Count("RequestInterstitial(settings_unit)"), 1);
}

// Each of the two endings without a show must let the next request through. The three requests at
// the end are the first, the one after the failure and the one after the expiry.
TEST_F(AdRulesTest, AFailedOrExpiredInterstitialFreesTheSlot) {
  Player(0, 2);
  SuperSonicManager::RequestInterstitial(InterstitialLocation::ACHIEVEMENTS);
  AdMediation::onInterstitialFailedEvent.Invoke("no fill");
  EXPECT_FALSE(facade->IsInterstitialSuccessfullyInit);  // the next check sets up again
  // This check is not a plain read: it answers false but also sets interstitials up again, which
  // is why the flag is true on the next line.
  EXPECT_FALSE(SuperSonicManager::IsInterstitialAvailable());
  EXPECT_TRUE(facade->IsInterstitialSuccessfullyInit);
  SuperSonicManager::RequestInterstitial(InterstitialLocation::ACHIEVEMENTS);
  AdMediation::onInterstitialExpiredEvent.Invoke("achievements_unit");
  SuperSonicManager::RequestInterstitial(InterstitialLocation::ACHIEVEMENTS);
  EXPECT_EQ(sdk.Count("RequestInterstitial(achievements_unit)"), 3);
}

TEST_F(AdRulesTest, WithoutNetworkNothingIsRequestedAndVideosAnswerFalseAtOnce) {
  Player(0, 5);
  // Rewrites the state of the fake link, so the managers find the network down without being told.
  network.Set(false);
  SuperSonicManager::RequestInterstitial(InterstitialLocation::GAMEPLAY);
  EXPECT_EQ(sdk.Count("RequestInterstitial"), 0);
  // The callback must come exactly once, before ShowVideo returns, with the link down and with it
  // up.
  for (bool online : {false, true}) {
    network.Set(online);
    int answers = 0;
    // Starts as true, so that the false checked below can only come from the callback.
    bool watched = true;
    SuperSonicManager::ShowVideo([&](bool w) {
      ++answers;
      watched = w;
    });
    EXPECT_EQ(answers, 1) << online;  // no ad network has a video: answered at once either way
    EXPECT_FALSE(watched);
  }
  // No video was shown, so the game must not be left paused.
  EXPECT_FALSE(game->IsGamePaused());
}

// The figures stand in the order in which the test hands them to AdMobManager::Figures; the last
// field is the expected answer.
struct BannerCase {
  const char* name;
  GameType type;
  int matches, vsHuman, birds, fruits, spent, sessions;
  bool banner;
};

// Needs no world: the rule is a static function of the figures alone.
class BannerRule : public testing::TestWithParam<BannerCase> {};

TEST_P(BannerRule, OverMatchCountsAndPurchases) {
  const BannerCase& c = GetParam();
  AdMobManager::Figures f{c.type, c.matches, c.vsHuman, c.birds, c.fruits, c.spent, c.sessions};
  EXPECT_EQ(AdMobManager::IsBannerAvailable(f), c.banner);
}

// Each mode looks at its own counter. Versus computer needs 2 matches, the other counted modes
// need 1, and a tournament needs none. The None rows put 9 or 5 in counters of other modes to show
// that these do not help. Anything spent, or no session at all, rules the banner out in the rows
// that try it.
INSTANTIATE_TEST_SUITE_P(
    Players, BannerRule,
    testing::Values(BannerCase{"VsComputerFirstMatch", GameType::VSComputer, 0, 0, 0, 0, 0, 1, false},
                    BannerCase{"VsComputerSecondMatch", GameType::VSComputer, 1, 0, 0, 0, 0, 1, false},
                    BannerCase{"VsComputerThirdMatch", GameType::VSComputer, 2, 0, 0, 0, 0, 1, true},
                    BannerCase{"VsComputerPaid", GameType::VSComputer, 20, 0, 0, 0, 3, 4, false},
                    BannerCase{"VsHumanNone", GameType::VSHuman, 9, 0, 0, 0, 0, 1, false},
                    BannerCase{"VsHumanOne", GameType::VSHuman, 0, 1, 0, 0, 0, 1, true},
                    BannerCase{"BirdsNone", GameType::BirdsHunt, 9, 9, 0, 9, 0, 1, false},
                    BannerCase{"BirdsOne", GameType::BirdsHunt, 0, 0, 1, 0, 0, 1, true},
                    BannerCase{"FruitsNone", GameType::AppleShoot, 9, 9, 9, 0, 0, 1, false},
                    BannerCase{"FruitsOne", GameType::AppleShoot, 0, 0, 0, 1, 0, 1, true},
                    BannerCase{"OnlineNone", GameType::Multiplayer, 0, 5, 0, 0, 0, 1, false},
                    BannerCase{"OnlineOne", GameType::Multiplayer, 1, 0, 0, 0, 0, 1, true},
                    BannerCase{"TournamentAlways", GameType::Tournament, 0, 0, 0, 0, 0, 1, true},
                    BannerCase{"TournamentPaid", GameType::Tournament, 0, 0, 0, 0, 1, 1, false},
                    BannerCase{"NoSession", GameType::Tournament, 5, 0, 0, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes the banner through three match starts: below the threshold, at it, and after a purchase.
TEST_F(AdRulesTest, TheBannerFollowsTheMatchAndTheRuleIsReadAtEveryStart) {
  Player(0, 1);
  game->set_CurrentGameType(GameType::VSComputer);
  // One match is below the two that versus computer needs.
  stats->set_MathesCount(1);
  GameManager::OnGameStart.Invoke();
  EXPECT_EQ(sdk.Count("CreateBanner"), 0);
  GameManager::OnGameStop.Invoke();

  stats->set_MathesCount(2);  // crossed the threshold in this run
  GameManager::OnGameStart.Invoke();
  EXPECT_EQ(sdk.Count("CreateBanner(banner_unit)"), 1);
  // The SDK double does not report a load by itself; the banner counts as visible only once this
  // event has come.
  AdMediation::onAdLoadedEvent.Invoke(50.0f);
  EXPECT_TRUE(mediation->IsBannerVisible());
  // A pause hides the banner and resuming shows it again, without destroying it.
  game->set_IsGamePaused(true);
  EXPECT_FALSE(mediation->IsBannerVisible());
  game->set_IsGamePaused(false);
  EXPECT_TRUE(mediation->IsBannerVisible());
  // The end of the match destroys the banner, so the next start has to ask the rule again.
  GameManager::OnGameStop.Invoke();
  EXPECT_EQ(sdk.Count("DestroyBanner(banner_unit)"), 1);
  EXPECT_FALSE(mediation->HasBanner());

  stats->set_SpentBucks(1);  // a purchase: no banner from the next start on
  GameManager::OnGameStart.Invoke();
  // Still the one creation from the second start, as Count runs over all calls since the
  // beginning.
  EXPECT_EQ(sdk.Count("CreateBanner"), 1);
}

// Handlers must be removed whatever the rule says at that moment. A manager that asked the rule
// again on the way out could keep handlers it had added under the other answer.
TEST_F(AdRulesTest, ARuleThatFlipsWhileActiveLeavesNoHandlerBehind) {
  Player(0, 1);
  // A tournament needs no match count, so the amount spent alone flips the rule here.
  game->set_CurrentGameType(GameType::Tournament);
  // The rule fails while the manager becomes active and holds when it goes, and the other way.
  stats->set_SpentBucks(1);
  banner->gameObject()->SetActive(false);
  banner->gameObject()->SetActive(true);
  // The rule now holds while the manager goes and comes back, the reverse of the round above.
  stats->set_SpentBucks(0);
  banner->gameObject()->SetActive(false);
  banner->gameObject()->SetActive(true);
  // Fails once more just before the destruction, so the last removal also happens under a
  // different answer than the last activation.
  stats->set_SpentBucks(1);
  engine::GameObject::Destroy(banner->gameObject());
  // A frame passes before the events are raised, so that the destruction is complete by then.
  engine.Step(1.0f / 60);
  // No handler of the destroyed manager runs.
  GameManager::OnGameStart.Invoke();
  // Pausing between start and stop would also reveal a leftover pause handler, through a
  // SetBannerVisible call.
  game->set_IsGamePaused(true);
  GameManager::OnGameStop.Invoke();
  EXPECT_EQ(sdk.Count("CreateBanner"), 0);
  EXPECT_EQ(sdk.Count("SetBannerVisible"), 0);
}

}  // namespace
