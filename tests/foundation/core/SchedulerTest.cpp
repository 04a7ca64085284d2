/*
 * Drives the Scheduler through simulated engine frames and checks when its callbacks run. Each
 * test schedules calls on an Owner, steps the engine by fixed frame lengths and compares the frame
 * numbers the owner recorded with worked-out ones. A new task first sits in the pending list and
 * moves to the active list when a frame is stepped, so tests that look at activeTasks() must step
 * once beforehand. The frame lengths are sums of powers of two, which floats hold exactly, so a
 * delay is reached in a predictable frame.
 */
#include "foundation/core/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace {

// Fire() stores the frame number of each call, so a test can check both how often and in which
// frame it ran. Other() only counts, as a second method to tell apart from Fire() on the same
// owner.
class Owner : public engine::Behaviour {
 public:
  void Fire() { fired.push_back(engine::Time::frameCount()); }
  void Other() { ++others; }
  std::vector<int> fired;
  int others = 0;
};

class SchedulerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine::Time::set_maximumDeltaTime(1.0f);  // frames of 0.75 s are not clipped
    scheduler = Scheduler::Instance();
    owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
  }
  // Builds a new SchedulerMethod at each call. Cancelling or pausing with a second Fire()
  // therefore works only if the scheduler matches by target and method, not by the identity of the
  // object passed in.
  SchedulerMethod Fire() { return {owner, &Owner::Fire}; }
  SchedulerMethod Other() { return {owner, &Owner::Other}; }
  // Counts both lists, because a task scheduled since the last frame is still pending and would be
  // missed in activeTasks() alone.
  size_t Tasks() const { return scheduler->activeTasks().size() + scheduler->pendingTasks().size(); }

  // As a member it is constructed before SetUp() runs, so it is already capturing when
  // Scheduler::Instance() is called there.
  engine::LogCapture quiet;  // the auto-creation warning
  Scheduler* scheduler = nullptr;
  Owner* owner = nullptr;
};

TEST_F(SchedulerTest, DelayedCallFiresOnceWhenTheScaledTimeIsReached) {
  scheduler->CallMethodWithDelay(owner, Fire(), 1.0f);
  const int start = engine::Time::frameCount();
  engine.StepFrames(8, 0.125f);  // 1.0 s is reached in the 8th frame
  EXPECT_EQ(owner->fired, std::vector<int>{start + 8});
  // Another 0.5 s shows that the task is gone after its call and does not repeat.
  engine.StepFrames(4, 0.125f);
  EXPECT_EQ(owner->fired.size(), 1u);
  EXPECT_EQ(Tasks(), 0u);
}

TEST_F(SchedulerTest, TwoIdenticalDelayedCallsRunTwice) {
  scheduler->CallMethodWithDelay(owner, Fire(), 0.5f);
  // Delayed calls are not merged, unlike ScheduleMethod(), which keeps one task per owner and
  // method.
  scheduler->CallMethodWithDelay(owner, Fire(), 0.5f);
  engine.StepFrames(4, 0.25f);
  EXPECT_EQ(owner->fired.size(), 2u);
}

TEST_F(SchedulerTest, ScheduleMethodTwiceKeepsOneTaskAndRestartsItsTiming) {
  scheduler->ScheduleMethod(owner, Fire(), 0.5f);
  engine.Step(0.25f);
  // Elapsed goes back from 0.25 to 0. The next frame brings it to 0.25 only, and the one after
  // reaches 0.5 and fires.
  scheduler->ScheduleMethod(owner, Fire(), 0.5f);
  EXPECT_EQ(Tasks(), 1u);
  engine.Step(0.25f);  // would have fired without the restart
  EXPECT_TRUE(owner->fired.empty());
  engine.Step(0.25f);
  EXPECT_EQ(owner->fired.size(), 1u);
}

