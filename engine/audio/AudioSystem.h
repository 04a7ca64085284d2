// Advances the audio device once per frame (the silent back end mixes here) on real time.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

class AudioSystem final : public System {
 public:
  void OnFrameEnd() override { AudioDevice::Get().Update(Time::unscaledDeltaTime()); }
};

}  // namespace engine
