// Resumable routines: C++20 coroutines started by a behaviour, which wait on scaled or real
// seconds, the next frame, the end of the frame, the next fixed step or a condition, and may await
// another routine. The engine resumes them; they die with the behaviour that started them.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

enum class RoutineWait {
  None,        // run on at once
  NextFrame,   // after the next frame's updates
  Seconds,     // scaled game time
  Realtime,    // real time, ignores the time scale
  EndOfFrame,  // after rendering of this frame
  FixedStep,   // after the next fixed step
  Condition,   // until the predicate holds (checked once per frame)
};

namespace detail {
struct RoutineRunner;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    detail::RoutineRunner* runner = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it nested; the awaiting routine goes on when it finishes.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct RoutineRunner {
  Routine::Handle root;
  std::coroutine_handle<> current;  // innermost running routine
  Ref<Behaviour> owner;
  std::string name;                 // set when started by operation name
  RoutineWait wait = RoutineWait::None;
  double until = 0.0;
  int frameSuspended = -1;
  long long fixedStepSuspended = -1;
  std::function<bool()> condition;
  bool conditionValue = true;  // WaitUntil resumes when condition() == conditionValue
  bool running = false;
  bool stopped = false;
  bool finished = false;
  int id = 0;
};
}  // namespace detail

// Handle to a started routine, for stopping it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRunner> r) : runner_(std::move(r)) {}
  bool running() const {
    auto r = runner_.lock();
    return r && !r->stopped && !r->finished;
  }
  std::shared_ptr<detail::RoutineRunner> lock() const { return runner_.lock(); }
  explicit operator bool() const { return running(); }

 private:
  std::weak_ptr<detail::RoutineRunner> runner_;
};

// --- Awaitables --------------------------------------------------------------------------------

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds : WaitBase {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

struct WaitForSecondsRealtime : WaitBase {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

struct NextFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};

struct WaitForEndOfFrame : WaitBase {
  void await_suspend(Routine::Handle h) const;
};

struct WaitForFixedUpdate : WaitBase {
  void await_suspend(Routine::Handle h) const;
};

struct WaitUntil : WaitBase {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const;
};

struct WaitWhile : WaitBase {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return !predicate(); }
  void await_suspend(Routine::Handle h) const;
};

}  // namespace engine
