// A playing voice: one OpenAL source with the controls game code expects. Without an output it
// keeps its settings and never plays.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class AudioClip;

class AudioSource {
 public:
  AudioSource();
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void set_clip(std::shared_ptr<AudioClip> clip);  // stops what plays
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }

  void Play();  // from the start
  void Pause();
  void UnPause();
  void Stop();
  // False while paused or stopped, and after a clip that does not loop has ended.
  bool isPlaying() const;
  bool isPaused() const;

  bool mute() const { return mute_; }
  void set_mute(bool value);
  bool loop() const { return loop_; }
  void set_loop(bool value);
  // 0 is the most important, 256 the least; the pool takes the least important voice first.
  int priority() const { return priority_; }
  void set_priority(int value) { priority_ = Mathf::Clamp(value, 0, 256); }
  float volume() const { return volume_; }
  void set_volume(float value);  // clamped to [0, 1]
  float pitch() const { return pitch_; }
  void set_pitch(float value);  // clamped to [0, 3]; reverse play is not supported
  // -1 left .. 1 right; heard for 2D sounds (spatial blend below 0.5).
  float panStereo() const { return panStereo_; }
  void set_panStereo(float value);
  // 0 plays the sound flat (2D), 1 places it in the world at `position` (mono clips only).
  float spatialBlend() const { return spatialBlend_; }
  void set_spatialBlend(float value);
  // Kept for callers; OpenAL has no spread control.
  float spread() const { return spread_; }
  void set_spread(float value) { spread_ = Mathf::Clamp(value, 0.0f, 360.0f); }
  float minDistance() const { return minDistance_; }
  void set_minDistance(float value);
  float maxDistance() const { return maxDistance_; }
  void set_maxDistance(float value);
  Vector3 position() const { return position_; }
  void set_position(Vector3 value);
  // Seconds into the clip.
  float time() const;
  void set_time(float seconds);

 private:
  bool Ready() const;  // the source exists on the open output
  void ApplyAll();
  void ApplyGain();
  void ApplyPlacement();

  std::shared_ptr<AudioClip> clip_;
  unsigned source_ = 0;
  uint64_t generation_ = 0;
  bool mute_ = false;
  bool loop_ = false;
  int priority_ = 128;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float panStereo_ = 0.0f;
  float spatialBlend_ = 0.0f;
  float spread_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  Vector3 position_;
};

}  // namespace engine
