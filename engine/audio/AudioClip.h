// A sound decoded whole into an OpenAL buffer (WAV, OGG and whatever else libsndfile reads).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // The longest clip decoded: five minutes of 48 kHz stereo (the game's sounds last seconds). A
  // longer one is refused, so a hostile header can't make the decoder fill memory.
  static constexpr int kMaxSeconds = 300;
  static constexpr size_t kMaxSamples = static_cast<size_t>(kMaxSeconds) * 48000 * 2;
  // The largest sound file read (compressed or not, a longer clip is refused anyway).
  static constexpr size_t kMaxFileBytes = 64u << 20;
  // Both log the reason and give null for a missing, unreadable or unsupported sound (more than two
  // channels). The file's clip is named after the file without folder and extension.
  static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
  static std::shared_ptr<AudioClip> FromBytes(std::span<const uint8_t> bytes, std::string name);
  // 16-bit interleaved samples.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                int frequency);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return frames_; }  // per channel
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }

  // The OpenAL buffer, 0 when there is no output or it belongs to a closed one.
  unsigned buffer() const;

 private:
  AudioClip() = default;

  std::string name_;
  int channels_ = 0;
  int frequency_ = 0;
  int frames_ = 0;
  unsigned buffer_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace engine
