#include "match/CameraController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/tween/TweenColor.h"
#include "support/TestWorld.h"

namespace {

constexpr float kStep = 0.02f;

// Drives the camera once per physics step, as the game manager does after the match.
class CameraDriver : public engine::Behaviour {
 public:
  engine::Ref<CameraController> camera;
  void FixedUpdate() override {
    if (camera) camera->CustomUpdate(engine::Time::deltaTime());
  }
};

class CameraControllerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1136, 640);
    engine::GameObject* go = engine::GameObject::Create("GameCamera");
    go->AddComponent<engine::Camera>();
    go->AddComponent<engine::vorlCamera>()->pixelsPerMeter = 1;
    camera = go->AddComponent<CameraController>();
    camera->blurTemplate = engine::MakeTemplate("Blur", [](engine::GameObject& root) {
      root.AddComponent<engine::vorlSprite>();
      root.AddComponent<TweenColor>();
    });
    LevelCameraSettings s;
    s.minX = -600;
    s.maxX = 600;
    s.minY = 0;
    s.maxY = 400;
    s.minScale = 1;
    s.maxScale = 2;
    camera->set_LevelSettings(s);
    engine::GameObject::Create("Driver")->AddComponent<CameraDriver>()->camera = camera;
    target = engine::GameObject::Create("Target")->transform();
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kStep);
  }

  CameraController* camera = nullptr;
  engine::Transform* target = nullptr;
};

TEST_F(CameraControllerTest, PositionsAreClampedOnBothAxesAndStandAtMinus500) {
  EXPECT_EQ(camera->transform()->position(), engine::Vector3(0, 0, -500));
  struct Case {
    engine::Vector2 asked, expected;
  };
  const Case cases[] = {
      {{-900, 500}, {-600, 400}}, {{700, -20}, {600, 0}}, {{120, 30}, {120, 30}}, {{-600, 400}, {-600, 400}}};
  for (const Case& c : cases) {
    camera->set_Position(c.asked);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(c.expected.x, c.expected.y, -500));
  }
  EXPECT_EQ(camera->ConstrainedPosition(5000, 5000), engine::Vector3(600, 400, -500));
}

TEST_F(CameraControllerTest, FollowCoversTheGrowingBlendOfTheRemainingDistance) {
  target->set_position({300, 100, 0});
  camera->SetTarget(target, {0, 0}, {0, 50}, 0.1f);
  // The same rule by hand: each step the blend grows by dt / duration, up to 1.
  engine::Vector2 start{0, 0}, velocity{0, 0}, pos{0, 0};
  float blend = 0;
  for (int i = 0; i < 8; ++i) {
    Steps(1);
    const engine::Vector2 d = engine::Vector2{300, 150} - pos;
    blend = std::min(blend + kStep / 0.1f, 1.0f);
    pos = start + velocity + d * blend;
    pos = {std::clamp(pos.x, -600.0f, 600.0f), std::clamp(pos.y, 0.0f, 400.0f)};
    velocity = pos - start;
    EXPECT_NEAR(camera->Position().x, pos.x, 1e-3f) << "step " << i;
    EXPECT_NEAR(camera->Position().y, pos.y, 1e-3f) << "step " << i;
  }
  EXPECT_FLOAT_EQ(camera->BlendTime(), 1.0f);
  EXPECT_NEAR(camera->Position().x, 300, 1e-3f);  // at full blend the camera sits on the target
  EXPECT_NEAR(camera->Position().y, 150, 1e-3f);

  // The same target again changes nothing, not even the offset or the blend.
  camera->SetTarget(target, {50, 50}, {0, -100}, 5);
  EXPECT_FLOAT_EQ(camera->BlendTime(), 1.0f);
  Steps(2);
  EXPECT_NEAR(camera->Position().y, 150, 1e-3f);
}

TEST_F(CameraControllerTest, FollowStopsAtTheBounds) {
  target->set_position({2000, -300, 0});
  camera->SetTarget(target, {0, 0}, {0, 0}, 0.02f);
  Steps(3);
  EXPECT_EQ(camera->transform()->position(), engine::Vector3(600, 0, -500));
}

TEST_F(CameraControllerTest, SpeedZoomAimsAtTheQuirkyFractionOfTheRange) {
  struct Case {
    float speed, scale;
  };
  // Divided by the top speed, not the speed range: 3000 only reaches 60 % of the range.
  const Case cases[] = {{500, 1.0f}, {800, 1.0f}, {1400, 1.3f}, {2000, 1.6f}, {3000, 1.6f}};
  for (const Case& c : cases) {
    camera->UpdateScaleWithWeaponSpeed(c.speed);
    EXPECT_NEAR(camera->TargetScale(), c.scale, 1e-5f) << c.speed;
    EXPECT_TRUE(camera->IsScaleAnimated());
  }
  // The scale eases towards the aim by dt / blendDuration each step and keeps animating.
  camera->SetScaleImmediately(1);
  camera->UpdateScaleWithWeaponSpeed(3000);
  Steps(1);
  EXPECT_NEAR(camera->Scale(), 1 + 0.6f * kStep, 1e-5f);
  Steps(1);
  EXPECT_NEAR(camera->Scale(), 1.012f + (1.6f - 1.012f) * kStep, 1e-5f);
  EXPECT_TRUE(camera->IsScaleAnimated());
  camera->SetScaleImmediately(1.2f);
  EXPECT_FALSE(camera->IsScaleAnimated());
  EXPECT_FLOAT_EQ(camera->TargetScale(), 1.2f);
}

