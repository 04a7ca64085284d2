// The game camera's volume ramp: a sound's volume goes from start to end over the duration on
// unscaled time, at once without a duration, and the ramp's clock is back at 0 when it ends.
#include <gtest/gtest.h>

#include "audio/SoundObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlCamera.h"
#include "match/CameraController.h"
#include "support/TestWorld.h"

namespace {

class CameraVolumeRampTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1136, 640);
    engine::GameObject* go = engine::GameObject::Create("GameCamera");
    go->AddComponent<engine::Camera>();
    go->AddComponent<engine::vorlCamera>()->pixelsPerMeter = 1;
    camera = go->AddComponent<CameraController>();
    sound = engine::GameObject::Create("Theme")->AddComponent<SoundObject>();
  }
  CameraController* camera = nullptr;
  SoundObject* sound = nullptr;
};

TEST_F(CameraVolumeRampTest, RampsOnUnscaledTimeAndEndsAtTheEndVolume) {
  sound->set_Volume(0.2f);
  // With a scale of 0, scaled time stands still, so a ramp that counted scaled time would stay at
  // 0.2 for the whole test.
  engine::Time::set_timeScale(0);  // paused: the ramp goes on
  camera->StartRoutine(camera->ChangeVolume(sound, 0.2f, 1.0f, 1.0f));
  // 25 frames of 0.02 s make 0.5 s of the 1 s ramp, which gives 0.6. A frame is worth 0.016 of
  // volume, so the tolerance of 0.05 allows the ramp to be about three frames early or late.
  engine.StepFrames(25, 0.02f);
  EXPECT_NEAR(sound->Volume(), 0.2f + 0.8f * 0.5f, 0.05f) << "half-way after half the time";
  EXPECT_GT(camera->ChangingVolumeTime(), 0);
  // Brings the total to 1.1 s, past the duration, so the end volume has to be exact and not merely
  // close.
  engine.StepFrames(30, 0.02f);
  EXPECT_FLOAT_EQ(sound->Volume(), 1.0f);
  EXPECT_EQ(camera->ChangingVolumeTime(), 0) << "ready for the next ramp";
  engine::Time::set_timeScale(1);
}

TEST_F(CameraVolumeRampTest, WithoutADurationTheEndVolumeIsSetAtOnce) {
  for (const float duration : {0.0f, -1.0f}) {
    sound->set_Volume(0.9f);
    camera->StartRoutine(camera->ChangeVolume(sound, 0.9f, 0.3f, duration));
    // Checked before a frame has run: the volume has to be set inside StartRoutine itself.
    EXPECT_FLOAT_EQ(sound->Volume(), 0.3f) << duration;
    engine.StepFrames(2, 0.02f);
    EXPECT_EQ(camera->ChangingVolumeTime(), 0);
  }
}

TEST_F(CameraVolumeRampTest, ASoundThatEndsUnderTheRampStopsIt) {
  camera->StartRoutine(camera->ChangeVolume(sound, 0, 1, 1));
  engine.StepFrames(5, 0.02f);
  // The ramp is 0.1 s into its 1 s here. The 60 frames after it, 1.2 s, would outlast the ramp
  // even if it had gone on without its sound.
  engine::Object::Destroy(sound->gameObject());
  engine.StepFrames(60, 0.02f);
  EXPECT_EQ(camera->ChangingVolumeTime(), 0);
}

}  // namespace
