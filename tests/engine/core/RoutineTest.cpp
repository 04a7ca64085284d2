/*
 * Checks how routines on a behaviour wait, resume and stop, and how event listeners may come and
 * go during a dispatch. The routines of Host write to its log as they pass each stage, so the log
 * shows how far they have got. The tests step a known number of frames and then compare it. The
 * event tests work without an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct Host : Behaviour {
  std::vector<std::string> log;
  bool flag = false;

  Routine Scaled() {
    log.push_back("begin");
    co_await WaitForSeconds{1.0f};
    log.push_back("scaled");
  }
  Routine Real() {
    co_await WaitForSecondsRealtime{1.0f};
    log.push_back("real");
  }
  Routine Inner() {
    log.push_back("inner-begin");
    co_await NextFrame{};
    log.push_back("inner-end");
  }
  Routine Outer() {
    co_await Inner();
    log.push_back("outer-end");
    co_await WaitUntil([this] { return flag; });
    log.push_back("flag");
  }
  Routine Forever() {
    // The destructor writes to the log, so a test can see that stopping the endless routine
    // destroys its frame and locals.
    struct Tracker {
      std::vector<std::string>* log;
      ~Tracker() { log->push_back("locals-destroyed"); }
    } tracker{&log};
    for (;;) co_await NextFrame{};
  }
  Routine WaitAndDo() {
    co_await WaitForSeconds{0.1f};
    log.push_back("named");
  }
  const Operations& operations() const override {
    static const Operations ops = Operations(&Behaviour::operations()).AddRoutine("WaitAndDo", &Host::WaitAndDo);
    return ops;
  }
};

class RoutineTest : public testing_support::WorldTest {
 protected:
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, ScaledWaitHoldsAtTimeScaleZeroRealWaitDoesNot) {
  host->StartRoutine(host->Scaled());
  host->StartRoutine(host->Real());
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"})) << "runs at once until the first wait";
  Time::set_timeScale(0.0f);
  engine.StepFrames(60, 1.0f / 50);  // 1.2 s real
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "real"}));
  Time::set_timeScale(1.0f);
  // The scaled clock stood still during the pause, so the wait still needs its full second; 55
  // frames give 1.1 s.
  engine.StepFrames(55, 1.0f / 50);
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "real", "scaled"}));
}

TEST_F(RoutineTest, NestedRoutinesAndConditions) {
  host->StartRoutine(host->Outer());
  EXPECT_EQ(host->log, (std::vector<std::string>{"inner-begin"}));
  engine.Step(0.02f);
  // The inner routine ends and the outer one goes on within the same frame.
  EXPECT_EQ(host->log, (std::vector<std::string>{"inner-begin", "inner-end", "outer-end"}));
  engine.StepFrames(3);
  EXPECT_EQ(host->log.size(), 3u);
  host->flag = true;
  engine.Step(0.02f);
  EXPECT_EQ(host->log.back(), "flag");
}

TEST_F(RoutineTest, StoppedByHandleByNameAndWithOwner) {
  RoutineHandle h = host->StartRoutine(host->Forever());
  EXPECT_TRUE(h.running());
  host->StopRoutine(h);
  EXPECT_FALSE(h.running());
  // No frame was stepped since StopRoutine, so the locals were destroyed inside that call.
  EXPECT_EQ(host->log, (std::vector<std::string>{"locals-destroyed"}));

  host->log.clear();
  host->StartRoutine("WaitAndDo");
  host->StopRoutine("WaitAndDo");
  engine.StepFrames(10);
  // The routine logs nothing before its wait, so an empty log means the wait never finished.
  EXPECT_TRUE(host->log.empty());

  RoutineHandle h2 = host->StartRoutine(host->Forever());
  host->set_enabled(false);
  EXPECT_FALSE(h2.running()) << "disabling stops routines";
  host->set_enabled(true);

  RoutineHandle h3 = host->StartRoutine(host->Forever());
  Object::Destroy(host->gameObject());
  // Destroy takes effect at the end of the frame, so one has to pass before the check.
  engine.Step(0.02f);
  EXPECT_FALSE(h3.running());
}

TEST_F(RoutineTest, RoutineStartedByName) {
  host->StartRoutine("WaitAndDo");
  engine.StepFrames(10, 0.02f);
  EXPECT_EQ(host->log, (std::vector<std::string>{"named"}));
}

TEST(EventTest, UnsubscribingDuringDispatchIsSafe) {
  Event<int> ev;
  std::vector<std::string> calls;
  Subscription second;
  Subscription first = ev.Add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    second.Reset();  // drop a listener that hasn't run yet
  });
  second = ev.Add([&](int) { calls.push_back("second"); });
  Subscription third = ev.Add([&](int) {
    calls.push_back("third");
    third.Reset();  // drop itself
  });
  Subscription late;
  Subscription adder = ev.Add([&](int) {
    // A listener added during a dispatch is first called by the next Invoke. The active check
    // keeps later dispatches from adding another.
    if (!late.active()) late = ev.Add([&](int) { calls.push_back("late"); });
  });
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third"}));
  calls.clear();
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first2", "late"}));
  // The first listener, the adder and the late one remain.
  EXPECT_EQ(ev.count(), 3u);
}

TEST(EventTest, TokenOutlivingEventIsHarmless) {
  Subscription s;
  {
    Event<> ev;
    s = ev.Add([] {});
  }
  // The token doesn't notice that its event is gone and stays active until Reset.
  EXPECT_TRUE(s.active());
  s.Reset();  // the event is gone: must not touch freed memory (checked by the sanitizers)
  EXPECT_FALSE(s.active());
}

}  // namespace
