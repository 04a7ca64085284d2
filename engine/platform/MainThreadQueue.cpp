/*
 * Collects callbacks under a mutex and runs them in batches on the thread that calls Drain().
 */
#include "engine/platform/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Main() {
  static MainThreadQueue queue;
  return queue;
}

void MainThreadQueue::Enqueue(std::function<void()> callback) {
  // Calling an empty std::function throws, so one is dropped here and never reaches Drain().
  if (!callback) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(callback));
}

size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // The swap empties the queue at once, so a callback that enqueues itself runs once per Drain()
    // instead of keeping this loop going.
    batch.swap(queue_);
  }
  for (auto& callback : batch) callback();  // outside the lock: callbacks may enqueue
  return batch.size();
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
