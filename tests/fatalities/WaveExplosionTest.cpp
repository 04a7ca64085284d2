/*
 * Checks a ring-shaped image distortion by running it on a small checkered picture and comparing
 * pixels before and after. The fixture builds a camera object and a separate settings component,
 * from whose values the wave on the camera is made. Most tests then drive that wave by hand: start
 * it, advance its time, render source into out, and look at the material's values or the changed
 * pixels. The last test lets engine frames advance it instead.
 */
#include "fatalities/WaveExplosion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace {

constexpr int kW = 320;
constexpr int kH = 180;

class WaveExplosionTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    auto* go = engine::GameObject::Create("GameCamera");
    screen = go->AddComponent<engine::Camera>();
    camera = go->AddComponent<engine::vorlCamera>();
    go->transform()->set_position({0, 0, -10});
    // Stripes a bend shows on.
    source.Resize(kW, kH);
    // Squares of 8 pixels alternate between two opaque colours, so a pixel sampled from a shifted
    // place often differs from the one it replaces.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        source.SetPixel(x, y, ((x / 8 + y / 8) % 2) ? engine::Color32{230, 230, 230, 255} : engine::Color32{40, 60, 90, 255});
  }
  // The settings sit on their own object and only supply values; the wave that runs is a second
  // component on the camera's object. Ignoring frame updates leaves the clock to
  // UpdateWaveExplosion, so a test knows the exact time.
  WaveExplosion* Wave() {
    settings = engine::GameObject::Create("Settings")->AddComponent<WaveExplosion>();
    settings->timeWave = 0.5f;
    settings->radiusWave = 0.4f;
    settings->widthWave = 0.08f;
    settings->convexWave = 0.6f;
    settings->isIgnoreFrameUpdate = true;
    return WaveExplosion::CreateWaveExplosion(camera, settings);
  }
  // Where the pixel lies from the centre of the screen, in screen heights.
  static float FromCentre(int x, int y) {
    // The half pixel measures from the pixel's middle. Both axes are divided by the height, so a
    // circle stays round in a wide image: pixel (195, 90) gives dx = 35.5 / 180, about 0.197.
    const float dx = (static_cast<float>(x) + 0.5f - kW / 2.0f) / kH;
    const float dy = (static_cast<float>(y) + 0.5f - kH / 2.0f) / kH;
    return std::sqrt(dx * dx + dy * dy);
  }

  engine::Camera* screen = nullptr;
  engine::vorlCamera* camera = nullptr;
  WaveExplosion* settings = nullptr;
  engine::Texture source{1, 1};
};

TEST_F(WaveExplosionTest, IsMadeOnTheCameraWithTheSettingsValues) {
  EXPECT_EQ(WaveExplosion::CreateWaveExplosion(nullptr, nullptr), nullptr);
  WaveExplosion* wave = Wave();
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->gameObject(), camera->gameObject());
  EXPECT_EQ(wave->CameraWave(), camera);
  EXPECT_EQ(wave->RadiusWave(), 0.4f);
  EXPECT_EQ(wave->WidthWave(), 0.08f);
  EXPECT_TRUE(wave->IsIgnoreFrameUpdate());
  ASSERT_NE(wave->materialExplosionWave, nullptr);
  EXPECT_EQ(wave->materialExplosionWave->shader()->name, WaveExplosion::kShaderName);
}

TEST_F(WaveExplosionTest, SettersKeepTheirRanges) {
  WaveExplosion* wave = Wave();
  // Each row pairs a setter with its getter and the value that should remain. Radius is held at 0
  // and 2, width at 2 and convexity at 1, while time is raised to 0 but keeps 7.
  const struct {
    void (WaveExplosion::*set)(float);
    float (WaveExplosion::*get)() const;
    float value, kept;
  } table[] = {{&WaveExplosion::set_RadiusWave, &WaveExplosion::RadiusWave, 5, 2},
               {&WaveExplosion::set_RadiusWave, &WaveExplosion::RadiusWave, -1, 0},
               {&WaveExplosion::set_WidthWave, &WaveExplosion::WidthWave, 3, 2},
               {&WaveExplosion::set_ConvexWave, &WaveExplosion::ConvexWave, 1.5f, 1},
               {&WaveExplosion::set_ConvexWave, &WaveExplosion::ConvexWave, 0.25f, 0.25f},
               {&WaveExplosion::set_TimeWave, &WaveExplosion::TimeWave, -2, 0},
               {&WaveExplosion::set_TimeWave, &WaveExplosion::TimeWave, 7, 7}};
  for (const auto& row : table) {
    (wave->*row.set)(row.value);
    EXPECT_EQ((wave->*row.get)(), row.kept) << row.value;
  }
}

