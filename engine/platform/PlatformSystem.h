// Runs, at the start of each frame on the main thread, what the platform's outsides handed over
// since the last frame: callbacks queued from other threads, then messages to named objects.
#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/MessageRouter.h"

namespace engine {

class PlatformSystem final : public System {
 public:
  void OnFrameBegin() override {
    MainThreadQueue::Main().Drain();
    MessageRouter::Main().Deliver();
  }
};

}  // namespace engine