TEST_F(SchedulerTest, RepeatingCallsAtMostOncePerFrameWithTheRemainderCarried) {
  struct Case {
    float frame;
    std::vector<int> calledFrames;  // 1-based frame numbers within 6 frames
    std::vector<float> elapsedAfter;
  };
  // The interval is 0.5 s. With frames of 0.25 s every second frame calls and leaves 0. With
  // frames of 0.75 s each frame adds 0.75 and its single call takes off 0.5, so the remainder
  // grows by 0.25 a frame instead of causing a second call.
  const Case cases[] = {
      {0.25f, {2, 4, 6}, {0.25f, 0.0f, 0.25f, 0.0f, 0.25f, 0.0f}},
      {0.75f, {1, 2, 3, 4, 5, 6}, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f}},
  };
  for (const Case& c : cases) {
    owner->fired.clear();
    scheduler->UnscheduleAllMethodForTarget(owner);
    engine.Step(0);  // drop it
    scheduler->ScheduleMethod(owner, Fire(), 0.5f);
    engine.Step(0);  // now active, no time passed
    // Taken after the two zero-length frames, so that f - start numbers the measured frames from
    // 1.
    const int start = engine::Time::frameCount();
    for (int i = 0; i < 6; ++i) {
      engine.Step(c.frame);
      ASSERT_EQ(scheduler->activeTasks().size(), 1u);
      EXPECT_NEAR(scheduler->activeTasks()[0]->Elapsed, c.elapsedAfter[static_cast<size_t>(i)], 1e-5)
          << c.frame;
    }
    std::vector<int> frames;
    for (int f : owner->fired) frames.push_back(f - start);
    EXPECT_EQ(frames, c.calledFrames) << c.frame;
  }
}

TEST_F(SchedulerTest, AnOwnerDestroyedBeforeTheCallNeverFiresAndItsTaskIsDropped) {
  scheduler->CallMethodWithDelay(owner, Fire(), 0.5f);
  engine.Step(0.25f);
  // Made while the owner still exists. It tests false once the object is destroyed, whereas the
  // raw pointer can't tell and must not be used after the steps below.
  engine::Ref<Owner> ref(owner);
  engine::Object::Destroy(owner->gameObject());
  engine.StepFrames(4, 0.25f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Tasks(), 0u);  // not kept inert for ever
}

TEST_F(SchedulerTest, ZeroTimeScaleHoldsEveryTaskAndPauseHoldsOne) {
  scheduler->CallMethodWithDelay(owner, Fire(), 0.5f);
  scheduler->CallMethodWithDelay(owner, Other(), 0.5f);
  engine::Time::set_timeScale(0);
  // Ten frames of 0.25 s would be 2.5 s, five times the delay, but at scale 0 no scaled time
  // passes.
  engine.StepFrames(10, 0.25f);
  EXPECT_TRUE(owner->fired.empty());
  EXPECT_EQ(owner->others, 0);
  engine::Time::set_timeScale(1);

  scheduler->PauseMethod(owner, Fire());
  // These two frames make up the full 0.5 s delay: Other() is called and the paused Fire() is
  // held.
  engine.StepFrames(2, 0.25f);
  EXPECT_TRUE(owner->fired.empty());
  EXPECT_EQ(owner->others, 1);
  scheduler->UnpauseMethod(owner, Fire());
  engine.StepFrames(2, 0.25f);
  EXPECT_EQ(owner->fired.size(), 1u);
}

TEST_F(SchedulerTest, PauseAllForTargetLeavesOtherOwnersRunning) {
  auto* other = engine::GameObject::Create("Other")->AddComponent<Owner>();
  scheduler->ScheduleMethod(owner, Fire(), 0.25f);
  // The same method on another target, so only the owner distinguishes the two tasks.
  scheduler->ScheduleMethod(other, {other, &Owner::Fire}, 0.25f);
  scheduler->PauseAllMethodForTarget(owner);
  engine.StepFrames(2, 0.25f);
  EXPECT_TRUE(owner->fired.empty());
  EXPECT_EQ(other->fired.size(), 2u);
  scheduler->UnpauseAllMethodForTarget(owner);
  engine.Step(0.25f);
  EXPECT_EQ(owner->fired.size(), 1u);
}