TEST_F(WaveExplosionTest, IdleTheImageGoesThroughUnchanged) {
  WaveExplosion* wave = Wave();
  // The target begins at 1x1, so equal pixel arrays also show that rendering gave it the size of
  // the source.
  engine::Texture out(1, 1);
  wave->RenderImage(source, out);
  EXPECT_EQ(out.GetPixels32(), source.GetPixels32());
}

TEST_F(WaveExplosionTest, TheRingGrowsBendsOnlyTheImageUnderItAndEndsWithTheCallback) {
  WaveExplosion* wave = Wave();
  int calls = 0;
  // The wave must already be inactive when the callback runs, and the counter shows later that it
  // ran once.
  wave->StartWaveExplosion({0, 0}, [&](WaveExplosion& w) {
    ++calls;
    EXPECT_FALSE(w.IsActive());
  });
  ASSERT_TRUE(wave->IsActive());
  // The camera stands at x = 0, y = 0, so the world origin falls on the middle of the view, 0.5 on
  // both axes.
  EXPECT_NEAR(wave->materialExplosionWave->GetFloat("_CenterX"), 0.5f, 1e-3f);
  EXPECT_NEAR(wave->materialExplosionWave->GetFloat("_CenterY"), 0.5f, 1e-3f);
  wave->StartWaveExplosion({100, 100}, nullptr);  // a running wave goes on
  EXPECT_NEAR(wave->materialExplosionWave->GetFloat("_CenterX"), 0.5f, 1e-3f);

  wave->UpdateWaveExplosion(0.25f);  // half way: the ring at half the radius
  engine::Texture out(1, 1);
  wave->RenderImage(source, out);
  // Half of the 0.5 s has passed, so the radius is half of 0.4, then scaled by the camera's zoom.
  const float radius = 0.2f * camera->ZoomFactor();
  EXPECT_NEAR(wave->materialExplosionWave->GetFloat("_Radius"), radius, 1e-4f);
  int bent = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (out.GetPixel32(x, y) == source.GetPixel32(x, y)) continue;
      ++bent;
      // A changed pixel may lie at most the ring's width plus two pixels from the radius: 0.08 + 2
      // / 180, about 0.091 screen heights.
      EXPECT_LT(std::fabs(FromCentre(x, y) - radius), 0.08f + 2.0f / kH) << x << "," << y;
    }
  // Without a lower bound the loop above would also pass on an image that was never bent.
  EXPECT_GT(bent, 500);
  EXPECT_TRUE(out.SavePNG(std::filesystem::current_path() / "wave_explosion.png"));

  // This brings the time to exactly 0.5 s, which still counts as running; the wave ends on the
  // step that goes past it.
  wave->UpdateWaveExplosion(0.25f);
  EXPECT_TRUE(wave->IsActive());
  wave->UpdateWaveExplosion(0.02f);
  EXPECT_FALSE(wave->IsActive());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(wave->CurrentTime(), 0);
}

TEST_F(WaveExplosionTest, AnAutoDestroyingWaveGoesAwayAtItsEnd) {
  settings = engine::GameObject::Create("Settings")->AddComponent<WaveExplosion>();
  settings->isAutoDestroy = true;
  settings->timeWave = 0.1f;
  // The Ref lets the test ask about the component after it is destroyed, when a plain pointer
  // would dangle.
  engine::Ref<WaveExplosion> wave(WaveExplosion::CreateWaveExplosion(camera, settings));
  wave->StartWaveExplosion({0, 0}, nullptr);
  // Driven by the frames this time.
  for (int i = 0; i < 10; ++i) engine.Step(0.02f);
  EXPECT_FALSE(engine::IsAlive(wave.get()));
}

}  // namespace
