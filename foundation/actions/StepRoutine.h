// The resumable step of an action: each Step() runs the body up to its next `co_yield true`.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Actions {

// Sole owner of a coroutine frame: it can be moved but not copied, so the frame is destroyed once.
// A body with one co_yield takes two steps, the first returning true and the second false.
class StepRoutine {
 public:
  struct promise_type {
    std::exception_ptr error;
    StepRoutine get_return_object() { return StepRoutine(Handle::from_promise(*this)); }
    // Nothing in the body runs until the first Step().
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame alive, so Step() can still ask done() and read
    // the error.
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(bool) noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  StepRoutine() = default;
  explicit StepRoutine(Handle h) : handle_(h) {}
  StepRoutine(StepRoutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  StepRoutine& operator=(StepRoutine&& o) noexcept {
    if (this != &o) {
      // The frame held so far is freed before the other is taken over, or it would leak.
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  StepRoutine(const StepRoutine&) = delete;
  StepRoutine& operator=(const StepRoutine&) = delete;
  ~StepRoutine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Runs one step; true while the routine has more steps.
  bool Step() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    // Taking the error out of the promise means it is thrown once; later steps just return false.
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    return !handle_.done();
  }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_;
};

}  // namespace Actions
