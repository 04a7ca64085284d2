// A callback that can be compared: a member function bound to its receiver equals every other
// binding of the same function to the same receiver, so callers can cancel or de-duplicate what
// they registered earlier. Other callables equal only their own copies.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"
#include "foundation/core/TypeName.h"

template <class... Args>
class BoundCallback {
 public:
  BoundCallback() = default;
  BoundCallback(std::nullptr_t) {}  // NOLINT

  template <class T>
  BoundCallback(T* receiver, void (T::*method)(Args...)) : receiver_(receiver), type_(&typeid(T)) {
    static_assert(sizeof(method) <= sizeof(Bytes), "member function pointer too large");
    std::memcpy(method_.data(), &method, sizeof(method));
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      receiverRef_ = engine::Ref<engine::Object>(receiver);
      receiverWasObject_ = receiver != nullptr;
    }
    if (receiver && method) fn_ = [receiver, method](Args... args) { (receiver->*method)(args...); };
  }

  // A free function: equal to other wrappings of the same function.
  BoundCallback(void (*function)(Args...)) : type_(&typeid(void (*)(Args...))) {  // NOLINT
    static_assert(sizeof(function) <= sizeof(Bytes));
    std::memcpy(method_.data(), &function, sizeof(function));
    if (function) fn_ = function;
  }

  // Any other callable (a lambda): equal only to copies of this callback.
  template <class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, BoundCallback>)
      BoundCallback(F function)  // NOLINT
      : unique_(NextUnique()), fn_(std::move(function)) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }

  // Does nothing when empty or when the receiver (an engine object) has been destroyed.
  void operator()(Args... args) const {
    if (!fn_) return;
    if (receiverWasObject_ && receiverRef_.get() == nullptr) return;  // freed receiver
    fn_(std::forward<Args>(args)...);
  }

  friend bool operator==(const BoundCallback& a, const BoundCallback& b) {
    if (!a.fn_ || !b.fn_) return !a.fn_ && !b.fn_;
    if (a.unique_ || b.unique_) return a.unique_ == b.unique_;
    return a.receiver_ == b.receiver_ && a.type_ && b.type_ && *a.type_ == *b.type_ && a.method_ == b.method_;
  }

  // For diagnostics: the receiver's class, or "callback".
  std::string ToString() const { return type_ ? TypeName::Short(*type_) : std::string("callback"); }

 private:
  using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
  static std::uint64_t NextUnique() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
  const void* receiver_ = nullptr;
  const std::type_info* type_ = nullptr;
  Bytes method_{};
  std::uint64_t unique_ = 0;
  engine::Ref<engine::Object> receiverRef_;
  bool receiverWasObject_ = false;
  std::function<void(Args...)> fn_;
};
