// A sound instance whose clip comes from the streamed-clip cache each time it starts.
#pragma once

#include <memory>

#include "audio/SingleSoundObject.h"

namespace engine {
class AudioClip;
}

class StreamingSoundObject : public SingleSoundObject {
 public:
  bool waitForLoading = false;

  void Play(float delay, float fadeIn) override;
  // Not finished while its clip is on the way, unless it was stopped meanwhile.
  bool IsFinish() const override;

 private:
  void OnClipLoaded(const std::shared_ptr<engine::AudioClip>& clip, float delay, float fadeIn);
  // Ends the instance that has no clip to play.
  void EndWithoutClip();
};
