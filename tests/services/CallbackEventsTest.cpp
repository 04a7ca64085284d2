// Stands on the queue alone (no engine world), so it also builds as a small program under the
// thread sanitizer.
#include "services/CallbackEvents.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(CallbackEvents, ActionsRunInTheOrderTheyWereAdded) {
  CallbackEvents queue;
  std::vector<int> ran;
  EXPECT_EQ(queue.TryInvokeEvents(), 0u);  // nothing to do
  queue.AddEvent(nullptr);                 // dropped
  for (int i = 0; i < 5; ++i) queue.AddEvent([&ran, i] { ran.push_back(i); });
  EXPECT_EQ(queue.pending(), 5u);
  EXPECT_EQ(queue.TryInvokeEvents(), 5u);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(queue.TryInvokeEvents(), 0u);
}

TEST(CallbackEvents, AnActionThatAddsItselfAgainRunsOncePerDrain) {
  CallbackEvents queue;
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    if (runs < 3) queue.AddEvent(again);  // re-entrant: the lock is not held while it runs
  };
  queue.AddEvent(again);
  EXPECT_EQ(queue.TryInvokeEvents(), 1u);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(queue.TryInvokeEvents(), 1u);
  EXPECT_EQ(queue.TryInvokeEvents(), 1u);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(queue.TryInvokeEvents(), 0u);
}

// Four library threads add at once while the main thread drains; a share of the actions add a
// follow-up from the main thread while the drain runs. Every action, original or follow-up, runs
// exactly once and on the draining thread.
TEST(CallbackEvents, FourThreadsAndReentrantActionsEachRunOnceOnTheMainThread) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  constexpr int kOriginal = kThreads * kPerThread;
  constexpr int kFollowUps = kOriginal / 3 + 1;  // ids divisible by 3 add one each
  CallbackEvents queue;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Touched only by the actions, i.e. by the main thread.
  std::vector<int> runs(static_cast<size_t>(kOriginal + kOriginal), 0);
  int offThread = 0;
  int ranTotal = 0;

  std::atomic<int> started{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ++started;
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) {
        const int id = t * kPerThread + i;
        queue.AddEvent([&, id] {
          if (std::this_thread::get_id() != mainThread) ++offThread;
          ++runs[static_cast<size_t>(id)];
          ++ranTotal;
          if (id % 3 == 0) {
            queue.AddEvent([&, id] {
              if (std::this_thread::get_id() != mainThread) ++offThread;
              ++runs[static_cast<size_t>(kOriginal) + static_cast<size_t>(id)];
              ++ranTotal;
            });
          }
        });
      }
    });
  }
  while (started.load() < kThreads) std::this_thread::yield();
  go = true;
  // Drain while the threads add; a bound on the drains instead of a clock.
  for (long drains = 0; drains < 50'000'000 && ranTotal < kOriginal + kFollowUps; ++drains) {
    queue.TryInvokeEvents();
    if (drains % 64 == 0) std::this_thread::yield();
  }
  for (std::thread& t : threads) t.join();
  while (queue.TryInvokeEvents() > 0) {
  }

  EXPECT_EQ(offThread, 0);
  EXPECT_EQ(ranTotal, kOriginal + kFollowUps);
  int wrong = 0;
  for (int id = 0; id < kOriginal; ++id) {
    wrong += runs[static_cast<size_t>(id)] != 1;
    wrong += runs[static_cast<size_t>(kOriginal) + static_cast<size_t>(id)] != (id % 3 == 0 ? 1 : 0);
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
