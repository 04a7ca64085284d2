/*
 * Passes control between coroutines and the runner that drives them. Awaiting a routine gives the
 * child its parent's runner and jumps into it, and the child's end jumps back to the parent. The
 * wait types instead record in the runner what to wait for and return to whoever resumed it. The
 * runner's current handle follows the innermost routine, so a resume lands at the right depth.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // A root has no continuation and a stopped runner must not go on, so both fall through and
  // return to the resumer.
  if (p.continuation && p.runner && !p.runner->stopped) {
    p.runner->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("Routine stopped by an exception: ", e.what());
  } catch (...) {
    Log::Error("Routine stopped by an unknown exception");
  }
  // final_suspend comes after this and sees the flag, so an awaiting parent isn't resumed: one
  // failure ends the whole chain.
  if (runner) runner->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  promise_type& child = handle_.promise();
  child.runner = parent.promise().runner;
  child.continuation = parent;
  if (child.runner) child.runner->current = handle_;
  return handle_;
}

namespace {
detail::RoutineRunner& Park(Routine::Handle h, RoutineWait wait) {
  detail::RoutineRunner* r = h.promise().runner;
  assert(r && "routine awaited outside the engine");
  r->current = h;
  r->wait = wait;
  r->frameSuspended = Time::frameCount();
  r->fixedStepSuspended = Time::fixedStepCount();
  return *r;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Park(h, RoutineWait::Seconds).until = Time::timeAsDouble() + seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Park(h, RoutineWait::Realtime).until = Time::realtimeAsDouble() + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const { Park(h, RoutineWait::NextFrame); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { Park(h, RoutineWait::EndOfFrame); }
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const { Park(h, RoutineWait::FixedStep); }
void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& r = Park(h, RoutineWait::Condition);
  r.condition = predicate;
  // WaitUntil and WaitWhile share one wait kind and differ only in the predicate result that ends
  // the wait.
  r.conditionValue = true;
}
void WaitWhile::await_suspend(Routine::Handle h) const {
  auto& r = Park(h, RoutineWait::Condition);
  r.condition = predicate;
  r.conditionValue = false;
}

}  // namespace engine
