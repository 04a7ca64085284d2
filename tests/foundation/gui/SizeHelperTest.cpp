// The virtual resolution of the GUI, the size factors against the base screen and the setters that
// apply them.
#include <gtest/gtest.h>

#include <cmath>

#include "GuiWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlUIMask.h"
#include "foundation/gui/ScreenDimentions.h"
#include "foundation/gui/SizeHelper.h"
#include "foundation/gui/SizeSetter.h"
#include "foundation/render/ColorQuad.h"
#include "foundation/tween/TweenPosition.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class SizeHelperTest : public GuiWorld {};

// In landscape the height is 736 and the width follows the aspect ratio; in portrait the height is
// 1308 and the width follows, up to 770, beyond which the height follows the width instead.
// Fractions are cut off, not rounded: 2960 x 1440 gives 1512.9 and so 1512.
TEST_F(SizeHelperTest, VirtualResolutionOfScreens) {
  struct Case {
    int screenW, screenH, width, height;
  };
  const Case cases[] = {
      {1920, 1080, 1308, 736},  // 736 x 1920 / 1080 = 1308.4
      {1080, 1920, 735, 1308},  // 1308 x 1080 / 1920 = 735.75
      {1536, 2048, 770, 1026},  // 981 is above 770: 770 x 2048 / 1536 = 1026.7
      {1440, 2960, 636, 1308}, {2960, 1440, 1512, 736},
      {2048, 1536, 981, 736},  {1000, 1000, 736, 736},  // square is landscape, as the orientation takes it
  };
  for (const Case& c : cases) {
    // Changing the screen within one test also checks that the sizes are worked out again for a
    // new screen and not kept from the case before.
    engine::Screen::SetSize(c.screenW, c.screenH);
    SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
    EXPECT_EQ(ScreenDimentions::Width(), c.width);
    EXPECT_EQ(ScreenDimentions::Height(), c.height);
    EXPECT_EQ(ScreenDimentions::IsInLandscape(), c.screenW >= c.screenH);
  }
}

TEST_F(SizeHelperTest, UICameraIsForcedToTheVirtualResolution) {
  // The native size is set apart from both the screen and the virtual size, so that the getters
  // below can be seen to read it from the camera.
  uiCamera->nativeResolutionWidth = 640;
  uiCamera->nativeResolutionHeight = 1136;
  // Three leftover entries show that the update replaces the list with a single wildcard override
  // instead of adding to it.
  uiCamera->resolutionOverride.resize(3);
  engine::Screen::SetSize(1536, 2048);
  ScreenDimentions::UpdateUICamera();
  // Fatal on failure, as the checks that follow are about this very camera.
  ASSERT_EQ(ScreenDimentions::UICamera(), uiCamera);
  EXPECT_EQ(ScreenDimentions::NativeResolutionWidth(), 640);
  EXPECT_EQ(ScreenDimentions::NativeResolutionHeight(), 1136);
  ASSERT_EQ(uiCamera->resolutionOverride.size(), 1u);
  const auto& o = uiCamera->resolutionOverride[0];
  EXPECT_EQ(o.match, engine::vorlCameraResolutionOverride::MatchByType::Wildcard);
  EXPECT_EQ(o.scale, 1.0f);
  EXPECT_FALSE(o.autoScale);
  EXPECT_EQ(o.fitMode, engine::vorlCameraResolutionOverride::FitMode::Constant);
  EXPECT_TRUE(uiCamera->forceResolution);
  EXPECT_EQ(uiCamera->forceResolutionSize, Vector2(770, 1026));
  // The camera shows the virtual height whatever the screen's pixels.
  EXPECT_FLOAT_EQ(uiCamera->ScreenCamera()->orthographicSize, 1026 / 2.0f);

  // No call to UpdateUICamera is made this time; the forced size still has to match the new
  // virtual resolution.
  engine::Screen::SetSize(1920, 1080);
  EXPECT_EQ(ScreenDimentions::Width(), 1308);
  EXPECT_EQ(uiCamera->forceResolutionSize, Vector2(1308, 736));
}