TEST_F(CameraControllerTest, TimedZoomRunsItsDurationAndASpeedZoomWaitsForIt) {
  camera->SetScaleImmediately(1);
  camera->SetScaleWithDuration(2, 0.1f);
  Steps(2);
  EXPECT_NEAR(camera->Scale(), 1.4f, 1e-4f);
  camera->UpdateScaleWithWeaponSpeed(1400);  // aims at 1.3, but the timed zoom goes on
  Steps(2);
  EXPECT_NEAR(camera->Scale(), 1.8f, 1e-4f);
  Steps(2);  // the fifth step reaches the aim; the end is seen on it or, with rounding, the next
  // The timed zoom ends on its own aim, replaced by the speed zoom's aim set meanwhile.
  EXPECT_FALSE(camera->IsScaleAnimated());
  EXPECT_NEAR(camera->Scale(), 1.3f, 1e-4f);
}

TEST_F(CameraControllerTest, TheViewFollowsScaleAndOrientation) {
  camera->SetScaleImmediately(2);
  engine::vorlCamera* tk = camera->CachedCamera();
  EXPECT_FLOAT_EQ(tk->ZoomFactor(), 0.5f);
  EXPECT_FLOAT_EQ(camera->TargetResolutionX(), 1136);
  EXPECT_FLOAT_EQ(camera->TargetResolutionY(), 640);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), camera->DefaultOrtho());
  // At scale 2 a 640-pixel-high landscape screen shows 1280 world units of height.
  EXPECT_NEAR(tk->ScreenCamera()->orthographicSize, 640, 1e-3f);

  engine::Screen::SetSize(750, 1334);
  camera->OnDeviceOrientationChanged(true);
  EXPECT_FLOAT_EQ(camera->TargetResolutionX(), 750);
  EXPECT_FLOAT_EQ(camera->TargetResolutionY(), 1334);
  EXPECT_FLOAT_EQ(tk->ZoomFactor(), 1334.0f / 750.0f / 2.0f);
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), camera->DefaultOrtho() * 1136.0f / 1334.0f);
}

TEST_F(CameraControllerTest, ShakeRestoresOverHalfASecondOnlyWhenAsked) {
  camera->set_Position({100, 100});
  camera->SeedShake(7);
  camera->ApplyShakeWithDuration(0.1f, 20, true);
  EXPECT_TRUE(camera->IsShaking());
  Steps(1);
  EXPECT_NE(camera->Position(), engine::Vector2(100, 100));
  Steps(5);
  EXPECT_FALSE(camera->IsShaking());
  Steps(10);  // the half-second return has not finished yet
  EXPECT_NE(camera->Position(), engine::Vector2(100, 100));
  Steps(20);
  EXPECT_NEAR(camera->Position().x, 100, 1e-3f);
  EXPECT_NEAR(camera->Position().y, 100, 1e-3f);

  camera->ApplyShakeWithDuration(0.1f, 20, false);
  Steps(8);
  const engine::Vector2 left = camera->Position();
  EXPECT_NE(left, engine::Vector2(100, 100));
  Steps(30);
  EXPECT_EQ(camera->Position(), left);
}

TEST_F(CameraControllerTest, AMoveStopsFollowingAndRunsItsActionOnceOnArrival) {
  target->set_position({300, 0, 0});
  camera->SetTarget(target, {0, 0}, {0, 0}, 1);
  int arrived = 0;
  camera->TweenMoveToPosition({-900, 200}, 0.2f, [&] { ++arrived; });
  Steps(5);
  EXPECT_EQ(arrived, 0);
  Steps(10);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(camera->transform()->position(), engine::Vector3(-600, 200, -500));  // the end is clamped
  Steps(10);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(camera->transform()->position(), engine::Vector3(-600, 200, -500));  // no longer following
}

TEST_F(CameraControllerTest, BlurFadesInProportionToTheRemainingAlpha) {
  engine::vorlBaseSprite* sprite = camera->CachedBlurSprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(camera->Blur()->transform()->parent(), camera->transform());
  EXPECT_EQ(sprite->scale(), engine::Vector3(2 * 1306, 2 * 736, 0));  // maxScale x the GUI size
  sprite->set_color({0, 0, 0, 0.25f});                                // half the overlay's full opacity
  camera->StartBlur();
  TweenColor* tween = camera->CachedBlurTweener();
  EXPECT_FLOAT_EQ(tween->duration, 0.5f);
  Steps(40);
  EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f);
  camera->RemoveBlur();
  EXPECT_FLOAT_EQ(tween->duration, 1.0f);
  Steps(60);
  EXPECT_NEAR(sprite->color().a, 0.0f, 1e-4f);
  camera->RemoveBlurImmediately();
  Steps(1);
  EXPECT_EQ(camera->Blur(), nullptr);
}

}  // namespace
