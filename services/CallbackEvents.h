// A queue of work handed to the main thread by a library calling back from its own threads. Each
// owner (the services root, each back end) has its own queue and drains it once per frame.
//
// The queue is swapped out under its lock and run outside it (engine::MainThreadQueue), so an
// action may add to its own queue without a deadlock, a library thread is never held up by a
// drain, and an action that adds itself again runs at the next drain instead of stalling this one.
#pragma once

#include <functional>

#include "engine/platform/MainThreadQueue.h"

class CallbackEvents {
 public:
  static constexpr bool LOGS_ARE_ENABLED = false;

  // Any thread. A missing action is dropped.
  void AddEvent(std::function<void()> action) { eventsQueue.Enqueue(std::move(action)); }
  // Main thread: runs, oldest first, what was added before the call. Returns how many ran.
  size_t TryInvokeEvents() { return eventsQueue.Drain(); }
  size_t pending() const { return eventsQueue.pending(); }

 private:
  engine::MainThreadQueue eventsQueue;
};
