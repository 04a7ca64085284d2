// Lets tests (and, one day, other platforms) put their own implementation of an outside service in
// place of the desktop one. The override holds while the returned token lives; tokens nest and must
// be dropped in reverse order. Main thread only.
#pragma once

#include <utility>

namespace engine {

template <class T>
class ServiceSlot {
 public:
  class Override {
   public:
    Override() = default;
    Override(ServiceSlot* slot, T* previous) : slot_(slot), previous_(previous) {}
    Override(Override&& other) noexcept
        : slot_(std::exchange(other.slot_, nullptr)), previous_(other.previous_) {}
    Override& operator=(Override&& other) noexcept {
      if (this != &other) {
        reset();
        slot_ = std::exchange(other.slot_, nullptr);
        previous_ = other.previous_;
      }
      return *this;
    }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    ~Override() { reset(); }
    void reset() {
      if (slot_) std::exchange(slot_, nullptr)->installed_ = previous_;
    }

   private:
    ServiceSlot* slot_ = nullptr;
    T* previous_ = nullptr;
  };

  T& Get(T& fallback) const { return installed_ ? *installed_ : fallback; }
  [[nodiscard]] Override Install(T& replacement) {
    T* previous = std::exchange(installed_, &replacement);
    return Override(this, previous);
  }

 private:
  T* installed_ = nullptr;
};

}  // namespace engine
