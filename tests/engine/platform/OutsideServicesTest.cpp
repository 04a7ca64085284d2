/*
 * Pins down how the desktop versions of the social, ad, match and attribution services behave, and
 * how a test puts its own in their place. Calls return at once; an answer, where there is one,
 * waits in a queue until the engine steps, so the tests check that nothing has arrived, step a
 * frame and check again. Install swaps what Current returns for as long as its token lives.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/MatchService.h"
#include "engine/platform/MessageRouter.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/SocialService.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Adds PlatformSystem to the test world's engine before each test, so that NextFrame can bring the
// queued answers. Tests change frames through NextFrame or StepFrames, never by waiting.
class OutsideServicesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { engine.AddSystem<PlatformSystem>(); }
  void NextFrame() { engine.Step(1 / 60.f); }
};

TEST_F(OutsideServicesTest, DesktopSignInFailsOnTheNextFrameAfterTheCallReturned) {
  std::vector<bool> results;
  // Starts out filled, so that finding it empty later proves the completion ran and passed no
  // data.
  std::optional<std::vector<uint8_t>> cloud = std::vector<uint8_t>{1};
  bool cloudAnswered = false;
  SocialService& social = SocialService::Current();
  social.SignIn([&](bool signedIn) { results.push_back(signedIn); });
  social.LoadFromCloud([&](std::optional<std::vector<uint8_t>> data) {
    cloud = std::move(data);
    cloudAnswered = true;
  });
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(cloudAnswered);
  NextFrame();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(cloudAnswered);
  EXPECT_FALSE(cloud.has_value());
  // A second frame shows that the sign-in is answered once and not again on later frames.
  NextFrame();
  EXPECT_EQ(results.size(), 1u);
}

// A sign-in completion that signs in again (the leaderboard's pending request) gets its own,
// later answer instead of running inside the first one.
TEST_F(OutsideServicesTest, SignInFromACompletionIsAnsweredOnALaterFrame) {
  DesktopSocialService social;
  int answers = 0;
  // Both completions write to locals by reference, so the frames that run them have to come before
  // the test ends.
  social.SignIn([&](bool) {
    ++answers;
    social.SignIn([&](bool) { ++answers; });
  });
  NextFrame();
  EXPECT_EQ(answers, 1);
  NextFrame();
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(social.signIns(), 2);
}

TEST_F(OutsideServicesTest, DesktopMediationRecordsCallsAndReportsNoFillOnTheNextFrame) {
  DesktopAdMediation mediation;
  std::vector<std::string> events;
  auto a =
      AdMediation::onInterstitialFailedEvent.Add([&](const std::string& m) { events.push_back("i:" + m); });
  auto b = AdMediation::onAdFailedEvent.Add([&](const std::string& m) { events.push_back("b:" + m); });
  auto c = AdMediation::onInterstitialLoadedEvent.Add(
      [&](const std::string& u) { events.push_back("loaded " + u); });
  mediation.ReportAppOpen();
  mediation.LoadInterstitialPlugins({"ach", "play"});
  mediation.RequestInterstitial("play", "");
  mediation.CreateBanner("banner1");
  mediation.SetBannerVisible("banner1", false);
  // The failures must not be reported from inside the request, where a caller may not be ready for
  // them.
  EXPECT_TRUE(events.empty());
  NextFrame();
  const std::string noFill = DesktopAdMediation::kNoFill;
  // Comparing the whole list also proves that no loaded event was raised and that failures keep
  // the order of the requests.
  EXPECT_EQ(events, (std::vector<std::string>{"i:" + noFill, "b:" + noFill}));
  EXPECT_EQ(mediation.calls(),
            (std::vector<std::string>{"ReportAppOpen()", "LoadInterstitialPlugins(ach, play)",
                                      "RequestInterstitial(play, )", "CreateBanner(banner1)",
                                      "SetBannerVisible(banner1, false)"}));
}

TEST_F(OutsideServicesTest, DesktopMatchServicePerformsNoCallAndNeverAnswers) {
  int answers = 0;
  auto bridge = MessageRouter::Main().Register(MatchService::kBridgeObject,
                                               [&](const std::string&, const std::string&) { ++answers; });
  MatchService& match = MatchService::Current();
  match.TryRegisterInviteListener();
  match.AuthenticateLocalPlayer();
  match.FindMatch();
  match.SendMessageToOpponent("{\"kind\":1}");
  match.ForceGameCenterAlert();
  match.StopMatch();
  // Several frames, so that an answer queued by one of the calls above would have time to arrive
  // and be counted.
  engine.StepFrames(3);
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(match.IsLocalPlayerAuthenticated());
  EXPECT_FALSE(match.IsCurrentGameVersionNotTheLatest());
  EXPECT_EQ(match.LocalPlayerCountryCode(), "BY");
  EXPECT_EQ(match.LocalPlayerNickname(), DesktopMatchService::kNickname);
}

TEST_F(OutsideServicesTest, DesktopAttributionOnlyRecordsAStart) {
  DesktopAttributionSdk sdk;
  sdk.Start({"abcdef123456", "production", AttributionLogLevel::Error});
  ASSERT_EQ(sdk.starts().size(), 1u);
  EXPECT_EQ(sdk.starts()[0].appToken, "abcdef123456");
  EXPECT_EQ(sdk.starts()[0].logLevel, AttributionLogLevel::Error);
  // Checked without stepping a frame, as a step could empty the queue and hide a callback.
  EXPECT_EQ(MainThreadQueue::Main().pending(), 0u);
}

// Scripted services as a game test would install them.
class ScriptedSocial : public DesktopSocialService {
 public:
  void SignIn(SignInCompletion completion) override {
    // Goes through the queue so that the completion still runs on a later frame, as with the
    // desktop service. It is captured by value because the queued call outlives this function's
    // parameter.
    MainThreadQueue::Main().Enqueue([completion] { completion(true); });
  }
};

// Finds an opponent at once and answers from its own thread, as the platform's service does.
class ScriptedMatch : public DesktopMatchService {
 public:
  void FindMatch() override {
    std::thread service([] {
      Answer(kAllOpponentsFound, "");
      Answer(kReceiveMessageFromOpponent, "{\"kind\":1}");
      Answer(kPlayerDisconnected, "0");
    });
    // Joining here means all three answers are queued, in order, before FindMatch returns, which
    // lets the test expect an exact list after one frame.
    service.join();
  }
  bool IsLocalPlayerAuthenticated() const override { return true; }
};

TEST_F(OutsideServicesTest, InstalledFakesAreWhatTheGameReachesUntilTheirTokenEnds) {
  ScriptedSocial social;
  ScriptedMatch match;
  std::vector<std::string> heard;
  auto bridge = MessageRouter::Main().Register(MatchService::kBridgeObject,
                                               [&](const std::string& method, const std::string& text) {
                                                 heard.push_back(method + "(" + text + ")");
                                               });
  {
    // The tokens are declared after the fakes and in an inner block, so the fakes outlive the time
    // in which Current refers to them.
    auto socialOverride = SocialService::Install(social);
    auto matchOverride = MatchService::Install(match);
    bool signedIn = false;
    SocialService::Current().SignIn([&](bool ok) { signedIn = ok; });
    MatchService::Current().FindMatch();
    EXPECT_TRUE(MatchService::Current().IsLocalPlayerAuthenticated());
    // The service thread has already finished, yet the handler has heard nothing: answers wait for
    // the frame.
    EXPECT_TRUE(heard.empty());
    NextFrame();
    EXPECT_TRUE(signedIn);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"AllOpponentsFound()", "ReceiveMessageFromOpponent({\"kind\":1})",
                                        "PlayerDisconnected(0)"}));
  }
  // Both tokens ended with the block, so Current no longer leads to the fakes.
  EXPECT_NE(&SocialService::Current(), &social);
  EXPECT_NE(&MatchService::Current(), &match);
  EXPECT_FALSE(MatchService::Current().IsLocalPlayerAuthenticated());
}

TEST_F(OutsideServicesTest, NestedOverridesRestoreInReverseOrder) {
  DesktopAdMediation first, second;
  // Taken before the first Install, to compare with what is left once both tokens are gone.
  AdMediation& desktop = AdMediation::Current();
  auto outer = AdMediation::Install(first);
  {
    auto inner = AdMediation::Install(second);
    EXPECT_EQ(&AdMediation::Current(), &second);
  }
  EXPECT_EQ(&AdMediation::Current(), &first);
  // Tokens have to end in the reverse order of their making; inner is already gone here.
  outer.reset();
  EXPECT_EQ(&AdMediation::Current(), &desktop);
}

}  // namespace
}  // namespace engine
