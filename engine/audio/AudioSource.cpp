/*
 * Wraps one OpenAL source and keeps a copy of its settings in members. Setters store the value,
 * clamped where it has a range, and pass it on if Ready() says the source belongs to the open
 * output; Play() binds the clip's buffer and sends the settings again. After construction Ready()
 * guards the OpenAL calls, because an id from a closed output may name another source in the new
 * one.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource() {
  AudioDevice& device = AudioDevice::Get();
  if (!device.available()) return;
  // Clears any older error, so the check below speaks for alGenSources alone.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    Log::Error("AudioSource: no voice left on the output");
    // source_ stays 0, so Ready() is false for the life of this object.
    return;
  }
  source_ = source;
  generation_ = device.generation();
  ApplyAll();
}

AudioSource::~AudioSource() {
  if (!Ready()) return;
  ALuint source = source_;
  alSourceStop(source);
  // OpenAL refuses to delete a buffer that is attached to a source. clip_ is released after this
  // body, so the buffer must be detached by then.
  alSourcei(source, AL_BUFFER, 0);
  alDeleteSources(1, &source);
}

bool AudioSource::Ready() const { return source_ != 0 && generation_ == AudioDevice::OpenGeneration(); }

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  if (Ready()) {
    alSourceStop(source_);
    // Detached before clip_ changes, as the assignment may drop the last owner of the old clip.
    alSourcei(source_, AL_BUFFER, 0);
  }
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_ || !Ready()) return;
  const unsigned buffer = clip_->buffer();
  if (buffer == 0) return;
  // A playing or paused source does not accept a new buffer, so it is stopped first. This also
  // makes a second Play() start over.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
  ApplyAll();
  alSourcePlay(source_);
}

void AudioSource::Pause() {
  if (Ready() && isPlaying()) alSourcePause(source_);
}

void AudioSource::UnPause() {
  // Playing a source that is not paused would start it from the beginning, hence the test.
  if (Ready() && isPaused()) alSourcePlay(source_);
}

void AudioSource::Stop() {
  if (Ready()) alSourceStop(source_);
}

bool AudioSource::isPlaying() const {
  if (!Ready()) return false;
  ALint state = AL_INITIAL;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

bool AudioSource::isPaused() const {
  if (!Ready()) return false;
  ALint state = AL_INITIAL;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PAUSED;
}

void AudioSource::set_mute(bool value) {
  mute_ = value;
  ApplyGain();
}

void AudioSource::set_loop(bool value) {
  loop_ = value;
  if (Ready()) alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioSource::set_volume(float value) {
  volume_ = Mathf::Clamp(value, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::set_pitch(float value) {
  pitch_ = Mathf::Clamp(value, 0.0f, 3.0f);
  if (Ready()) alSourcef(source_, AL_PITCH, pitch_);
}

void AudioSource::set_panStereo(float value) {
  panStereo_ = Mathf::Clamp(value, -1.0f, 1.0f);
  ApplyPlacement();
}

void AudioSource::set_spatialBlend(float value) {
  spatialBlend_ = Mathf::Clamp01(value);
  ApplyPlacement();
}

void AudioSource::set_minDistance(float value) {
  minDistance_ = std::max(0.0f, value);
  ApplyPlacement();
}

void AudioSource::set_maxDistance(float value) {
  maxDistance_ = std::max(0.0f, value);
  ApplyPlacement();
}

void AudioSource::set_position(Vector3 value) {
  position_ = value;
  ApplyPlacement();
}

float AudioSource::time() const {
  if (!Ready()) return 0.0f;
  ALfloat seconds = 0;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioSource::set_time(float seconds) {
  if (!Ready() || !clip_) return;
  alSourcef(source_, AL_SEC_OFFSET, Mathf::Clamp(seconds, 0.0f, clip_->length()));
}

void AudioSource::ApplyAll() {
  if (!Ready()) return;
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  alSourcef(source_, AL_PITCH, pitch_);
  ApplyGain();
  ApplyPlacement();
}

void AudioSource::ApplyGain() {
  if (Ready()) alSourcef(source_, AL_GAIN, mute_ ? 0.0f : volume_);
}

void AudioSource::ApplyPlacement() {
  if (!Ready()) return;
  // There is no mix of the two modes: 0.49 is flat and 0.5 is fully placed in the world.
  if (spatialBlend_ < 0.5f) {
    // Flat: a point on the unit circle around the listener, so the pan is the only cue.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
    // A pan of 0.6 gives (0.6, 0, -0.8), ahead and to the right at distance 1. The clamp in
    // set_panStereo() keeps the root's argument from going negative.
    alSource3f(source_, AL_POSITION, panStereo_, 0.0f, -std::sqrt(1.0f - panStereo_ * panStereo_));
  } else {
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 1.0f);
    alSourcef(source_, AL_REFERENCE_DISTANCE, minDistance_);
    // Keeps the range valid whatever order the two setters are called in: minimum 10 with maximum
    // 5 sends 10, while the stored values stay as set.
    alSourcef(source_, AL_MAX_DISTANCE, std::max(minDistance_, maxDistance_));
    // Our world is left-handed, OpenAL's right-handed.
    alSource3f(source_, AL_POSITION, position_.x, position_.y, -position_.z);
  }
}

}  // namespace engine
