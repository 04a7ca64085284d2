// Work handed to the main thread. Libraries that call back from their own threads enqueue here;
// the engine loop drains the queue once per frame, so callbacks run in order on the main thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // The queue the engine loop drains.
  static MainThreadQueue& Main();

  // Any thread.
  void Enqueue(std::function<void()> callback);
  // Main thread, once per frame: runs what was queued before the call, in order. Callbacks queued
  // while draining wait for the next frame. Returns how many ran.
  size_t Drain();
  size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
