// A routine waiting on a condition whose lambda holds the pending request by shared_ptr: the
// request lives while the routine waits, even when its caller has let go of it; the routine goes on
// the frame after the request is done; and the request is let go once the routine ends, is stopped
// or loses its owner.
//
// The predicate is named before the co_await. g++ 12 destroys a lambda with non-trivial captures
// once more than it made it when the lambda is written inside the co_await's operand
// (`co_await WaitUntil{[request] {...}}`): the captured shared_ptr is released twice and the
// request is freed while still in use. The last test shows that fault on the engine's own wait.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct Request {
  bool done = false;
};

struct Waiter : Behaviour {
  std::vector<std::string> log;

  // The loaders' form: the request is a parameter, so the routine's frame holds it.
  Routine WaitFor(std::shared_ptr<Request> request) {
    log.push_back("asked");
    auto isDone = [request] { return request->done; };
    co_await WaitUntil{isDone};
    log.push_back("done");
  }
  // The same wait one routine down.
  Routine Outer(std::shared_ptr<Request> request) {
    co_await WaitFor(std::move(request));
    log.push_back("outer");
  }
};

class RoutineCaptureTest : public testing_support::WorldTest {
 protected:
  Waiter* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
};

struct StartCase {
  const char* name;
  std::function<Routine(Waiter&, std::shared_ptr<Request>)> start;
  std::vector<std::string> waiting, log;
};

TEST_F(RoutineCaptureTest, TheWaitKeepsItsRequestUntilItIsDone) {
  const StartCase cases[] = {
      {"a member routine", [](Waiter& w, std::shared_ptr<Request> r) { return w.WaitFor(std::move(r)); },
       {"asked"}, {"asked", "done"}},
      {"one routine down", [](Waiter& w, std::shared_ptr<Request> r) { return w.Outer(std::move(r)); },
       {"asked"}, {"asked", "done", "outer"}},
      // A lambda routine takes the request as a parameter: its captures would not live in its frame.
      {"a lambda routine",
       [](Waiter& w, std::shared_ptr<Request> r) {
         return [](Waiter* host, std::shared_ptr<Request> request) -> Routine {
           auto isDone = [request] { return request->done; };
           co_await WaitUntil{isDone};
           host->log.emplace_back("done");
         }(&w, std::move(r));
       },
       {}, {"done"}},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    waiter->log.clear();
    std::weak_ptr<Request> watched;
    RoutineHandle handle;
    {
      auto request = std::make_shared<Request>();
      watched = request;
      handle = waiter->StartRoutine(c.start(*waiter, request));
    }  // the caller lets go of its request at once
    engine.StepFrames(5);
    ASSERT_FALSE(watched.expired()) << "the waiting routine holds the request";
    EXPECT_TRUE(handle.running());
    EXPECT_EQ(waiter->log, c.waiting);
    watched.lock()->done = true;
    engine.Step(0.02f);
    EXPECT_EQ(waiter->log, c.log);
    EXPECT_FALSE(handle.running());
    engine.Step(0.02f);
    EXPECT_TRUE(watched.expired()) << "the finished routine let go of the request";
  }
}

TEST_F(RoutineCaptureTest, AStoppedOrOrphanedWaitLetsGoOfItsRequest) {
  auto request = std::make_shared<Request>();
  std::weak_ptr<Request> watched = request;
  RoutineHandle handle = waiter->StartRoutine(waiter->WaitFor(std::move(request)));
  engine.StepFrames(2);
  waiter->StopRoutine(handle);
  engine.Step(0.02f);
  EXPECT_TRUE(watched.expired());

  request = std::make_shared<Request>();
  watched = request;
  handle = waiter->StartRoutine(waiter->WaitFor(std::move(request)));
  Object::Destroy(waiter->gameObject());
  engine.StepFrames(2);
  EXPECT_FALSE(handle.running());
  EXPECT_TRUE(watched.expired());
}

TEST_F(RoutineCaptureTest, ARequestDoneAlreadyRunsOnWithoutWaiting) {
  auto request = std::make_shared<Request>();
  request->done = true;
  waiter->StartRoutine(waiter->WaitFor(request));
  EXPECT_EQ(waiter->log, (std::vector<std::string>{"asked", "done"}));
  EXPECT_EQ(request.use_count(), 1);
}

// Counts how many copies of it were made and how many were destroyed.
struct Tally {
  int* made;
  int* destroyed;
  Tally(int* m, int* d) : made(m), destroyed(d) { ++*made; }
  Tally(const Tally& o) : made(o.made), destroyed(o.destroyed) { ++*made; }
  Tally& operator=(const Tally&) = delete;
  ~Tally() { ++*destroyed; }
};

struct TallyWaiter : Behaviour {
  int made = 0, destroyed = 0;
  bool go = false;

  Routine Named() {
    const Tally tally(&made, &destroyed);
    auto ready = [this, tally] { return go; };
    co_await WaitUntil{ready};
  }
  Routine InTheAwait() {
    const Tally tally(&made, &destroyed);
    co_await WaitUntil{[this, tally] { return go; }};
  }
};

// Every copy is destroyed exactly once with the named predicate. Written inside the co_await, the
// lambda is destroyed once more than it was made by this compiler (only a counter is at stake here).
TEST(RoutineCaptureFault, ALambdaWrittenInsideTheAwaitIsDestroyedOnceTooOftenByGcc12) {
  struct Case {
    const char* name;
    Routine (TallyWaiter::*routine)();
    int extraDestroyed;
  };
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
  constexpr int kCompilerFault = 1;
#else
  constexpr int kCompilerFault = 0;
#endif
  const Case cases[] = {{"named", &TallyWaiter::Named, 0}, {"in the await", &TallyWaiter::InTheAwait, kCompilerFault}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld world;
    auto* waiter = GameObject::Create("waiter")->AddComponent<TallyWaiter>();
    RoutineHandle handle = waiter->StartRoutine((waiter->*c.routine)());
    world.engine().StepFrames(3);
    ASSERT_TRUE(handle.running());
    waiter->go = true;
    world.engine().StepFrames(2);
    ASSERT_FALSE(handle.running());
    EXPECT_EQ(waiter->destroyed - waiter->made, c.extraDestroyed);
  }
}

}  // namespace
