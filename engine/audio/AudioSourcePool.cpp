/*
 * Hands out voices in three steps: one that is free, a new one while there is room, or else the
 * least important one that the request may displace. The voice is stopped and loses its clip
 * before it is given out. Voices sit behind unique_ptr, so pointers held by callers survive growth
 * of the vector.
 */
#include "engine/audio/AudioSourcePool.h"

#include "engine/audio/AudioSource.h"

namespace engine {

AudioSourcePool::AudioSourcePool(size_t capacity) : capacity_(capacity) {}

AudioSourcePool::~AudioSourcePool() = default;

size_t AudioSourcePool::busyCount() const {
  size_t count = 0;
  for (const Voice& voice : sources_) {
    if (voice.taken && (voice.source->isPlaying() || voice.source->isPaused())) ++count;
  }
  return count;
}

AudioSource* AudioSourcePool::Acquire(int priority) {
  Voice* chosen = nullptr;
  // A voice whose sound is over is free again, even if never released; one just handed out (no
  // clip yet) is not.
  for (Voice& voice : sources_) {
    if (!voice.taken || (voice.source->clip() && !voice.source->isPlaying() && !voice.source->isPaused())) {
      chosen = &voice;
      break;
    }
  }
  if (!chosen && sources_.size() < capacity_) {
    sources_.push_back(Voice{std::make_unique<AudioSource>(), false});
    chosen = &sources_.back();
  }
  if (!chosen) {
    for (Voice& voice : sources_) {
      // With voices at 50, 200 and 128, a request of 128 takes the 200. With 50 and 100 it gets
      // null. Among equals the first one found is taken.
      if (voice.source->priority() >= priority &&
          (!chosen || voice.source->priority() > chosen->source->priority())) {
        chosen = &voice;
      }
    }
    if (!chosen) return nullptr;
  }
  AudioSource& source = *chosen->source;
  source.Stop();
  source.set_clip(nullptr);
  source.set_loop(false);
  source.set_mute(false);
  source.set_volume(1.0f);
  source.set_pitch(1.0f);
  source.set_panStereo(0.0f);
  source.set_spatialBlend(0.0f);
  source.set_priority(priority);
  chosen->taken = true;
  return &source;
}

void AudioSourcePool::Release(AudioSource* source) {
  for (Voice& voice : sources_) {
    // A pointer that is not from this pool matches nothing and is ignored.
    if (voice.source.get() == source) {
      voice.source->Stop();
      voice.source->set_clip(nullptr);
      voice.taken = false;
    }
  }
}

}  // namespace engine
