/*
 * Covers the ways in which calls cross between the platform and the game: a queue of callbacks, a
 * router of messages to named objects, and a desktop recorder of Android calls. Work may be handed
 * in from another thread, but it runs only when the receiving side calls Drain or Deliver. The
 * tests join their threads first, so that the results don't depend on timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AndroidInterop.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/MessageRouter.h"

namespace engine {
namespace {

TEST(MainThreadQueueTest, CallbacksFromAnotherThreadRunOnTheMainThreadInOrder) {
  MainThreadQueue queue;
  const auto mainThread = std::this_thread::get_id();
  std::vector<int> order;
  bool allOnMain = true;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) {
      // Takes i by value, since the loop variable has changed or gone by the time the callback
      // runs. The other captures are touched only while the queue drains.
      queue.Enqueue([&, i] {
        order.push_back(i);
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
      });
    }
  });
  worker.join();
  EXPECT_TRUE(order.empty());  // nothing runs before the frame drains
  EXPECT_EQ(queue.Drain(), 100u);
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
  EXPECT_TRUE(allOnMain);
}

TEST(MainThreadQueueTest, CallbackQueuedWhileDrainingWaitsForTheNextFrame) {
  MainThreadQueue queue;
  int runs = 0;
  queue.Enqueue([&] {
    ++runs;
    queue.Enqueue([&] { ++runs; });
  });
  // The count covers the outer callback alone. Leaving the inner one for the next call keeps a
  // callback that queues itself again from holding up a frame forever.
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(queue.pending(), 1u);
  queue.Drain();
  EXPECT_EQ(runs, 2);
}

TEST(MessageRouterTest, MessageToANamedObjectArrivesOnTheNextFrame) {
  MessageRouter router;
  std::vector<std::string> received;
  auto registration = router.Register("AndroidObj", [&](const std::string& method, const std::string& text) {
    received.push_back(method + "(" + text + ")");
  });
  std::thread java([&] {
    router.Send("AndroidObj", "SetPlatform", "huawei");
    router.Send("AndroidObj", "AdSuccessCallBack", "3");
  });
  java.join();
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(router.Deliver(), 2u);
  EXPECT_EQ(received, (std::vector<std::string>{"SetPlatform(huawei)", "AdSuccessCallBack(3)"}));
}

TEST(MessageRouterTest, MessagesToMissingObjectsAreDroppedWithAWarning) {
  MessageRouter router;
  int calls = 0;
  {
    auto registration = router.Register("Bridge", [&](const std::string&, const std::string&) { ++calls; });
  }  // gone
  LogCapture capture;
  router.Send("Bridge", "PlayerConnected", "");
  router.Deliver();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "missing object \"Bridge\""));
}

TEST(MessageRouterTest, LaterRegistrationReplacesAndOldTokenDoesNotRemoveIt) {
  MessageRouter router;
  std::string got;
  auto first = router.Register("Obj", [&](const std::string&, const std::string& t) { got = "first " + t; });
  auto second =
      router.Register("Obj", [&](const std::string&, const std::string& t) { got = "second " + t; });
  // The first token ends after its name has passed to the second handler, so its end must not
  // clear the name.
  first.reset();
  router.Send("Obj", "M", "x");
  router.Deliver();
  EXPECT_EQ(got, "second x");
}

TEST(AndroidInteropTest, DesktopInteropRecordsAndPerformsNoCall) {
  DesktopAndroidInterop interop;
  interop.CallActivity("OnGameStart", {});
  interop.CallStatic("com.example.Plugin", "SetVolume", {std::string("music"), 0.5f, true});
  ASSERT_EQ(interop.calls().size(), 2u);
  // An empty class name marks a call on the activity, as opposed to a static one.
  EXPECT_EQ(interop.calls()[0].className, "");
  EXPECT_EQ(interop.calls()[0].method, "OnGameStart");
  EXPECT_EQ(interop.calls()[1].className, "com.example.Plugin");
  EXPECT_EQ(std::get<float>(interop.calls()[1].arguments[1]), 0.5f);
  for (int i = 0; i < 2000; ++i) interop.CallActivity("OnPause", {});
  // 2 + 2000 calls were made, but the record stops at 1024 entries, which bounds its memory.
  EXPECT_EQ(interop.calls().size(), 1024u);
}

}  // namespace
}  // namespace engine
