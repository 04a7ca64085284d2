/*
 * Follows single sound instances through their life: delay, fades, overlap chaining, pauses, stops
 * and natural end. Tests step frames of 1/60 s and set the time scale to 0 or 1 to tell the clocks
 * apart: delays and fades follow scaled time, while play time and chaining follow real time.
 * Checks sit a little before and after each expected moment, since a change shows only on a frame.
 * Instances are mostly held by Ref, so a test can ask whether one is still alive.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioManager.h"

using audio_test::AudioTest;
using audio_test::kFrame;

namespace {

// The delays of late add up, 0.25 + 0.25 = 0.5 s. The one second fades of loop make its volume
// read as the seconds elapsed. With chain, the next link starts 0.5 s after the last, although the
// clip runs for 30 s.
const char* kTimingConfig = R"({
  "AudioCategories": [
    {"Name": "InGame", "AudioItems": [
      {"Name": "late", "Delay": 0.25, "subItems": [{"Delay": 0.25}]},
      {"Name": "loop", "Loop": "LoopSubitem", "subItems": [{"FadeIn": 1.0, "FadeOut": 1.0}]},
      {"Name": "plain", "Loop": "LoopSubitem", "subItems": [{}]},
      {"Name": "chain", "Loop": "LoopSubitem", "OverlapTime": 0.5, "subItems": [{"FadeIn": 0.2, "FadeOut": 0.2}]},
      {"Name": "short", "subItems": [{}]}
    ]}
  ]
})";

TEST_F(AudioTest, StartDelayRunsOnScaledTime) {
  Configure(kTimingConfig);
  Step(2);
  engine::Time::set_timeScale(0);
  engine::Ref<SoundObject> sound = SoundsManager::Play("late");
  ASSERT_NE(sound, nullptr);
  StepSeconds(2);
  EXPECT_TRUE(sound->IsWaitingToStart());
  EXPECT_FALSE(SoundsManager::IsPlaying("late"));
  engine::Time::set_timeScale(1);
  // Checks at 0.4 s and 0.55 s of scaled time lie on both sides of the 0.5 s delay. Were only one
  // of the two 0.25 s delays used, the sound would have started by the first check.
  StepSeconds(0.4f);
  EXPECT_TRUE(sound->IsWaitingToStart());
  StepSeconds(0.15f);
  EXPECT_FALSE(sound->IsWaitingToStart());
  EXPECT_TRUE(SoundsManager::IsPlaying("late"));
}

TEST_F(AudioTest, FadesRunOnScaledTimeAndHoldWhileTheTimeScaleIsZero) {
  Configure(kTimingConfig);
  Step(2);
  engine::Ref<SoundObject> sound = SoundsManager::Play("loop");
  StepSeconds(0.5f);
  EXPECT_NEAR(sound->TotalVolume(), 0.5f, 0.05f);
  engine::Time::set_timeScale(0);
  StepSeconds(1);
  EXPECT_NEAR(sound->TotalVolume(), 0.5f, 0.05f);
  engine::Time::set_timeScale(1);
  // Fade time adds up to 0.5 + 0.6 = 1.1 s, past the 1 s fade; the second at time scale 0 adds
  // nothing.
  StepSeconds(0.6f);
  EXPECT_NEAR(sound->TotalVolume(), 1.0f, 1e-5f);

  // A stop with a fade does not complete while time stands still; play time counts on.
  sound->Stop(1.0f);
  StepSeconds(0.5f);
  const float halfway = sound->TotalVolume();
  EXPECT_NEAR(halfway, 0.5f, 0.05f);
  engine::Time::set_timeScale(0);
  const float played = sound->PlayingTime();
  StepSeconds(2);
  EXPECT_TRUE(engine::IsAlive(sound));
  EXPECT_FLOAT_EQ(sound->TotalVolume(), halfway);
  EXPECT_NEAR(sound->PlayingTime(), played + 2, 0.05f);
  EXPECT_TRUE(SoundsManager::IsPlaying("loop"));
  engine::Time::set_timeScale(1);
  // Again 1.1 s of scaled fade time, so the stop completes and the instance is destroyed.
  StepSeconds(0.6f);
  EXPECT_TRUE(SoundObject::LiveInstances().empty());
}

TEST_F(AudioTest, OverlapChainingRunsOnRealTime) {
  Configure(kTimingConfig);
  Step(2);
  engine::Time::set_timeScale(0);
  engine::Ref<SoundObject> first = SoundsManager::Play("chain");
  StepSeconds(0.45f);
  EXPECT_EQ(Live("chain").size(), 1u);
  // Reaches 0.55 s of real time, so the second link starts although the time scale is 0.
  StepSeconds(0.1f);
  auto live = Live("chain");
  ASSERT_EQ(live.size(), 2u);
  EXPECT_TRUE(first->isStopped);  // fading out, held by the time scale
  EXPECT_EQ(CountNotStopped("chain"), 1);
  engine::Time::set_timeScale(1);
  // The first link's 0.2 s fade can now run out. The second link is about 0.45 s old, just short
  // of starting a third, so one instance is left.
  StepSeconds(0.4f);
  EXPECT_FALSE(engine::IsAlive(first));
  EXPECT_EQ(Live("chain").size(), 1u);
  // The chain goes on: another link after the next 0.5 s.
  StepSeconds(0.2f);
  EXPECT_EQ(Live("chain").size(), 2u);
}

TEST_F(AudioTest, StopOnAPausedInstanceEndsAtOnceAndASecondStopIsIgnored) {
  Configure(kTimingConfig);
  Step(2);
  engine::Ref<SoundObject> sound = SoundsManager::Play("plain");
  Step(2);
  sound->Pause(true, "A", 0);
  Step(3);
  ASSERT_TRUE(sound->IsPaused());
  // The one second fade is ignored, because the instance is paused.
  sound->Stop(1.0f);
  EXPECT_FALSE(sound->IsPlaying());
  // Arrives before the frame that removes the object, so it meets an instance already stopped.
  sound->Stop(0);
  Step();
  EXPECT_FALSE(engine::IsAlive(sound));
}

TEST_F(AudioTest, PauseSourcesMustAllBeRemoved) {
  Configure(kTimingConfig);
  Step(2);
  engine::Ref<SoundObject> sound = SoundsManager::Play("plain");
  Step(2);
  sound->Pause(true, "A", 0);
  sound->Pause(true, "B", 0);
  Step(3);
  EXPECT_TRUE(sound->IsPaused());
  sound->Pause(false, "A", 0);
  Step(3);
  EXPECT_TRUE(sound->IsPaused());
  // C never paused the sound, so removing it must not release the pause that B still holds.
  sound->Pause(false, "C", 0);
  Step(3);
  EXPECT_TRUE(sound->IsPaused());
  sound->Pause(false, "B", 0);
  Step(3);
  EXPECT_FALSE(sound->IsPaused());
  EXPECT_TRUE(SoundsManager::IsPlaying("plain"));
}

TEST_F(AudioTest, APauseDuringTheStartDelayKeepsThePendingStart) {
  Configure(kTimingConfig);
  Step(2);
  engine::Ref<SoundObject> sound = SoundsManager::Play("late");  // 0.5 s delay
  // Uses up 0.2 s of the delay, and the paused second counts for nothing. After the pause 0.2 +
  // 0.25 = 0.45 s still waits, and 0.55 s has started.
  StepSeconds(0.2f);
  sound->Pause(true, "A", 0);
  StepSeconds(1);
  EXPECT_TRUE(engine::IsAlive(sound));
  EXPECT_TRUE(sound->IsWaitingToStart());
  sound->Pause(false, "A", 0);
  StepSeconds(0.25f);
  EXPECT_TRUE(sound->IsWaitingToStart());
  StepSeconds(0.1f);
  EXPECT_TRUE(SoundsManager::IsPlaying("late"));
}

TEST_F(AudioTest, StopByKeyReachesAnInstanceWaitingOutItsDelay) {
  Configure(kTimingConfig);
  Step(2);
  engine::Ref<SoundObject> sound = SoundsManager::Play("late");
  Step(3);
  // With nothing audible to fade, the 0.5 s fade does not put off the end; the extra second below
  // shows that no start was left pending.
  AudioManager::StopAudioWithKey("late", 0.5f);
  Step();
  EXPECT_FALSE(engine::IsAlive(sound));
  StepSeconds(1);
  EXPECT_TRUE(Live("late").empty());
}

TEST_F(AudioTest, AnInstanceEndsWithItsClipOrItsPlayingDuration) {
  Configure(kTimingConfig, 0.3f);
  Step(2);
  engine::Ref<SoundObject> sound = SoundsManager::Play("short");
  StepSeconds(0.25f);
  EXPECT_TRUE(engine::IsAlive(sound));
  StepSeconds(0.1f);
  EXPECT_FALSE(engine::IsAlive(sound));

  engine::Ref<SoundObject> looped = SoundsManager::Play("plain");
  // This item loops, so the end of its 0.3 s clip does not finish it; only the 0.5 s duration
  // does.
  looped->set_PlayingDuration(0.5f);
  StepSeconds(0.45f);
  EXPECT_TRUE(engine::IsAlive(looped));
  StepSeconds(0.1f);
  EXPECT_FALSE(engine::IsAlive(looped));
}

TEST_F(AudioTest, SettingAParameterToItsValueDoesNotReachTheBackEnd) {
  Configure(kTimingConfig);
  Step(2);
  auto* sound = dynamic_cast<SingleSoundObject*>(SoundsManager::Play("plain"));
  Step();
  sound->Source()->set_volume(0.3f);  // marks what the back end last got
  sound->set_Volume(sound->Volume());
  EXPECT_FLOAT_EQ(sound->Source()->volume(), 0.3f);
  // A real change reaches the source at once, without a frame in between, and marks the object
  // dirty.
  sound->set_Volume(0.5f);
  EXPECT_FLOAT_EQ(sound->Source()->volume(), sound->TotalVolume());
  EXPECT_TRUE(sound->IsDirty());
}

}  // namespace
