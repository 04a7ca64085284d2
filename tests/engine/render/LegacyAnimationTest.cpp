/*
 * Plays a one-second clip in frames of 0.1 s and reads back the position, rotation, scale and
 * colour that its curves drive. Some of the curves move and turn the root, the others fade and
 * stretch its child. Because x runs linearly from 0 to 10 in that second, x / 10 tells which clip
 * time was sampled, and most of the tests rest on that.
 */
#include "engine/render/LegacyAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

class AnimationFixture : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    root = GameObject::Create("FX");
    child = GameObject::Create("Glow", root->transform());
    sprite = child->AddComponent<SpriteRenderer>();
    anim = root->AddComponent<LegacyAnimation>();
    // Switched off before the first Step, or the clip would already be running when a test calls
    // Play and the expected times would be off.
    anim->playAutomatically = false;
    clip = AnimationClip::Create("move");
    clip->SetCurve("", AnimationProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 10));
    clip->SetCurve("", AnimationProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90));
    clip->SetCurve("Glow", AnimationProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("Glow", AnimationProperty::ScaleY, AnimationCurve::Linear(0, 1, 1, 3));
    anim->set_clip(clip);
    engine.Step(0.1f);  // Start
  }
  float X() const { return root->transform()->localPosition().x; }
  GameObject *root = nullptr, *child = nullptr;
  SpriteRenderer* sprite = nullptr;
  LegacyAnimation* anim = nullptr;
  std::shared_ptr<AnimationClip> clip;
};

TEST_F(AnimationFixture, PlaySamplesEveryTrackOverTime) {
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  ASSERT_TRUE(anim->Play("move"));
  // At 0.4 s the linear curves give x 4, a rotation of 0.4 * 90 = 36, an alpha of 1 - 0.4 = 0.6
  // and a y scale of 1 + 0.4 * 2 = 1.8.
  engine.StepFrames(4, 0.1f);
  EXPECT_NEAR(X(), 4, 1e-4);
  EXPECT_NEAR(root->transform()->localEulerAngles().z, 36, 1e-3);
  EXPECT_NEAR(sprite->color().a, 0.6f, 1e-4);
  EXPECT_NEAR(child->transform()->localScale().y, 1.8f, 1e-4);
  EXPECT_FLOAT_EQ(child->transform()->localScale().x, 1.0f) << "unanimated parts stay";
  EXPECT_TRUE(anim->IsPlaying("move"));
}

TEST_F(AnimationFixture, SpeedAndWrapModesDecideTheSampledTime) {
  struct Case {
    AnimationWrapMode wrap;
    float speed;
    int frames;  // of 0.1 s
    float x;
    bool playing;
  };
  // After 1.3 s Loop samples 1.3 - 1 = 0.3 and PingPong is on its way back at 2 - 1.3 = 0.7.
  // ClampForever holds the end pose and still counts as playing, unlike Once. Backwards, Loop
  // wraps -0.3 to 0.7.
  const Case cases[] = {
      {AnimationWrapMode::Once, 1, 5, 5, true},
      {AnimationWrapMode::Once, 2, 3, 6, true},
      {AnimationWrapMode::Once, 0.5f, 4, 2, true},
      {AnimationWrapMode::Once, 1, 12, 10, false},  // ended on the last pose
      {AnimationWrapMode::Loop, 1, 13, 3, true},
      {AnimationWrapMode::PingPong, 1, 13, 7, true},
      {AnimationWrapMode::ClampForever, 1, 13, 10, true},
      {AnimationWrapMode::Loop, -1, 3, 7, true},
  };
  for (const Case& c : cases) {
    // Stop puts the time back to 0, and x is reset as well, so that no case can pass on the pose
    // left by the one before.
    anim->Stop();
    root->transform()->set_localPosition({0, 0, 0});
    LegacyAnimationState* s = anim->GetState("move");
    ASSERT_NE(s, nullptr);
    s->wrapMode = c.wrap;
    s->speed = c.speed;
    anim->Play("move");
    engine.StepFrames(c.frames, 0.1f);
    EXPECT_NEAR(X(), c.x, 1e-3) << static_cast<int>(c.wrap) << " speed " << c.speed;
    EXPECT_EQ(anim->isPlaying(), c.playing) << static_cast<int>(c.wrap) << " speed " << c.speed;
  }
}

TEST_F(AnimationFixture, SampleRewindStopAndOtherClips) {
  LegacyAnimationState* s = anim->GetState("move");
  anim->Play("move");
  s->time = 0.5f;
  anim->Sample();
  EXPECT_NEAR(X(), 5, 1e-4) << "sampled at once, without a frame";
  anim->Rewind();
  EXPECT_FLOAT_EQ(s->time, 0);
  EXPECT_TRUE(anim->isPlaying());

  auto other = AnimationClip::Create("up");
  other->SetCurve("", AnimationProperty::PositionY, AnimationCurve::Linear(0, 0, 2, 20));
  anim->AddClip(other, "up");
  anim->Play("up");
  EXPECT_FALSE(anim->IsPlaying("move")) << "playing one stops the others";
  // This clip rises 20 units in 2 s, so half a second gives y 5. Rewind changed only the time of
  // the first clip, which is why x still holds the 5 that Sample wrote.
  engine.StepFrames(5, 0.1f);
  EXPECT_NEAR(root->transform()->localPosition().y, 5, 1e-4);
  EXPECT_NEAR(X(), 5, 1e-4) << "the stopped clip no longer drives x";
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(anim->GetState("up")->time, 0);

  LogCapture log;
  EXPECT_FALSE(anim->Play("missing"));
  EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(AnimationFixture, PlaysAutomaticallyWhenItStarts) {
  auto* go = GameObject::Create("Auto");
  auto* a = go->AddComponent<LegacyAnimation>();
  a->set_clip(clip);
  // Playback advances from the very frame in which the component starts: three frames already give
  // x 3.
  engine.StepFrames(3, 0.1f);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_NEAR(go->transform()->localPosition().x, 3, 1e-3);
}

}  // namespace
}  // namespace engine
