/*
 * Tests clips, sources, the listener and the voice pool against a real audio output object. Clips
 * are built in memory, field by field, so their exact frame counts and lengths are known. The
 * fixture opens a silent device whose sound time moves on only when a test mixes frames, so
 * positions can be checked after each step. The last two tests use no fixture and manage the
 * output themselves: one needs playback in real time, the other replaces the output under live
 * objects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourcePool.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Appends the low `bytes` bytes of value, lowest first, as WAV fields are stored: Put(out, 0x0102,
// 2) appends 02, then 01.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 16-bit PCM WAV of a 440 Hz tone.
std::vector<uint8_t> ToneWav(int frames, int channels, int frequency) {
  std::vector<uint8_t> wav;
  const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
  for (char c : std::string("RIFF")) wav.push_back(static_cast<uint8_t>(c));
  // The RIFF size counts what follows this field: 4 bytes of form type, 24 of format chunk, 8 of
  // data header, then the samples, so 36 + dataBytes.
  Put(wav, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(c));
  Put(wav, 16, 4);
  Put(wav, 1, 2);
  Put(wav, static_cast<uint32_t>(channels), 2);
  Put(wav, static_cast<uint32_t>(frequency), 4);
  Put(wav, static_cast<uint32_t>(frequency * channels * 2), 4);
  Put(wav, static_cast<uint32_t>(channels * 2), 2);
  Put(wav, 16, 2);
  for (char c : std::string("data")) wav.push_back(static_cast<uint8_t>(c));
  Put(wav, dataBytes, 4);
  for (int i = 0; i < frames; ++i) {
    const auto sample = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / frequency));
    for (int c = 0; c < channels; ++c) Put(wav, static_cast<uint16_t>(sample), 2);
  }
  return wav;
}

constexpr int kRate = 48000;

// Every test runs on the silent back end, mixed by hand, so timing is exact.
class AudioTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { device_ = &AudioDevice::OpenSilent(kRate); }
  // The cast drops any fraction of a frame: 0.05 s is 2400 frames, and losing one to rounding is
  // far inside the 0.002 s (96 frames) that the time checks allow.
  void MixSeconds(double seconds) { device_->Mix(static_cast<int>(seconds * kRate)); }
  AudioDevice* device_ = nullptr;
};

// samples() counts frames, not single channel values: 4800 stereo frames report 4800, and 4800 /
// 24000 gives the length of 0.2 s.
TEST_F(AudioTest, ClipFromWavBytesKnowsItsShape) {
  ASSERT_EQ(device_->backend(), AudioDevice::Backend::Silent);
  const auto clip = AudioClip::FromBytes(ToneWav(4800, 2, 24000), "tone");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 24000);
  EXPECT_EQ(clip->samples(), 4800);
  EXPECT_FLOAT_EQ(clip->length(), 0.2f);
  EXPECT_NE(clip->buffer(), 0u);
}

TEST_F(AudioTest, ClipFromFileIsNamedAfterIt) {
  const std::string path = testing::TempDir() + "beep_short.wav";
  {
    const auto wav = ToneWav(480, 1, kRate);
    // The stream is a temporary that ends with this statement, which flushes and closes the file
    // before LoadFile opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  }
  const auto clip = AudioClip::LoadFile(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "beep_short");
  EXPECT_EQ(clip->samples(), 480);
  std::remove(path.c_str());
}

TEST_F(AudioTest, BadSoundDataIsRejectedWithAnError) {
  LogCapture capture;
  // The tag is right, but the data stops three bytes into the four-byte size field.
  const std::vector<uint8_t> junk = {'R', 'I', 'F', 'F', 1, 2, 3};
  EXPECT_FALSE(AudioClip::FromBytes(junk, "junk"));
  EXPECT_FALSE(AudioClip::FromBytes({}, "empty"));
  EXPECT_FALSE(AudioClip::LoadFile("/nonexistent/sound.wav"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
}

// An 8-bit mono PCM WAV of `frames` frames of silence whose header claims `claimedBytes` of data.
std::vector<uint8_t> SilentWav8(size_t frames, uint32_t claimedBytes) {
  std::vector<uint8_t> wav;
  for (char c : std::string("RIFF")) wav.push_back(static_cast<uint8_t>(c));
  // The RIFF size follows the real frame count while the data chunk below takes claimedBytes, so
  // the two sizes can disagree.
  Put(wav, 36 + static_cast<uint32_t>(frames), 4);
  for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<uint8_t>(c));
  Put(wav, 16, 4);
  Put(wav, 1, 2);
  Put(wav, 1, 2);
  Put(wav, kRate, 4);
  Put(wav, kRate, 4);
  Put(wav, 1, 2);
  Put(wav, 8, 2);
  for (char c : std::string("data")) wav.push_back(static_cast<uint8_t>(c));
  Put(wav, claimedBytes, 4);
  // One byte a frame. 8-bit WAV samples are unsigned, so silence is the midpoint 128, not 0.
  wav.resize(wav.size() + frames, 128);
  return wav;
}

// A FLAC stream header alone (42 bytes) whose frame count claims 2^36 - 1 frames, hours of sound.
std::vector<uint8_t> FlacHeaderClaimingHours() {
  // A marker of 4 bytes, a block header of 4 that gives a length of 34, then the first 10 of those
  // 34 bytes.
  std::vector<uint8_t> flac = {'f', 'L', 'a', 'C', 0x80, 0, 0, 34, 0x10, 0, 0x10, 0, 0, 0, 0, 0, 0, 0};
  // Packed from the top bit down: 20 bits of sample rate, 3 of channels less one, 5 of bits per
  // sample less one, 36 of frame count. At 44100 Hz the claimed count is about 433 hours. FLAC
  // stores the high byte first, the reverse of Put.
  const uint64_t info =
      (uint64_t{44100} << 44) | (uint64_t{1} << 41) | (uint64_t{15} << 36) | ((uint64_t{1} << 36) - 1);
  for (int shift = 56; shift >= 0; shift -= 8) flac.push_back(static_cast<uint8_t>(info >> shift));
  flac.resize(42, 0);
  return flac;
}

// What a header claims decides nothing: memory follows the sound that decodes, and a sound past
// the longest clip kept is one error.
TEST_F(AudioTest, DecodedLengthFollowsTheDataAndIsBounded) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int frames;  // of the clip made; -1: refused with one error naming it
  };
  const size_t overBound = AudioClip::kMaxSamples + 1;  // mono: one sample a frame
  const Case cases[] = {
      {"a FLAC header named .wav", FlacHeaderClaimingHours(), -1},
      {"a WAV claiming 4 GB of data", SilentWav8(480, 0xFFFFFF00u), 480},
      {"a WAV one frame past the bound", SilentWav8(overBound, static_cast<uint32_t>(overBound)), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture each round, so the count of 1 belongs to this case alone.
    LogCapture capture;
    const auto clip = AudioClip::FromBytes(c.bytes, "clip.wav");
    if (c.frames < 0) {
      EXPECT_FALSE(clip);
      EXPECT_EQ(capture.Count(LogLevel::Error), 1);
      EXPECT_TRUE(capture.Contains(LogLevel::Error, "clip.wav"));
    } else {
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->samples(), c.frames);
    }
  }
}

// The first 0.05 s ends mid-clip; 0.06 s more makes 0.11 s, past the end at 0.1 s. A source that
// ran out is neither playing nor paused.
TEST_F(AudioTest, PlaysThenStopsAtTheEnd) {
  AudioSource source;
  source.set_clip(AudioClip::FromBytes(ToneWav(4800, 1, kRate), "tone"));  // 0.1 s
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  MixSeconds(0.05);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.05f, 0.002f);
  MixSeconds(0.06);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(source.isPaused());
}

TEST_F(AudioTest, LoopsUntilStopped) {
  AudioSource source;
  source.set_clip(AudioClip::FromBytes(ToneWav(4800, 1, kRate), "tone"));
  source.set_loop(true);
  source.Play();
  // 12000 frames over a 4800-frame clip are two full passes and 2400 frames, so time() reads 0.05:
  // the place within the pass, not the total.
  MixSeconds(0.25);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.05f, 0.002f);  // third pass
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioTest, PauseHoldsThePlaceAndUnPauseGoesOn) {
  AudioSource source;
  source.set_clip(AudioClip::FromBytes(ToneWav(4800, 1, kRate), "tone"));
  source.UnPause();  // nothing to resume
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  MixSeconds(0.03);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  // This is longer than the whole clip, yet the place stays at 0.03 s; the 0.08 s after UnPause
  // then reaches 0.11 s and runs out.
  MixSeconds(0.2);
  EXPECT_NEAR(source.time(), 0.03f, 0.002f);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  MixSeconds(0.08);
  EXPECT_FALSE(source.isPlaying());
}

// Out-of-range values move to the nearest limit: volume 2 to 1, pitch -1 to 0, pan -3 to -1,
// priority 999 to 256.
TEST_F(AudioTest, SettingsAreClampedAndKept) {
  AudioSource source;
  source.set_volume(2.0f);
  source.set_pitch(-1.0f);
  source.set_panStereo(-3.0f);
  source.set_spatialBlend(0.7f);
  source.set_priority(999);
  source.set_mute(true);
  source.set_minDistance(2.0f);
  source.set_maxDistance(50.0f);
  source.set_position({1, 2, 3});
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  EXPECT_FLOAT_EQ(source.pitch(), 0.0f);
  EXPECT_FLOAT_EQ(source.panStereo(), -1.0f);
  EXPECT_FLOAT_EQ(source.spatialBlend(), 0.7f);
  EXPECT_EQ(source.priority(), 256);
  EXPECT_TRUE(source.mute());
  EXPECT_EQ(source.position(), Vector3(1, 2, 3));
  AudioListener::SetPosition({4, 5, 6});
  AudioListener::SetOrientation({0, 0, 1}, {0, 1, 0});
  EXPECT_EQ(AudioListener::position(), Vector3(4, 5, 6));
}

// A lower number is a more important voice. With 10 and 200 playing, a request at 250 gets null;
// one at 100 outranks 200, stops that voice and gets the same object, so b and c are one source
// from then on.
TEST_F(AudioTest, PoolReusesFinishedVoicesAndTakesOverTheLeastImportant) {
  const auto clip = AudioClip::FromBytes(ToneWav(4800, 1, kRate), "tone");
  AudioSourcePool pool(2);
  AudioSource* a = pool.Acquire(10);
  AudioSource* b = pool.Acquire(200);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  a->set_clip(clip);
  b->set_clip(clip);
  a->Play();
  b->Play();
  EXPECT_EQ(pool.Acquire(250), nullptr);  // both voices matter more
  AudioSource* c = pool.Acquire(100);
  EXPECT_EQ(c, b);  // the priority-200 voice gives way
  EXPECT_FALSE(b->isPlaying());
  c->set_clip(clip);
  c->Play();
  MixSeconds(0.11);  // everything has ended
  EXPECT_EQ(pool.busyCount(), 0u);
  EXPECT_NE(pool.Acquire(128), nullptr);
  EXPECT_EQ(pool.size(), 2u);
}

TEST(AudioDeviceTest, DefaultOutputPlaysInRealTime) {
  // The test environment selects OpenAL's null driver, which plays in real time.
  AudioDevice::Close();
  AudioDevice& device = AudioDevice::Get();
  ASSERT_TRUE(device.available());
  AudioSource source;
  source.set_clip(AudioClip::FromBytes(ToneWav(2400, 1, kRate), "tone"));  // 50 ms
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);  // slow, busy machines
  // Polling ends as soon as the clip does; the deadline only prevents a hang, and the check after
  // the loop tells the two exits apart.
  while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
    device.Update(0.005);  // what the engine loop does each frame (no-op on a real device)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(source.isPlaying());
  AudioDevice::Close();
}

// Opening a new output cuts older objects off: the clip's buffer reads 0 and Play has no effect,
// while its length, 480 / 48000 = 0.01 s, stays readable.
TEST(AudioDeviceTest, ObjectsOfAClosedOutputAreInert) {
  AudioDevice::OpenSilent(kRate);
  auto clip = AudioClip::FromBytes(ToneWav(480, 1, kRate), "tone");
  AudioSource source;
  source.set_clip(clip);
  AudioDevice::OpenSilent(kRate);  // a new output
  EXPECT_EQ(clip->buffer(), 0u);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(clip->length(), 0.01f);
  AudioDevice::Close();
}

}  // namespace
}  // namespace engine
