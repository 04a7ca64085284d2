// Moves the game's web requests along once per frame, on the main thread.
#pragma once

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

namespace engine {

class NetSystem final : public System {
 public:
  void OnFrameBegin() override { HttpClient::Main().Poll(); }
};

}  // namespace engine