// The factors are the virtual size over the 640 x 1136 base: 735 / 640 = 1.1484375 and 1308 / 1136
// = 1.1514. Once worked out they stay fixed through screen changes until ResetFactors, so that
// objects sized before and after a turn agree.
TEST_F(SizeHelperTest, FactorsAreKeptWhenTheDeviceTurns) {
  engine::Screen::SetSize(1080, 1920);  // 735 x 1308
  EXPECT_FLOAT_EQ(SizeHelper::WidthFactor(), 1.1484375f);
  EXPECT_FLOAT_EQ(SizeHelper::HeightFactor(), 1308.0f / 1136.0f);
  EXPECT_FLOAT_EQ(SizeHelper::MinFactor(), 1.1484375f);
  EXPECT_FLOAT_EQ(SizeHelper::MaxFactor(), 1308.0f / 1136.0f);
  // The combined factor is the larger over the smaller, here about 1.0026.
  EXPECT_FLOAT_EQ(SizeHelper::Factor(), (1308.0f / 1136.0f) / 1.1484375f);
  EXPECT_EQ(SizeHelper::Factors(), Vector2(1.1484375f, 1308.0f / 1136.0f));
  const Vector3 p =
      SizeHelper::RecalculatePosition({100, 50, 3}, SizeFactor::MinFactor, RoundFloatEnum::DontRoundFloat);
  // x and y are multiplied by the smaller factor and left unrounded, while z passes through.
  EXPECT_FLOAT_EQ(p.x, 114.84375f);
  EXPECT_FLOAT_EQ(p.y, 57.421875f);
  EXPECT_FLOAT_EQ(p.z, 3);
  // The virtual width is 1308 now, but the factor still reads 735 / 640. Only the reset lets it
  // become 1308 / 640 = 2.04375.
  engine::Screen::SetSize(1920, 1080);
  EXPECT_FLOAT_EQ(SizeHelper::WidthFactor(), 1.1484375f);
  SizeHelper::ResetFactors();
  EXPECT_FLOAT_EQ(SizeHelper::WidthFactor(), 1308.0f / 640.0f);
}

TEST_F(SizeHelperTest, EachFactorScalesItsAxes) {
  engine::Screen::SetSize(1080, 1920);
  // Read after the size is set, because the first reading fixes the factors. In this portrait size
  // the height factor is slightly larger, which is why the table pairs MaxFactor with h and
  // MinFactor with w; a landscape size would swap them.
  const float w = SizeHelper::WidthFactor(), h = SizeHelper::HeightFactor();
  struct Case {
    SizeFactor factor;
    float fx, fy, value;
  };
  // The last column is for a single number, which has no axis: the kinds that treat x and y
  // differently leave it unchanged, so their value is 1.
  const Case cases[] = {
      {SizeFactor::One, 1, 1, 1},
      {SizeFactor::MaxFactor, h, h, h},
      {SizeFactor::MinFactor, w, w, w},
      {SizeFactor::TwoFactor, w, h, 1},
      {SizeFactor::HeightFactor, h, h, h},
      {SizeFactor::WidthFactor, w, w, w},
      {SizeFactor::MirrorTwoFactor, h, w, 1},
      {SizeFactor::OnlyWidhtFactor, w, 1, 1},
      {SizeFactor::OnlyHeightFactor, 1, h, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.factor));
    const Vector3 v = SizeHelper::RecalculateByFactor(Vector3(10, 20, 5), c.factor);
    EXPECT_FLOAT_EQ(v.x, 10 * c.fx);
    EXPECT_FLOAT_EQ(v.y, 20 * c.fy);
    // Depth is outside the scaling, whichever factor is chosen.
    EXPECT_FLOAT_EQ(v.z, 5);
    EXPECT_FLOAT_EQ(SizeHelper::RecalculateValue(10, c.factor), 10 * c.value);
  }
}

