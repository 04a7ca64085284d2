// A bounded set of voices handed out for one-off sounds. When all are busy, the least important
// playing voice (highest priority number, at most as important as the request) is taken over.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class AudioSource;

class AudioSourcePool {
 public:
  explicit AudioSourcePool(size_t capacity = 32);
  ~AudioSourcePool();

  // A voice set to `priority`, or null when every voice plays something more important. The voice
  // stays the pool's; the caller sets it up and plays it, and may Release it early.
  AudioSource* Acquire(int priority = 128);
  void Release(AudioSource* source);
  size_t capacity() const { return capacity_; }
  size_t size() const { return sources_.size(); }
  size_t busyCount() const;

 private:
  struct Voice {
    std::unique_ptr<AudioSource> source;
    bool taken = false;
  };
  size_t capacity_;
  std::vector<Voice> sources_;
};

}  // namespace engine
