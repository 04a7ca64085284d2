/*
 * Plays sounds through the Java bridge instead of an engine audio source, and checks the calls
 * that go out and the replies that come back. SoundsManager creates a NativeSoundObject from a
 * template, which sends its requests through ZuSoundManager under an id of its own. The desktop
 * interop records those calls, and the tests feed JSON replies to the callback, which finds the
 * instance by id. The template has to be set before the first Play.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/NativeSoundObject.h"
#include "audio/ZuSoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AndroidInterop.h"

using audio_test::AudioTest;

namespace {

class NativeSoundTest : public AudioTest {
 protected:
  // The item names its clip file, so Configure adds no in-memory clip, and the native path has a
  // file name to work from.
  void SetUp() override {
    AudioTest::SetUp();
    SoundsManager* manager = Configure(R"({"AudioCategories": [{"Name": "InGame", "AudioItems": [
        {"Name": "boom", "Loop": 1, "subItems": [{"clipref": "Assets/StreamingAssets/Sounds/iOS/hit.caf"}]}]}]})");
    // Makes each played instance carry a NativeSoundObject; without it the dynamic_casts in the
    // tests would give null.
    manager->SimpleSoundTemplate = engine::MakeTemplate(
        "NativeSound", [](engine::GameObject& go) { go.AddComponent<NativeSoundObject>(); });
    Step(2);
  }
  // A cast to a reference throws when another interop is current, so a wrong set-up fails loudly
  // instead of looking like an empty call list.
  static engine::DesktopAndroidInterop& Interop() {
    return dynamic_cast<engine::DesktopAndroidInterop&>(engine::AndroidInterop::Current());
  }
  // Returns copies, so a list taken earlier does not grow; ask again after more calls.
  static std::vector<engine::JavaCall> Calls(const std::string& method) {
    std::vector<engine::JavaCall> out;
    for (const auto& c : Interop().calls())
      if (c.method == method) out.push_back(c);
    return out;
  }
};

TEST_F(NativeSoundTest, PlaysThroughTheBridgeWithCountedIdsAndRewrittenPaths) {
  engine::Ref<NativeSoundObject> first = dynamic_cast<NativeSoundObject*>(SoundsManager::Play("boom"));
  // Four frames, about 67 ms, carry the second request past the 50 ms replay guard.
  Step(4);
  engine::Ref<NativeSoundObject> second = dynamic_cast<NativeSoundObject*>(SoundsManager::Play("boom"));
  ASSERT_TRUE(first && second);
  // The id is the clip's file name without its extension plus a play counter. The first play in
  // another test is hit__1 too, so the counter has to begin anew for each test.
  EXPECT_EQ(first->uniqueID, "hit__1");
  EXPECT_EQ(second->uniqueID, "hit__2");

  auto init = Calls(ZuSoundManager::SOUND_MANAGER_INIT_OPTIONS);
  // Two plays but one initialisation.
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].className, "com.brasslune.android.SoundsManager");
  EXPECT_EQ(std::get<std::string>(init[0].arguments.at(0)), R"({"srcAmounts":{"test_player":28}})");
  auto plays = Calls(ZuSoundManager::SOUND_MANAGER_PLAY_SOUND);
  ASSERT_EQ(plays.size(), 2u);
  // Arguments are checked by position. The path has lost its Assets/StreamingAssets prefix, iOS
  // has become Android, and .caf has become .ogg.
  ASSERT_EQ(plays[0].arguments.size(), 12u);
  EXPECT_EQ(std::get<std::string>(plays[0].arguments[1]), "test_player");
  EXPECT_EQ(std::get<std::string>(plays[0].arguments[2]), "Sounds/Android/hit.ogg");

  // A stop reply ends that instance only; an unknown id changes nothing.
  ZuSoundManager::ZuSoundsManagerCallback(R"({"stop":"hit__1"})");
  ZuSoundManager::ZuSoundsManagerCallback(R"({"stop":"hit__99"})");
  Step(2);
  EXPECT_FALSE(engine::IsAlive(first));
  EXPECT_TRUE(engine::IsAlive(second));
  EXPECT_FALSE(Calls(ZuSoundManager::SOUND_MANAGER_STOP_SOUND).empty());

  // The error text must reach the log, while the reply that is not JSON has only to be survived.
  engine::LogCapture log;
  ZuSoundManager::ZuSoundsManagerCallback(R"({"error":"no player"})");
  ZuSoundManager::ZuSoundsManagerCallback("not json");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no player"));
}

TEST_F(NativeSoundTest, OnlyPlayInitialisesAndMovesAreSent) {
  ZuSoundManager::StopSound("x");
  ZuSoundManager::PauseSound("x", true);
  ZuSoundManager::SetListenerPosition(engine::Vector3(1, 2, 3));
  EXPECT_TRUE(Calls(ZuSoundManager::SOUND_MANAGER_INIT_OPTIONS).empty());
  engine::Ref<NativeSoundObject> sound =
      dynamic_cast<NativeSoundObject*>(SoundsManager::Play("boom", engine::Vector3(0, 0, 0)));
  ASSERT_NE(sound, nullptr);
  Step();
  // Counted after a frame in which the sound stood still, so the move from x 0 to 5 must add
  // exactly one update.
  const size_t updates = Calls(ZuSoundManager::SOUND_MANAGER_UPDATE_SOUND).size();
  sound->transform()->set_position(engine::Vector3(5, 0, 0));
  Step();
  EXPECT_EQ(Calls(ZuSoundManager::SOUND_MANAGER_UPDATE_SOUND).size(), updates + 1);
  EXPECT_EQ(Calls(ZuSoundManager::SOUND_MANAGER_INIT_OPTIONS).size(), 1u);
  EXPECT_EQ(NativeSoundObject::NativePath("Sounds/iOS/boom.caf"), "Sounds/Android/boom.ogg");
}

}  // namespace

namespace {

// A replay gets a new id; the id of the earlier play must not keep pointing at the instance once it
// is gone, or a late stop reply for it would write into a freed object.
TEST_F(NativeSoundTest, AReplayedInstanceLeavesNoStaleIdBehind) {
  engine::Ref<NativeSoundObject> sound = dynamic_cast<NativeSoundObject*>(SoundsManager::Play("boom"));
  ASSERT_TRUE(sound);
  Step(2);
  ASSERT_EQ(sound->uniqueID, "hit__1");
  // Replays the same object, so its entry has to move from hit__1 to hit__2 instead of a second
  // one being added.
  sound->Play(0, 0);
  Step(2);
  ASSERT_EQ(sound->uniqueID, "hit__2");
  EXPECT_EQ(NativeSoundObject::playingSounds().count("hit__1"), 0u);
  engine::Object::Destroy(sound->gameObject());
  Step(2);
  ASSERT_FALSE(sound);
  EXPECT_TRUE(NativeSoundObject::playingSounds().empty());
  // The late reply finds no entry; returning without touching the destroyed instance is the whole
  // check.
  ZuSoundManager::ZuSoundsManagerCallback(R"({"stop":"hit__1"})");
}

}  // namespace
