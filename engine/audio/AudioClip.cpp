/*
 * Turns encoded sound, from a file or from memory, into 16-bit samples and uploads them to an
 * OpenAL buffer owned by the clip. Both loaders go through DecodeBytes, which lets libsndfile read
 * from memory through the Virtual callbacks, and end in FromSamples. Failing to decode yields a
 * null clip, whereas a missing audio device or a failed upload yields a clip that knows its length
 * but has no buffer. A buffer is tied to the device generation it was made in and counts as absent
 * once that changes.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/core/FileIo.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The stream state behind the callbacks. It views the bytes without owning them, so they must
// outlive the decoder; position stays between 0 and the size.
struct MemoryFile {
  std::span<const uint8_t> bytes;
  sf_count_t position = 0;
};

sf_count_t VirtualLength(void* user) {
  return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

// Offsets count from the start unless whence says otherwise. With 100 bytes and position 40,
// SEEK_CUR with 10 lands on 50, while SEEK_END with 1 would be 101 and returns -1, leaving the
// position as it was.
sf_count_t VirtualSeek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t size = static_cast<sf_count_t>(file->bytes.size());
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target = file->position + offset;
  if (whence == SEEK_END) target = size + offset;
  if (target < 0 || target > size) return -1;
  file->position = target;
  return target;
}

sf_count_t VirtualRead(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t size = static_cast<sf_count_t>(file->bytes.size());
  const sf_count_t available = size - file->position;
  const sf_count_t n = count < available ? count : available;
  // Covers the end of the data as well as a zero or negative count, which must not reach memcpy as
  // a huge unsigned size.
  if (n <= 0) return 0;
  std::memcpy(out, file->bytes.data() + file->position, static_cast<size_t>(n));
  file->position += n;
  return n;
}

// Fills the slot in the callback table; the stream is opened for reading, so nothing is written.
sf_count_t VirtualWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t VirtualTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

// Decodes the whole stream as 16-bit samples, a block at a time; false (logged) when it cannot.
// The header's frame count is only a claim (a few bytes can claim hours), so memory follows what
// actually decodes, up to AudioClip::kMaxSamples.
bool Decode(SNDFILE* file, const SF_INFO& info, const std::string& what, std::vector<int16_t>* samples) {
  // The limit of two channels also guarantees that one frame fits the two-sample probe below, and
  // that the divisions by channels are valid.
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
    Log::Error("AudioClip: ", what, " has ", info.channels, " channels at ", info.samplerate,
               " Hz; only mono and stereo are played");
    return false;
  }
  const size_t channels = static_cast<size_t>(info.channels);
  constexpr sf_count_t kBlockFrames = 16384;
  samples->clear();
  while (true) {
    const size_t done = samples->size();
    if (done >= AudioClip::kMaxSamples) {
      // One frame more decodes: the clip is over the bound.
      int16_t probe[2];
      if (sf_readf_short(file, probe, 1) > 0) {
        samples->clear();
        Log::Error("AudioClip: ", what, " is longer than ", AudioClip::kMaxSamples / channels, " frames (",
                   AudioClip::kMaxSeconds, " s at 48 kHz); not played");
        return false;
      }
      break;
    }
    // Sizes here are in samples but libsndfile counts frames, hence the division: a full stereo
    // block of 16384 frames needs 32768 samples.
    const sf_count_t room = static_cast<sf_count_t>((AudioClip::kMaxSamples - done) / channels);
    const sf_count_t want = std::min(kBlockFrames, room);
    const size_t needed = done + static_cast<size_t>(want) * channels;
    // Grown by doubling, but never past the bound: the largest block asked for is the bound itself.
    if (needed > samples->capacity())
      samples->reserve(std::min(AudioClip::kMaxSamples, std::max(needed, 2 * samples->capacity())));
    // The vector is extended to a full block before reading, then cut to what arrived. If 1000
    // stereo frames come back, 2000 of the new samples stay.
    samples->resize(needed);
    const sf_count_t read = sf_readf_short(file, samples->data() + done, want);
    if (read < 0) {
      samples->clear();
      Log::Error("AudioClip: cannot decode ", what);
      return false;
    }
    samples->resize(done + static_cast<size_t>(read) * channels);
    // Only a read of zero frames ends the loop; a short block simply leads to another read.
    if (read == 0) break;
  }
  if (samples->empty()) {
    Log::Error("AudioClip: ", what, " holds no sound");
    return false;
  }
  return true;
}

}  // namespace

namespace {

// Opens the sound in memory and decodes it; false (logged against `what`) when it cannot.
bool DecodeBytes(std::span<const uint8_t> bytes, const std::string& what, SF_INFO* info,
                 std::vector<int16_t>* samples) {
  // The decoder keeps pointers to this local, so the handle has to be closed before the function
  // returns.
  MemoryFile memory{bytes, 0};
  SF_VIRTUAL_IO io{&VirtualLength, &VirtualSeek, &VirtualRead, &VirtualWrite, &VirtualTell};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, info, &memory);
  if (!file) {
    Log::Error("AudioClip: ", what, " is not a readable sound (", bytes.size(), " bytes)");
    return false;
  }
  const bool ok = Decode(file, *info, what, samples);
  // Runs whether decoding worked or not, so a failed sound doesn't leak its handle.
  sf_close(file);
  return ok;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
  // The bounded reader: a pipe or device at the path can't hang the decoder or flood memory.
  FileRead read = ReadRegularFile(path, kMaxFileBytes);
  if (read.status != FileRead::Status::Ok) {
    Log::Error("AudioClip: \"", path,
               "\": ", read.status == FileRead::Status::Missing ? "missing" : read.error);
    return nullptr;
  }
  SF_INFO info{};
  std::vector<int16_t> samples;
  // A view of the bytes just read, not a copy; `read` stays alive until decoding is done.
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(read.bytes.data()),
                                       read.bytes.size());
  if (!DecodeBytes(bytes, "\"" + path + "\"", &info, &samples)) return nullptr;
  // The clip is named after the file without folder or last extension: "sounds/hit.wav" gives
  // "hit".
  return FromSamples(std::filesystem::path(path).stem().string(), std::move(samples), info.channels,
                     info.samplerate);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const uint8_t> bytes, std::string name) {
  SF_INFO info{};
  std::vector<int16_t> samples;
  if (!DecodeBytes(bytes, "\"" + name + "\"", &info, &samples)) return nullptr;
  return FromSamples(std::move(name), std::move(samples), info.channels, info.samplerate);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int frequency) {
  // The sample count must be whole frames. The upper limit keeps the byte size, two per sample,
  // within the int-sized ALsizei used for the upload: 1073741823 samples make 2147483646 bytes.
  if (channels < 1 || channels > 2 || frequency <= 0 || samples.size() % static_cast<size_t>(channels) != 0 ||
      samples.size() > static_cast<size_t>(std::numeric_limits<int>::max() / 2)) {
    Log::Error("AudioClip: bad sample data for \"", name, "\"");
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  clip->frames_ = static_cast<int>(samples.size() / static_cast<size_t>(channels));
  AudioDevice& device = AudioDevice::Get();
  if (device.available()) {
    // Clears an error left by earlier OpenAL calls, so the check after the upload reports on this
    // clip alone.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), frequency);
    if (alGetError() != AL_NO_ERROR) {
      Log::Error("AudioClip: cannot upload \"", clip->name_, "\"");
      // The failing call may have been alGenBuffers itself, in which case there is no buffer to
      // delete. The clip is still returned, with buffer_ unset.
      if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
    } else {
      clip->buffer_ = buffer;
      // Stored with the buffer, since the number means something only while this device generation
      // is open.
      clip->generation_ = device.generation();
    }
  }
  return clip;
}

// Gives 0 for a clip that was not uploaded or whose device generation has passed; an old number
// could name a different buffer by then.
unsigned AudioClip::buffer() const {
  if (buffer_ == 0 || generation_ != AudioDevice::OpenGeneration()) return 0;
  return buffer_;
}

AudioClip::~AudioClip() {
  // Sources stop using a buffer before it goes: AudioSource holds the clip while it is set.
  if (buffer() != 0) {
    ALuint buffer = buffer_;
    alDeleteBuffers(1, &buffer);
  }
}

}  // namespace engine
