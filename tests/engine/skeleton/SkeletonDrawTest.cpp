#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

const char* kSample = THROWDOWN_CONTENT_DIR "/resources/engine-test/sample-skeleton.json";

class SampleDraw : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    view = testing_support::MakePixelView(engine, 200, 200);  // one world unit per pixel
    ASSERT_TRUE(view.render->backend().ok());
    auto* go = GameObject::Create("sample");
    go->transform()->set_position({100, 20, 0});
    sample = go->AddComponent<SkeletonAnimation>();
    sample->set_skeletonDataAsset(SkeletonData::LoadFile(kSample));
  }
  Color32 Pixel(int x, int y) { return view.Pixel(x, y); }
  testing_support::PixelView view;
  SkeletonAnimation* sample = nullptr;
};

TEST_F(SampleDraw, RegionsAreDrawnInSlotOrder) {
  ASSERT_TRUE(sample->valid());
  ASSERT_TRUE(sample->atlasTexture());
  engine.Step(1.0f / 60);
  // Head centre: hip 60 up, torso 80 up, half the head.
  const Color32 head = Pixel(100, 180);
  EXPECT_GT(head.r, 200);
  EXPECT_GT(head.g, 170);
  EXPECT_LT(head.b, 190);
  EXPECT_GT(head.b, 130);
  // The hand slot comes after the forearm: yellow over red where they overlap.
  const Color32 hand = Pixel(176, 128);
  EXPECT_GT(hand.r, 200);
  EXPECT_GT(hand.g, 180);
  EXPECT_LT(hand.b, 120);
  // The upper arm comes after the body: red over blue.
  const Color32 arm = Pixel(105, 147);
  EXPECT_GT(arm.r, 150);
  EXPECT_LT(arm.b, 110);
  // Nothing drawn away from the figure.
  EXPECT_EQ(Pixel(20, 180).r, 0);
}

TEST_F(SampleDraw, SampleAnimatesAndReportsItsEvent) {
  ASSERT_TRUE(sample->valid());
  const Vector2 handAtRest = sample->skeleton()->FindBone("hand")->worldPosition();
  int peaks = 0;
  Subscription s = sample->state()->Event.Add([&](AnimationState&, int, const SkeletonEvent& e) {
    if (e.data == sample->skeletonDataAsset()->FindEvent("Wave_Peak")) ++peaks;
  });
  sample->state()->SetAnimation(0, "wave", true);
  sample->state()->SetAnimation(1, "idle", true);
  engine.StepFrames(36, 1.0f / 60);  // 0.6 s: the top of the wave
  const Vector2 handUp = sample->skeleton()->FindBone("hand")->worldPosition();
  EXPECT_GT(handUp.y, handAtRest.y + 40);
  EXPECT_EQ(peaks, 1);
  engine.StepFrames(80, 1.0f / 60);  // past 1.8 s, the second top
  EXPECT_EQ(peaks, 2);
  EXPECT_EQ(sample->skeleton()->FindSlot("head")->attachment()->name(), "head");
}

}  // namespace
