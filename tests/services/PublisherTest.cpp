/*
 * Checks how the publisher services deal with native libraries: which calls they make, which they
 * hold back, and how callbacks from library threads get to the main thread. Callbacks are queued
 * on the calling thread and run when the owning component has its next frame, so the tests join
 * the threads, see that nothing has changed, step once and look again. The record of native calls,
 * the back-end choice and the registered managers are static, so tests clear or restore them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/NativeLibraries.h"
#include "services/AttributionManager.h"
#include "services/CorvantaManager.h"
#include "services/CorvantaTemplates.h"
#include "services/GameBramoth.h"
#include "services/NewsfeedManager.h"
#include "services/RateManager.h"
#include "services/ServicesSettings.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Keeps the order of the calls and filters by library, so a test can compare the whole list and
// notice an extra call too.
std::vector<std::string> EntriesOf(std::string_view library) {
  std::vector<std::string> out;
  for (const engine::NativeCall& call : engine::NativeLibraries::DesktopCalls())
    if (call.library == library) out.push_back(call.entry);
  return out;
}

class PublisherTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { engine::NativeLibraries::ClearDesktopCalls(); }
};

TEST_F(PublisherTest, TheNativeAnalyticsBackEndReachesNoLibraryForTheGamesCalls) {
  // The choice is static and takes effect when GameBramoth is added, so it is set just before that
  // and put back right after, leaving other tests with the default.
  BramothManager::backEndChoice = BramothBackEnd::Native;
  auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<GameBramoth>();
  BramothManager::backEndChoice = BramothManager::kDefaultBackEnd;
  ASSERT_NE(analytics->gameObject()->GetComponent<CnativeBramothImplementation>(), nullptr);
  // 90 frames are 1.5 s, past the second after which the session begins, so the session start is
  // covered by the check for no library calls as well.
  engine.StepFrames(90, kFrame);
  ASSERT_FALSE(analytics->sessionId.empty());
  EXPECT_EQ(analytics->PostEvent(BramothIds::Evt_match, analytics->initEvent), 0);
  analytics->TrackAdvertising(BramothIds::AdType::BANNER, BramothIds::AdPhase::LOAD, nullptr);
  engine.Quit();
  EXPECT_TRUE(EntriesOf("vybramoth").empty());
  // The configuration took the settings' keys; the back end got none of them.
  EXPECT_EQ(analytics->apikey, ServicesSettings::Instance()->apikeyProduction);
  EXPECT_EQ(analytics->environment, "production");
}

TEST_F(PublisherTest, LibraryCallbacksFromFourThreadsRunOnTheMainThreadOnce) {
  BramothManager::backEndChoice = BramothBackEnd::Native;
  auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<GameBramoth>();
  BramothManager::backEndChoice = BramothManager::kDefaultBackEnd;
  BramothImplementation* backEnd = analytics->implementation();
  ASSERT_NE(backEnd, nullptr);
  const std::thread::id mainThread = std::this_thread::get_id();
  // Plain integers suffice because the handlers are expected on the main thread alone; offThread
  // counts any that run elsewhere. Each failure adds its code, 1, so 4 threads of 100 calls give
  // 400.
  int failures = 0, successes = 0, offThread = 0;
  std::string lastReceived;
  backEnd->SetTransmissionFailureCallback([&](int code, const std::string&) {
    failures += code;
    offThread += std::this_thread::get_id() != mainThread;
  });
  backEnd->SetTransmissionSuccessCallback([&](const std::string& received, const std::string&) {
    ++successes;
    lastReceived = received;
    offThread += std::this_thread::get_id() != mainThread;
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      static const uint8_t bytes[] = {'o', 'k'};
      for (int i = 0; i < 100; ++i) {
        CnativeBramothImplementation::OnTransmissionFailureNative(1, "request");
        // The bytes have no terminating zero, so the length 2 alone marks their end and "ok" must
        // arrive exact. The null request still has to reach the handler as some std::string.
        CnativeBramothImplementation::OnTransmissionSuccessNative(bytes, 2, nullptr);
      }
    });
  for (std::thread& t : threads) t.join();
  // The threads are joined, so all 800 callbacks have been delivered by now and a zero means they
  // are waiting, not late.
  EXPECT_EQ(failures, 0);  // nothing runs before the back end's frame
  engine.Step(kFrame);
  EXPECT_EQ(failures, 400);
  EXPECT_EQ(successes, 400);
  EXPECT_EQ(lastReceived, "ok");
  EXPECT_EQ(offThread, 0);
  // The handlers capture this test's locals by reference, so the component goes and the static
  // queue is cleared before those locals do.
  engine::Object::DestroyImmediate(analytics->gameObject());
  CnativeBramothImplementation::ClearCallbacks();
}

TEST_F(PublisherTest, TheNewsBoardFollowsTheLibrarysCallbacksOnTheMainThread) {
  auto* news = engine::GameObject::Create("News")->AddComponent<FletchgardNewsfeed>();
  engine.Step(kFrame);
  EXPECT_EQ(FletchgardNewsfeed::Instance(), news);
  EXPECT_TRUE(EntriesOf("vyservices").empty());  // not started; the urgent delay is no library call
  std::vector<bool> availability;
  std::vector<unsigned> counts;
  engine::Subscriptions subscriptions;
  subscriptions +=
      FletchgardNewsfeed::OnMessagesAvailabilityChanged.Add([&](bool a) { availability.push_back(a); });
  subscriptions += FletchgardNewsfeed::OnUnreadCountChanged.Add([&](unsigned c) { counts.push_back(c); });

  // Nothing registers these on this platform; a build that did would hand them over like this.
  CApiNewsfeedImplementation::SetManager(news);
  std::thread library([] {
    CApiNewsfeedImplementation::AvailabilityChangedNative(1);
    CApiNewsfeedImplementation::UnreadMessagesCountChangedNative(3);
    CApiNewsfeedImplementation::BoardDidAppearNative();
  });
  library.join();
  // All three callbacks have returned, yet the state is unchanged: it moves with the component's
  // frame, not on the library's thread.
  EXPECT_FALSE(news->messagesAvailability);
  engine.Step(kFrame);
  EXPECT_TRUE(news->messagesAvailability);
  EXPECT_EQ(news->nrOfMessagesAvailable, 3u);
  EXPECT_TRUE(news->isNewsfeedShowing);
  EXPECT_TRUE(news->IsShowingNewsfeed());
  // Comparing whole lists also proves that each change was announced exactly once.
  EXPECT_EQ(availability, std::vector<bool>{true});
  EXPECT_EQ(counts, std::vector<unsigned>{3});

  // The back key dismisses a showing board and is taken; the urgent board needs urgent news.
  EXPECT_TRUE(news->TakeBackKey());
  EXPECT_EQ(EntriesOf("vyservices"), std::vector<std::string>{"vy_newsfeed_dismissBoard"});
  EXPECT_FALSE(news->AreThereShowableUrgents());
  // Dismissing only asks the library to close the board. The component learns that it has closed
  // from this callback, one frame later, and from then on leaves the back key to others.
  CApiNewsfeedImplementation::BoardDidDisappearNative();
  engine.Step(kFrame);
  EXPECT_FALSE(news->TakeBackKey());
  CApiNewsfeedImplementation::SetManager(nullptr);
}

TEST_F(PublisherTest, TheServicesRootDrainsItsQueueEachFrame) {
  auto* root = engine::GameObject::Create("Root")->AddComponent<CorvantaManager>();
  EXPECT_EQ(CorvantaManager::InstanceIfExist(), root);
  int ran = 0;
  // ran needs no atomic: the other thread only queues the action, and the increment happens in the
  // main thread's step.
  std::thread library([root, &ran] { root->AddCallbackToQueue([&ran] { ++ran; }); });
  library.join();
  EXPECT_EQ(ran, 0);
  engine.Step(kFrame);
  EXPECT_EQ(ran, 1);
  engine::Object::DestroyImmediate(root->gameObject());
  EXPECT_EQ(CorvantaManager::InstanceIfExist(), nullptr);
}

TEST_F(PublisherTest, TheTemplateHolderProvidesTheManagersAndTheFirstFighter) {
  CorvantaTemplates* holder = CorvantaTemplates::Instance();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(CorvantaTemplates::Instance(), holder);  // cached
  EXPECT_TRUE(holder->gameObject()->dontDestroyOnLoad());
  EXPECT_EQ(holder->NewRobinHoodTemplateName(), "Character_robinhood");
  ASSERT_TRUE(holder->corvantaManagers);
  engine::GameObject* managers = engine::Instantiate(holder->corvantaManagers);
  ASSERT_NE(managers, nullptr);
  // The component registers itself as the instance while the template is being instantiated,
  // before any frame has run.
  EXPECT_EQ(GameBramoth::InstanceIfExist(), managers->GetComponent<GameBramoth>());
  EXPECT_NE(managers->GetComponent<FletchgardNewsfeed>(), nullptr);
  EXPECT_NE(managers->GetComponent<GameRate>(), nullptr);
  EXPECT_TRUE(managers->dontDestroyOnLoad());
}

TEST_F(PublisherTest, AttributionIsConfiguredFromTheSettingsAndNotStarted) {
  engine::DesktopAttributionSdk sdk;
  // Installed before the component is added, so that its setup finds this sdk. The handle is
  // declared after sdk and therefore goes first, while the sdk still exists.
  auto installed = engine::AttributionSdk::Install(sdk);
  auto* attribution = engine::GameObject::Create("Attribution")->AddComponent<AttributionManager>();
  EXPECT_EQ(AttributionManager::InstanceIfExist(), attribution);
  const std::string& token = attribution->config().appToken;
  EXPECT_EQ(token, ServicesSettings::Instance()->attributionAppToken);
  EXPECT_EQ(token.size(), 12u);
  EXPECT_EQ(attribution->config().environment, "production");
  EXPECT_EQ(attribution->config().logLevel, engine::AttributionLogLevel::Error);
  // The configuration is filled in as soon as the component is added, without a frame, and that
  // alone must not start the sdk.
  EXPECT_TRUE(sdk.starts().empty());
}

}  // namespace
