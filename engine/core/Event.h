// Multicast events. Subscribing gives a token that unsubscribes when reset or destroyed; a
// listener removed during a dispatch is not called afterwards, one added during it waits for the
// next dispatch. The event may die before its tokens.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& o) noexcept : unsubscribe_(std::exchange(o.unsubscribe_, nullptr)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      unsubscribe_ = std::exchange(o.unsubscribe_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
  }
  bool active() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

// Keeps several subscriptions of one listener; dropping it drops them all.
class Subscriptions {
 public:
  void Add(Subscription s) { list_.push_back(std::move(s)); }
  Subscriptions& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Clear() { list_.clear(); }
  bool empty() const { return list_.empty(); }

 private:
  std::vector<Subscription> list_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : core_(std::make_shared<Core>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Add(Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
    core_->slots.push_back(slot);
    std::weak_ptr<Core> weakCore = core_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakCore, weakSlot] {
      auto core = weakCore.lock();
      auto s = weakSlot.lock();
      if (!core || !s) return;
      s->live = false;
      if (core->dispatching == 0) core->Compact();
    });
  }

  void Invoke(Args... args) {
    Core& core = *core_;
    auto keep = core_;  // a handler may destroy the owner of the event
    ++core.dispatching;
    const size_t count = core.slots.size();
    for (size_t i = 0; i < count && i < core.slots.size(); ++i) {
      // No copy of the handle: slots are only dropped by Compact, which waits for the dispatch to end.
      Slot* slot = core.slots[i].get();
      if (slot->live) slot->handler(args...);
    }
    if (--core.dispatching == 0) core.Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  size_t count() const {
    return static_cast<size_t>(std::count_if(core_->slots.begin(), core_->slots.end(),
                                             [](const auto& s) { return s->live; }));
  }
  bool empty() const { return count() == 0; }
  void Clear() {
    for (auto& s : core_->slots) s->live = false;
    if (core_->dispatching == 0) core_->Compact();
  }

 private:
  struct Slot {
    Handler handler;
    bool live;
  };
  struct Core {
    std::vector<std::shared_ptr<Slot>> slots;
    int dispatching = 0;
    void Compact() {
      slots.erase(std::remove_if(slots.begin(), slots.end(), [](const auto& s) { return !s->live; }),
                  slots.end());
    }
  };
  std::shared_ptr<Core> core_;
};

}  // namespace engine