TEST_F(SchedulerTest, CancellationByOwnerAndByAction) {
  scheduler->ScheduleMethod(owner, Fire(), 0.25f);
  scheduler->ScheduleMethod(owner, Other(), 0.25f);
  engine.Step(0.25f);
  EXPECT_EQ(owner->fired.size(), 1u);
  scheduler->UnscheduleMethod(owner, Fire());
  engine.Step(0.25f);
  EXPECT_EQ(owner->fired.size(), 1u);
  EXPECT_EQ(owner->others, 2);

  // Also the tasks scheduled in the same frame.
  scheduler->CallMethodWithDelay(owner, Fire(), 0.25f);
  // Has to remove the active repeating Other() task as well as the delayed Fire() call that is
  // still pending.
  scheduler->UnscheduleAllMethodForTarget(owner);
  engine.StepFrames(3, 0.25f);
  EXPECT_EQ(owner->fired.size(), 1u);
  EXPECT_EQ(owner->others, 2);
  EXPECT_EQ(Tasks(), 0u);
}

TEST_F(SchedulerTest, UnscheduleTaskDropsThatTaskOnly) {
  auto first = scheduler->CallMethodWithDelay(owner, Fire(), 0.25f);
  scheduler->CallMethodWithDelay(owner, Fire(), 0.25f);
  // The returned task is what tells two identical calls apart, since owner and method are the same
  // for both.
  scheduler->UnscheduleTask(first);
  engine.Step(0.25f);
  EXPECT_EQ(owner->fired.size(), 1u);
}

TEST_F(SchedulerTest, UnscheduleThenScheduleInOneFrameKeepsTheNewSchedule) {
  scheduler->ScheduleMethod(owner, Fire(), 0.25f);
  engine.Step(0.25f);
  EXPECT_EQ(owner->fired.size(), 1u);
  // The cancellation must not catch the task scheduled right after it for the same method. Four
  // frames then give 1.0 s, so two calls follow the first.
  scheduler->UnscheduleMethod(owner, Fire());
  scheduler->ScheduleMethod(owner, Fire(), 0.5f);
  engine.StepFrames(4, 0.25f);
  EXPECT_EQ(owner->fired.size(), 3u);  // every 0.5 s from the re-schedule
  EXPECT_EQ(Tasks(), 1u);
}

TEST_F(SchedulerTest, ScheduledFromInsideACallbackStartsNextFrame) {
  auto* chain = engine::GameObject::Create("Chain")->AddComponent<Owner>();
  std::vector<int> inner;
  // The lambdas capture locals by reference, so every frame that may run them has to be stepped
  // within this test.
  scheduler->CallMethodWithDelay(
      owner, SchedulerMethod([&] {
        scheduler->CallMethodWithDelay(
            chain, SchedulerMethod([&] { inner.push_back(engine::Time::frameCount()); }), 0);
      }),
      0.25f);
  const int start = engine::Time::frameCount();
  // The outer call runs in frame start + 1. Its inner call has a delay of 0 but still waits for
  // start + 2, so a callback can't extend the frame it runs in.
  engine.Step(0.25f);
  EXPECT_TRUE(inner.empty());
  engine.Step(0.25f);
  EXPECT_EQ(inner, std::vector<int>{start + 2});
}

TEST_F(SchedulerTest, AFailingCallbackIsReportedAndDoesNotFireAgain) {
  int calls = 0;
  scheduler->CallMethodWithDelay(owner, SchedulerMethod([&] {
                                   ++calls;
                                   throw std::runtime_error("broken");
                                 }),
                                 0.25f);
  scheduler->ScheduleMethod(owner, Fire(), 0.25f);
  engine::LogCapture log;
  engine.StepFrames(4, 0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
  EXPECT_EQ(owner->fired.size(), 4u);  // the other tasks go on, also in that frame
}

TEST(SchedulerTaskTest, RemainingTime) {
  // Remaining time is the interval less Elapsed, held between 0 and the interval: 2 - 0.5 gives
  // 1.5, 2 - 3 is raised to 0, and 2 - (-1) is cut to 2.
  SchedulerTask task(nullptr, nullptr, 2.0f);
  task.Elapsed = 0.5f;
  EXPECT_FLOAT_EQ(task.GetRemainingTime(), 1.5f);
  task.Elapsed = 3.0f;
  EXPECT_FLOAT_EQ(task.GetRemainingTime(), 0.0f);
  task.Elapsed = -1.0f;
  EXPECT_FLOAT_EQ(task.GetRemainingTime(), 2.0f);
}

}  // namespace