TEST_F(SizeHelperTest, RoundFloatHalvesAwayFromZero) {
  struct Case {
    float value;
    RoundFloatEnum precision;
    float expected;
  };
  // The halves -2.5, 2.5, -1.25 and 0.125 are exact in binary, so they test the tie rule itself
  // and not a representation error. The cast 9 is outside the listed precisions and leaves the
  // value as it is.
  const Case cases[] = {
      {1.26f, RoundFloatEnum::RoundTo1DiginAfterPoint, 1.3f},
      {-2.5f, RoundFloatEnum::RoundToInteger, -3.0f},
      {2.5f, RoundFloatEnum::RoundToInteger, 3.0f},
      {-1.25f, RoundFloatEnum::RoundTo1DiginAfterPoint, -1.3f},
      {1.23456f, RoundFloatEnum::RoundTo4DiginAfterPoint, 1.2346f},
      {0.125f, RoundFloatEnum::RoundTo2DiginAfterPoint, 0.13f},
      {7.77f, RoundFloatEnum::DontRoundFloat, 7.77f},
      {7.77f, static_cast<RoundFloatEnum>(9), 7.77f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(SizeHelper::RoundFloat(c.value, c.precision), c.expected) << c.value;
  // -0.04 rounds to negative zero, which compares equal to zero, so the sign does not affect this
  // check.
  EXPECT_EQ(SizeHelper::RoundVector2({1.26f, -0.04f}, RoundFloatEnum::RoundTo1DiginAfterPoint),
            Vector2(1.3f, -0.0f));
}

// The fit replaces only the axes it names with the virtual size, and the last argument halves
// them: 1308 / 2 = 654 and 736 / 2 = 368. Other axes and z keep their input.
TEST_F(SizeHelperTest, FitTakesTheVirtualSize) {
  engine::Screen::SetSize(1920, 1080);
  EXPECT_EQ(SizeHelper::RecalculateByFit({1, 2, 3}, Fit::Height, false), Vector3(1, 736, 3));
  EXPECT_EQ(SizeHelper::RecalculateByFit({1, 2, 3}, Fit::Width, true), Vector3(654, 2, 3));
  EXPECT_EQ(SizeHelper::RecalculateByFit({1, 2, 3}, Fit::Full, true), Vector3(654, 368, 3));
  EXPECT_EQ(SizeHelper::RecalculateByFit({1, 2, 3}, Fit::DontFit, true), Vector3(1, 2, 3));
}

TEST_F(SizeHelperTest, ZeroBaseSizeIsReportedAndDefaulted) {
  // The capture has to exist before the factors are first asked for, since the error is logged
  // while they are worked out.
  engine::LogCapture log;
  SizeHelperSettings* s = SizeHelperSettings::Instance();
  // The settings instance is shared, so the base width is kept and put back at the end. The checks
  // in between are non-fatal, so a failing one still reaches the restore.
  const int saved = s->baseWidth;
  s->baseWidth = 0;
  engine::Screen::SetSize(1920, 1080);
  // A zero base width is replaced by 640 in the calculation, which keeps the division finite.
  EXPECT_FLOAT_EQ(SizeHelper::WidthFactor(), 1308.0f / 640.0f);
  EXPECT_TRUE(std::isfinite(SizeHelper::Factor()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not positive"));
  s->baseWidth = saved;
}

TEST_F(SizeHelperTest, SettersApplyOnceAndMayRemoveThemselves) {
  engine::Screen::SetSize(1920, 1080);  // 1308 x 736: width factor 2.04375, height 0.6479
  // Both are taken before Build, so they are the same fixed factors the setters apply during
  // creation.
  const float w = SizeHelper::WidthFactor(), h = SizeHelper::HeightFactor();
  PositionSetter* position = nullptr;
  engine::GameObject* go = Build("button", [&](engine::GameObject& root) {
    root.transform()->set_localPosition({10, 10, 7});
    root.transform()->set_localScale({2, 2, 2});
    position = root.AddComponent<PositionSetter>();
    position->positionFactorType = SizeFactor::TwoFactor;
    position->roundFloatPreference = RoundFloatEnum::RoundToInteger;
    auto* scale = root.AddComponent<ScaleSetter>();
    scale->scaleFactorType = SizeFactor::HeightFactor;
    // This setter removes itself after its work, while the position setter stays for the later
    // calls.
    scale->destroyAfterInit = true;
  });
  // 10 * 2.04375 = 20.4 rounds to 20 and 10 * 0.6479 = 6.5 rounds to 6; z stays 7.
  EXPECT_EQ(go->transform()->localPosition(), Vector3(std::round(10 * w), std::round(10 * h), 7));
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2 * h);
  EXPECT_FLOAT_EQ(go->transform()->localScale().z, 2);
  position->Init();  // already started: nothing
  EXPECT_EQ(go->transform()->localPosition(), Vector3(std::round(10 * w), std::round(10 * h), 7));
  // The removal is checked after a frame has passed, when the component is gone from the object.
  Frame();
  EXPECT_EQ(go->GetComponent<ScaleSetter>(), nullptr);
  ASSERT_EQ(go->GetComponent<PositionSetter>(), position);
  // ForceInit skips the started check and scales the current position, not the authored one, so
  // the factor compounds: 20 * 2.04375 = 40.9, rounded to 41.
  position->ForceInit();
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, std::round(std::round(10 * w) * w));
}

// The setters here are given no factor type, and the expected values show that they then use the
// smaller factor, m.
TEST_F(SizeHelperTest, SettersOfCollidersMasksAndSprites) {
  engine::Screen::SetSize(1080, 1920);  // 735 x 1308
  const float m = SizeHelper::MinFactor();
  engine::BoxCollider* box = nullptr;
  engine::vorlUIMask* mask = nullptr;
  Build("parts", [&](engine::GameObject& root) {
    auto* a = engine::GameObject::Create("collider", root.transform());
    box = a->AddComponent<engine::BoxCollider>();
    box->set_size({10, 20, 4});
    box->set_center({1, 2, 3});
    auto* setter = a->AddComponent<ColliderSetter>();
    // Fitting replaces the collider's width with the virtual 735, while its height and centre are
    // still scaled by the factor.
    setter->colliderFitType = Fit::Width;
    auto* b = engine::GameObject::Create("mask", root.transform());
    b->transform()->set_localPosition({100, 0, 0});
    mask = b->AddComponent<engine::vorlUIMask>();
    mask->set_size({100, 40});
    // Rounding is set in the builder, before the setter runs: 100 * m = 114.8 gives 115 and 40 * m
    // = 45.9 gives 46.
    b->AddComponent<MaskSetter>()->roundFloatPreference = RoundFloatEnum::RoundToInteger;
    // Without the component they size, the setters only move the object.
    auto* c = engine::GameObject::Create("empty", root.transform());
    // The object has no sprite, so its position is the one thing left to scale: 10 becomes about
    // 11.5.
    c->transform()->set_localPosition({10, 0, 0});
    c->AddComponent<SpriteSetter>();
  });
  EXPECT_EQ(box->size(), Vector3(735, 20 * m, 4));  // the width fits the screen, not halved
  EXPECT_EQ(box->center(), Vector3(1 * m, 2 * m, 3));
  EXPECT_EQ(mask->size(), Vector2(std::round(100 * m), std::round(40 * m)));
  EXPECT_EQ(mask->LocalRect().size(), mask->size());  // rebuilt
  EXPECT_FLOAT_EQ(engine::GameObject::Find("empty")->transform()->localPosition().x, 10 * m);
}

TEST_F(SizeHelperTest, ComponentFamilyScalesSizes) {
  engine::Screen::SetSize(1920, 1080);
  const float h = SizeHelper::HeightFactor();
  auto* go = engine::GameObject::Create("things");
  auto* system = go->AddComponent<engine::ParticleSystem>();
  system->startSize = 10;
  // Both the start size and the transform's scale are multiplied by the factor.
  SizeHelper::RecalculateSizeParticleSystem(system, SizeFactor::HeightFactor);
  EXPECT_FLOAT_EQ(system->startSize, 10 * h);
  EXPECT_FLOAT_EQ(go->transform()->localScale().y, h);
  auto* quad = engine::GameObject::Create("quad")->AddComponent<ColorQuad>();
  quad->set_Size({100, 50});
  // Only the height is scaled, and the rounding to one decimal turns 32.39 into 32.4.
  SizeHelper::RecalculateSizeColorQuad(quad, SizeFactor::OnlyHeightFactor,
                                       RoundFloatEnum::RoundTo1DiginAfterPoint);
  EXPECT_EQ(quad->Size(), Vector2(100, 32.4f));  // 50 x 736 / 1136 = 32.39
  auto* sliced = engine::GameObject::Create("sliced")->AddComponent<engine::vorlSlicedSprite>();
  sliced->set_dimensions({40, 40});
  // No precision is passed, so the result stays unrounded at about 25.9.
  SizeHelper::RecalculateSizeSlicedSprite(sliced, SizeFactor::HeightFactor);
  EXPECT_EQ(sliced->dimensions(), Vector2(40 * h, 40 * h));
  auto* camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
  camera->fieldOfView = 60;
  // A field of view is one number, so a factor with separate axes counts as 1 and leaves 60.
  SizeHelper::RecalculateFOV(camera, SizeFactor::TwoFactor);  // not a single-value factor
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
  // Missing targets are nothing to do.
  SizeHelper::RecalculateSizeColorQuad(nullptr, SizeFactor::MaxFactor);
  // Null targets return without touching anything; the test passes if these calls simply come
  // back.
  SizeHelper::RecalculateCollider(nullptr, SizeFactor::MaxFactor, Fit::Full);
  SizeHelper::RecalculateSizeText(nullptr, SizeFactor::MaxFactor);
}

TEST_F(SizeHelperTest, PositionTweensAuthoredForTheBaseScreenAreScaled) {
  engine::Screen::SetSize(1080, 1920);
  const float w = SizeHelper::WidthFactor(), h = SizeHelper::HeightFactor();
  TweenPosition* scaled = nullptr;
  TweenPosition* absolute = nullptr;
  Build("tweens", [&](engine::GameObject& go) {
    scaled = go.AddComponent<TweenPosition>();
    scaled->beginPosition = {10, 20, 30};
    scaled->endPosition = {-40, 0, 1};
    // The flag and the positions are filled in while the hooks are held back, so the scaling done
    // at creation sees them.
    scaled->needRecalculatePositions = true;
    absolute = engine::GameObject::Create("absolute", go.transform())->AddComponent<TweenPosition>();
    absolute->beginPosition = {10, 20, 30};
    absolute->needRecalculatePositions = true;
    // Absolute values win over the request to recalculate, so both flags together leave the
    // positions as authored.
    absolute->useAbsolutePosValues = true;
  });
  // x takes the width factor and y the height factor, so 10 becomes about 11.48 and 20 about
  // 23.03, while z keeps its value.
  EXPECT_EQ(scaled->beginPosition, Vector3(10 * w, 20 * h, 30));
  EXPECT_EQ(scaled->endPosition, Vector3(-40 * w, 0, 1));
  EXPECT_EQ(absolute->beginPosition, Vector3(10, 20, 30));
}

}  // namespace
