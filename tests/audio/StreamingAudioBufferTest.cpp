/*
 * Drives the streaming audio buffer against real files, special files and a silent socket, and
 * checks that a clip request is answered through its callback, with a clip or with null. The
 * fixture points the manager's own buffer at a temporary folder, so sounds started through
 * SoundsManager::Play and direct LoadClip calls share one cache and one table of running loads.
 * Tests plant files under Sounds, step the engine until the answer arrives, then inspect
 * cachedClips, loadingClips and the log. A file must be planted before its clip is requested, and
 * a log capture must exist before the action it observes.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/StreamingAudioBuffer.h"
#include "audio/StreamingSoundObject.h"
#include "engine/core/Log.h"

using audio_test::AudioTest;

namespace {
namespace fs = std::filesystem;

// A mono 16-bit WAV of silence whose file is `bytes` long.
void WriteWav(const fs::path& file, uint32_t bytes) {
  // The header takes 44 bytes, so bytes must be at least 44 or this unsigned subtraction wraps.
  // For 4000 bytes, data is 3956 and the RIFF size field is 3992, the file length less the 8 bytes
  // up to and including that field.
  const uint32_t data = bytes - 44;
  std::ofstream out(file, std::ios::binary);
  // Numbers go out in the host's byte order; WAV wants little-endian, so the helper relies on a
  // little-endian host.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  // The byte rate has to agree with its neighbours: 22050 frames a second times one channel times
  // 2 bytes is 44100.
  u32(44100);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  std::vector<char> zeros(data, 0);
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// Inverts the buffer's own byte-to-megabyte factor, so sizes written here match currentBufferSize.
// Clearing the lowest bit keeps the length even: 4001 becomes 4000, and with an even header the
// data holds whole 16-bit samples.
uint32_t BytesForMegabytes(float mb) {
  return static_cast<uint32_t>(mb / StreamingAudioBuffer::MB_MULTIPLIER) & ~1u;
}

class StreamingTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // The base SetUp has to run first, since the world's folder and the sounds manager are used
    // from here on. Sounds is created now because an ofstream does not create missing folders.
    dir_ = world.folder() / "streaming";
    fs::create_directories(dir_ / "Sounds");
    buffer_ = SoundsManager::Instance()->StreamingAudioBuffer();
    buffer_->streamingAssetsPath = "file://" + dir_.string() + "/";
  }

  // Loads and waits; the clip handed back (null on failure).
  std::shared_ptr<engine::AudioClip> Load(const std::string& name) {
    std::shared_ptr<engine::AudioClip> got;
    // Kept apart from the clip because null is a valid answer; waiting for a non-null clip would
    // run a failed load to the full limit.
    bool answered = false;
    buffer_->LoadClip(name, "Assets/StreamingAssets/Sounds/" + name + ".wav", [&](auto clip) {
      got = clip;
      answered = true;
    });
    EXPECT_TRUE(engine.StepUntil([&] { return answered; }, 30)) << name;
    return got;
  }

  fs::path dir_;
  // Borrowed from the sounds manager in SetUp; the fixture does not own it.
  StreamingAudioBuffer* buffer_ = nullptr;
};

TEST_F(StreamingTest, ClipUrlsHaveOneSeparatorAfterTheRoot) {
  buffer_->streamingAssetsPath = "jar:file:///data/app.apk!/assets/";
  // The root already ends in a slash. A clip path loses its Assets/StreamingAssets/ prefix, while
  // one without that prefix is appended as it stands, so both spellings land under the same Sounds
  // folder.
  EXPECT_EQ(buffer_->ClipUrl("Assets/StreamingAssets/Sounds/a.wav"),
            "jar:file:///data/app.apk!/assets/Sounds/a.wav");
  EXPECT_EQ(buffer_->ClipUrl("Sounds/b.wav"), "jar:file:///data/app.apk!/assets/Sounds/b.wav");
  EXPECT_EQ(StreamingAudioBuffer::GetStreamingAssetsPath().rfind("jar:file://", 0), 0u);
}

TEST_F(StreamingTest, CacheStaysWithinItsBudgetFreeingTheOldestUnusedClipsApart) {
  const std::pair<const char*, float> clips[] = {{"a", 4}, {"b", 4}, {"c", 3}};
  for (auto [name, mb] : clips)
    WriteWav(dir_ / "Sounds" / (std::string(name) + ".wav"), BytesForMegabytes(mb));
  // Only a weak pointer is kept: the shared pointer Load returns dies at the end of the statement,
  // so from then on expired() tells whether the buffer has let go of the clip.
  std::weak_ptr<engine::AudioClip> a = Load("a");
  Step();
  std::weak_ptr<engine::AudioClip> b = Load("b");
  Step();
  EXPECT_NEAR(buffer_->currentBufferSize, 8.0f, 0.01f);
  EXPECT_FALSE(a.expired());

  std::weak_ptr<engine::AudioClip> c = Load("c");
  // 11 MB: the two oldest are listed (more than 5 MB), the first freed at once, the second 0.5 s on.
  EXPECT_NEAR(buffer_->currentBufferSize, 3.0f, 0.01f);
  // Clip b has already left the cache and the size count here, although its memory lives on until
  // its delayed release.
  EXPECT_EQ(buffer_->cachedClips.size(), 1u);
  EXPECT_TRUE(buffer_->cachedClips.count("c"));
  EXPECT_TRUE(a.expired());
  EXPECT_FALSE(b.expired());
  // The waits of 0.4 and 0.2 seconds bracket the half-second gap between the two releases.
  StepSeconds(0.4f);
  EXPECT_FALSE(b.expired());
  StepSeconds(0.2f);
  EXPECT_TRUE(b.expired());
  EXPECT_FALSE(c.expired());

  // A cached clip is answered at once, within the call.
  bool now = false;
  buffer_->LoadClip("c", "Sounds/c.wav", [&](auto clip) { now = clip != nullptr; });
  EXPECT_TRUE(now);
}

TEST_F(StreamingTest, ClipsInUseAreNeverFreed) {
  for (const char* name : {"a", "b", "c"})
    WriteWav(dir_ / "Sounds" / (std::string(name) + ".wav"), BytesForMegabytes(4));
  SoundsManager* manager = SoundsManager::Instance();
  // The items loop, so the sounds keep holding their clips while the other loads run.
  ASSERT_TRUE(manager->LoadConfiguration(R"({"AudioCategories": [{"Name": "InGame", "AudioItems": [
      {"Name": "ka", "Loop": 1, "subItems": [{"clipref": "Assets/StreamingAssets/Sounds/a.wav"}]},
      {"Name": "kb", "Loop": 1, "subItems": [{"clipref": "Assets/StreamingAssets/Sounds/b.wav"}]},
      {"Name": "kc", "Loop": 1, "subItems": [{"clipref": "Assets/StreamingAssets/Sounds/c.wav"}]}]}]})"));
  Step(2);
  for (const char* key : {"ka", "kb", "kc"}) {
    engine::Ref<StreamingSoundObject> sound = dynamic_cast<StreamingSoundObject*>(SoundsManager::Play(key));
    ASSERT_TRUE(sound);
    // Play returns before the clip has arrived; until waitForLoading drops, the sound is not yet
    // playing.
    ASSERT_TRUE(engine.StepUntil([&] { return !sound->waitForLoading; }, 30)) << key;
    Step();
    EXPECT_TRUE(SoundsManager::IsPlaying(key));
  }
  EXPECT_EQ(buffer_->cachedClips.size(), 3u);
  EXPECT_GT(buffer_->currentBufferSize, StreamingAudioBuffer::MAX_BUFFER_SIZE);
  // Once one stops, the next pass may take it.
  SoundsManager::Stop("ka", 0);
  Step(2);
  // Runs the freeing pass directly, as no further load is made here. Only a may go, since b and c
  // are still playing.
  buffer_->UnloadAssets();
  EXPECT_EQ(buffer_->cachedClips.size(), 2u);
  EXPECT_FALSE(buffer_->cachedClips.count("a"));
}

TEST_F(StreamingTest, RequestsWhileLoadingAndFailedLoadsAreAllAnswered) {
  WriteWav(dir_ / "Sounds" / "a.wav", 4000);
  // A clip adds 1 and a null adds 100, so a total of 3 can only mean three successes; one failure
  // among three would give 102.
  int answers = 0;
  for (int i = 0; i < 3; ++i)
    buffer_->LoadClip("a", "Assets/StreamingAssets/Sounds/a.wav",
                      [&](auto clip) { answers += clip ? 1 : 100; });
  // Requests for a name already loading join the running load instead of starting another.
  EXPECT_EQ(buffer_->loadingClips.size(), 1u);
  ASSERT_TRUE(engine.StepUntil([&] { return answers != 0; }, 30));
  EXPECT_EQ(answers, 3);

  engine::LogCapture log;
  EXPECT_EQ(Load("missing"), nullptr);
  EXPECT_TRUE(buffer_->loadingClips.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing"));
  // Not stuck: once the file is there it loads.
  WriteWav(dir_ / "Sounds" / "missing.wav", 4000);
  EXPECT_NE(Load("missing"), nullptr);
}

// A FLAC stream header alone, 42 bytes, whose frame count claims about 2^36 frames.
std::vector<char> FlacHeaderClaimingHours() {
  // The marker, then a block header: the high bit flags the last metadata block, type 0 is the
  // stream info, and 34 is its length. 4 + 4 + 34 gives the 42 bytes.
  std::vector<char> bytes = {'f', 'L', 'a', 'C', '\x80', 0, 0, 34};
  // Packs sample rate, channels less one, bits per sample less one and a 36-bit frame count: 44100
  // Hz, stereo, 16 bits. At that rate 2^36 - 1 frames last about 432 hours.
  const uint64_t info =
      (uint64_t{44100} << 44) | (uint64_t{1} << 41) | (uint64_t{15} << 36) | ((uint64_t{1} << 36) - 1);
  const char sizes[10] = {0x10, 0, 0x10, 0};  // block sizes 4096, frame sizes unknown
  bytes.insert(bytes.end(), sizes, sizes + 10);
  // FLAC fields are big-endian, so the top byte goes first.
  for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((info >> shift) & 0xFF));
  bytes.resize(42, 0);  // the MD5 of nothing
  return bytes;
}

// The content attack on streamed clips: each is answered with no clip at once, with an error
// naming the file, and never hangs, floods memory or reads outside the streamed folder.
TEST_F(StreamingTest, HostileClipFilesAreRefusedAtOnce) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& at)> plant;
    // Text the log must contain. For the FLAC case it is just the clip's own name.
    const char* message;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "not a regular file"},
      {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "not a regular file"},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "not a regular file"},
      {"a link to itself", [](const fs::path& at) { fs::create_symlink(at.filename(), at); },
       "symbolic links"},
      {"a FLAC header named .wav",
       [](const fs::path& at) {
         const std::vector<char> bytes = FlacHeaderClaimingHours();
         std::ofstream(at, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
       },
       "hostile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir_ / "Sounds" / "hostile.wav";
    // The cases reuse one name, and creating a FIFO, link or folder fails where something already
    // exists. Removing a link leaves its target alone.
    fs::remove_all(file);
    buffer_->cachedClips.clear();
    c.plant(file);
    engine::LogCapture log;
    EXPECT_EQ(Load("hostile"), nullptr);
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_TRUE(buffer_->loadingClips.empty());
  }

  // A name that climbs out of the folder is never opened.
  std::ofstream(dir_ / "secret.wav") << "outside";
  engine::LogCapture log;
  bool answered = false;
  std::shared_ptr<engine::AudioClip> got;
  buffer_->LoadClip("escape", "Assets/StreamingAssets/Sounds/../../secret.wav", [&](auto clip) {
    got = clip;
    answered = true;
  });
  EXPECT_TRUE(engine.StepUntil([&] { return answered; }, 5));
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "leaves the streamed-sounds folder"));
  EXPECT_EQ(buffer_->ClipUrl("Sounds/../../x.wav"), "");
}

TEST_F(StreamingTest, ARequestThatNeverCompletesTimesOutAndIsReleased) {
  // A loopback port that takes connections and never answers.
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  // The port stays zero, so the system picks a free one, which getsockname then reads back for the
  // URL.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // The system completes connections into the backlog without an accept call, so the client
  // connects and then waits for a reply that never comes.
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t length = sizeof(address);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  buffer_->streamingAssetsPath = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

  engine::LogCapture log;
  bool answered = false;
  // Starts as a real clip, so the null check at the end proves that the callback delivered null.
  std::shared_ptr<engine::AudioClip> got = audio_test::MakeClip("x", 0.1f);
  buffer_->LoadClip("stuck", "Sounds/stuck.wav", [&](auto clip) {
    answered = true;
    got = clip;
  });
  // Stops half a second short of the limit; the further second below then crosses it.
  StepSeconds(StreamingAudioBuffer::LOAD_TIMEOUT - 0.5f, 0.1f);
  EXPECT_FALSE(answered);
  EXPECT_EQ(buffer_->loadingClips.size(), 1u);
  StepSeconds(1, 0.1f);
  EXPECT_TRUE(answered);
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(buffer_->loadingClips.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stuck"));
  ::close(listener);
}

TEST_F(StreamingTest, AStreamedSoundWhoseClipFailsIsReleased) {
  SoundsManager* manager = SoundsManager::Instance();
  ASSERT_TRUE(manager->LoadConfiguration(R"({"AudioCategories": [{"Name": "InGame", "AudioItems": [
      {"Name": "gone", "subItems": [{"clipref": "Assets/StreamingAssets/Sounds/gone.wav"}]}]}]})"));
  Step(2);
  engine::LogCapture log;
  engine::Ref<SoundObject> sound = SoundsManager::Play("gone");
  ASSERT_NE(sound, nullptr);
  // A failed load must end the sound as well, or it would wait forever for a clip.
  ASSERT_TRUE(engine.StepUntil([&] { return !engine::IsAlive(sound); }, 30));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Loaded audio clip is null. Name : gone"));
}

}  // namespace

// The game ends (the buffer goes away) while a streamed sound's clip is on its way: the sound ends
// quietly, with no word of a null clip, for the clip itself is sound.
TEST_F(StreamingTest, AStreamedSoundWhoseLoadIsCutShortByShutdownEndsWithoutAWarning) {
  WriteWav(dir_ / "Sounds" / "late.wav", 4096);
  SoundsManager* manager = SoundsManager::Instance();
  ASSERT_TRUE(manager->LoadConfiguration(R"({"AudioCategories": [{"Name": "InGame", "AudioItems": [
      {"Name": "late", "subItems": [{"clipref": "Assets/StreamingAssets/Sounds/late.wav"}]}]}]})"));
  Step(2);
  engine::LogCapture log;
  engine::Ref<SoundObject> sound = SoundsManager::Play("late");
  ASSERT_NE(sound, nullptr);
  // Without a load still pending, disabling the buffer would cancel nothing and the test would
  // prove nothing.
  ASSERT_EQ(buffer_->loadingClips.size(), 1u) << "the load is still on its way";
  buffer_->set_enabled(false);
  EXPECT_TRUE(buffer_->loadingClips.empty());
  // The cancelling state must not outlast the call that cancels the loads.
  EXPECT_FALSE(buffer_->IsCancellingLoads());
  ASSERT_TRUE(engine.StepUntil([&] { return !engine::IsAlive(sound); }, 30)) << "released, not waiting";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Loaded audio clip is null"));
}
