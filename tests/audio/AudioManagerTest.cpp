/*
 * Drives the audio facade on top of the real SoundsManager and checks that its stored switches,
 * temporary mutes and key calls come out as category volumes, preferences and live sounds. Each
 * test loads a small configuration, creates the facade, lets two frames pass and then acts mostly
 * through static calls. Results are read back from SoundsManager, PlayerPrefs or the list of live
 * instances. The configuration and any preference the facade should find have to be in place
 * before it is created.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioManager.h"
#include "audio/AudioWithEffect.h"
#include "audio/StreamingAudioBuffer.h"
#include "engine/prefs/PreferencesStore.h"
#include "foundation/device/NativeEventsWrapper.h"

using audio_test::AudioTest;

namespace {

// The three volumes differ, so a restored 0.8, 0.9 or 0.7 also shows which category it belongs to.
// The items theme and drag loop, so in these tests they end only when something stops them.
const char* kFacadeConfig = R"({
  "AudioCategories": [
    {"Name": "Music", "volume": 0.8, "AudioItems": [{"Name": "theme", "Loop": 1, "subItems": [{}]}]},
    {"Name": "UI", "volume": 0.9, "AudioItems": [
      {"Name": "button", "subItems": [{}]}, {"Name": "no_money", "subItems": [{}]}]},
    {"Name": "InGame", "volume": 0.7, "AudioItems": [{"Name": "drag", "Loop": 1, "subItems": [{}]}]}
  ]
})";

class AudioManagerTest : public AudioTest {
 protected:
  // Configures first and asks for the facade second, then steps two frames so that start-up is
  // over before a test looks. Subscriptions meant to see the start-up events must be made before
  // this call.
  AudioManager* StartFacade() {
    Configure(kFacadeConfig);
    AudioManager* facade = AudioManager::Instance();
    Step(2);
    return facade;
  }
  // An unknown category also reads as 0, so a misspelt name would pass an expectation of silence.
  static float Volume(const char* category) { return SoundsManager::GetCategoryVolume(category); }
};

TEST_F(AudioManagerTest, FirstLaunchTurnsBothSwitchesOnAndStoresThem) {
  int music = 0, sounds = 0;
  // On adds 1 and off adds 100, so a total of 1 means a single event that said on; off followed by
  // on would give 101.
  engine::Subscription a = AudioManager::OnMusicChanged.Add([&](bool on) { music += on ? 1 : 100; });
  engine::Subscription b = AudioManager::OnSoundChanged.Add([&](bool on) { sounds += on ? 1 : 100; });
  AudioManager* facade = StartFacade();
  EXPECT_TRUE(facade->IsMusicEnabled());
  EXPECT_TRUE(facade->IsSoundsEnabled());
  EXPECT_EQ(music, 1);
  EXPECT_EQ(sounds, 1);
  // The fallback of -1 differs from both switch values, so reading 1 proves that the key was
  // written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", -1), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Sounds", -1), 1);
  EXPECT_FLOAT_EQ(Volume("Music"), 0.8f);
  EXPECT_FLOAT_EQ(Volume("UI"), 0.9f);
  EXPECT_FLOAT_EQ(facade->MusicVolume(), 0.8f);
}

TEST_F(AudioManagerTest, OnlyOneMeansOn) {
  // Anything but 1 reads as off: the stored 2 is treated as off and written back as 0.
  engine::PlayerPrefs::SetInt("Music", 2);
  AudioManager* facade = StartFacade();
  EXPECT_FALSE(facade->IsMusicEnabled());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", -1), 0);
  EXPECT_FLOAT_EQ(Volume("Music"), 0.0f);
}

TEST_F(AudioManagerTest, SwitchesPersistAcrossRunsAndSilenceTheirCategories) {
  StartFacade();
  engine::Ref<SoundObject> drag = SoundsManager::Play("drag");
  engine::Ref<SoundObject> theme = SoundsManager::PlayMusic("theme");
  Step(2);
  ASSERT_TRUE(drag && theme);

  AudioManager::DisableSounds();
  Step();
  EXPECT_FLOAT_EQ(Volume("UI"), 0.0f);
  EXPECT_FLOAT_EQ(Volume("InGame"), 0.0f);
  EXPECT_FLOAT_EQ(Volume("Music"), 0.8f);
  // A playing sound goes silent but runs on; a new request starts nothing.
  EXPECT_TRUE(engine::IsAlive(drag));
  EXPECT_FLOAT_EQ(drag->TotalVolume(), 0.0f);
  EXPECT_GT(theme->TotalVolume(), 0.0f);
  EXPECT_EQ(AudioManager::PlayAudioWithKey("button"), nullptr);

  AudioManager::DisableMusic();
  Step();
  EXPECT_FLOAT_EQ(theme->TotalVolume(), 0.0f);
  // Written out before the restart, because the second run reads its switches from the reloaded
  // store.
  ASSERT_TRUE(engine::PlayerPrefs::Save());

  // Next run.
  Restart();
  ASSERT_TRUE(world.ReloadStore());
  AudioManager* facade = StartFacade();
  EXPECT_FALSE(facade->IsMusicEnabled());
  EXPECT_FALSE(facade->IsSoundsEnabled());
  EXPECT_FLOAT_EQ(Volume("InGame"), 0.0f);
  // This run began with sounds off, yet switching them on brings back 0.7 and 0.9. The silenced 0
  // must never be taken for the volume to return to.
  AudioManager::EnableSounds();
  EXPECT_FLOAT_EQ(Volume("InGame"), 0.7f);
  EXPECT_FLOAT_EQ(Volume("UI"), 0.9f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Sounds", -1), 1);
}

TEST_F(AudioManagerTest, TemporaryMutesNeverUndoASwitch) {
  StartFacade();
  // Sounds off, then an ad: only music is silenced and restored.
  AudioManager::DisableSounds();
  AudioManager::MuteSounds();
  EXPECT_FLOAT_EQ(Volume("Music"), 0.0f);
  EXPECT_FLOAT_EQ(Volume("InGame"), 0.0f);
  AudioManager::UnMuteSounds();
  EXPECT_FLOAT_EQ(Volume("Music"), 0.8f);
  EXPECT_FLOAT_EQ(Volume("InGame"), 0.0f);

  AudioManager::EnableSounds();
  // The in-game mute silences Music as well as InGame but leaves UI alone. It holds only InGame:
  // the UnMuteSounds below brings Music back to 0.8 while InGame stays at 0.
  AudioManager::MuteInGameSonds();
  EXPECT_FLOAT_EQ(Volume("InGame"), 0.0f);
  EXPECT_FLOAT_EQ(Volume("UI"), 0.9f);
  EXPECT_FLOAT_EQ(Volume("Music"), 0.0f);
  AudioManager::MuteSounds();
  AudioManager::UnMuteSounds();
  EXPECT_FLOAT_EQ(Volume("InGame"), 0.0f);  // still held by the in-game mute
  EXPECT_FLOAT_EQ(Volume("UI"), 0.9f);
  EXPECT_FLOAT_EQ(Volume("Music"), 0.8f);
  AudioManager::UnMuteInGameSonds();
  EXPECT_FLOAT_EQ(Volume("InGame"), 0.7f);
  AudioManager::MuteUISonds();
  EXPECT_FLOAT_EQ(Volume("UI"), 0.0f);
  EXPECT_FLOAT_EQ(Volume("InGame"), 0.7f);
  AudioManager::UnMuteUISonds();
  EXPECT_FLOAT_EQ(Volume("UI"), 0.9f);
}

TEST_F(AudioManagerTest, KeyOperations) {
  AudioManager* facade = StartFacade();
  EXPECT_EQ(AudioManager::PlayAudioWithKey(""), nullptr);
  AudioManager::PlayLoopAudioWithKey("drag");
  // Four frames are about 67 ms, past the 50 ms replay guard, so the single instance counted below
  // is owed to the already-playing check and not to the guard.
  Step(4);
  AudioManager::PlaySingleAudioWithKey("drag");  // already playing: nothing new
  Step();
  EXPECT_EQ(Live("drag").size(), 1u);
  AudioManager::StopAudioWithKey("drag", 0);
  Step();
  EXPECT_TRUE(Live("drag").empty());

  // The type's name does not give the key: OkButton leaves the button item silent, Button plays
  // it, and NodeReward plays no_money.
  facade->OnStaticClick(UISoundType::OkButton);
  EXPECT_TRUE(Live("button").empty());
  facade->OnStaticClick(UISoundType::Button);
  EXPECT_EQ(Live("button").size(), 1u);
  facade->OnStaticClick(UISoundType::NodeReward);
  EXPECT_EQ(Live("no_money").size(), 1u);
}

TEST_F(AudioManagerTest, EffectPlaysItsKeyAndMayStopIt) {
  StartFacade();
  engine::GameObject* effect = engine::GameObject::Create("fx");
  // Kept inactive while the fields are filled in, so the component first becomes active with its
  // key, volume and stop flag set.
  effect->SetActive(false);
  auto* withEffect = effect->AddComponent<AudioWithEffect>();
  withEffect->soundName = "drag";
  withEffect->volume = 0.25f;
  withEffect->isStopOnEffectDestroy = true;
  effect->SetActive(true);
  Step(2);
  auto live = Live("drag");
  ASSERT_EQ(live.size(), 1u);
  EXPECT_FLOAT_EQ(live[0]->Volume(), 0.25f);
  // The sound loops, so its end after this can only come from the stop-on-destroy flag.
  engine::Object::Destroy(effect);
  Step(2);
  EXPECT_TRUE(Live("drag").empty());
}

TEST_F(AudioManagerTest, FacadeGoingInactiveStopsEverySound) {
  AudioManager* facade = StartFacade();
  SoundsManager::Play("drag");
  Step(2);
  facade->gameObject()->SetActive(false);
  Step();
  EXPECT_TRUE(Live("drag").empty());
}

TEST_F(AudioManagerTest, MemoryWarningRunsAFreeingPass) {
  StartFacade();
  auto* buffer = SoundsManager::Instance()->StreamingAudioBuffer();
  // The cache entry is written by hand and the running total set to 1 beside it. A pass that
  // dropped the clip but forgot the total would fail the second check.
  buffer->cachedClips["a"] = {audio_test::MakeClip("a", 0.1f), 1.0f, 0};
  buffer->currentBufferSize = 1.0f;
  // The pass runs inside Invoke; no frame is stepped before the checks.
  NativeEventsWrapper::OnApplicationDidReceiveMemoryWarning.Invoke();
  EXPECT_TRUE(buffer->cachedClips.empty());
  EXPECT_FLOAT_EQ(buffer->currentBufferSize, 0.0f);
}

}  // namespace
