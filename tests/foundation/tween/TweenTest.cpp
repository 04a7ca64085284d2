/*
 * Checks the tween base class and its concrete kinds by stepping a simulated engine with
 * hand-picked frame lengths. A tween turns elapsed time into a factor from 0 to 1, folds it by
 * style, eases it and hands the value to its kind, which writes a position, colour, camera field
 * or the like. The tests read the factor, the written value and recorded callbacks after a known
 * number of frames. Frame lengths are mostly binary fractions such as 0.125 and 0.25, so sums come
 * out exact and a run that lands on 1 does so precisely. With the default duration of 1 s, the
 * seconds passed equal the factor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/render/tmBatchObject.h"
#include "foundation/tween/CurvesForTweener.h"
#include "foundation/tween/TweenAmbientLight.h"
#include "foundation/tween/TweenCameraHeight.h"
#include "foundation/tween/TweenCameraSize.h"
#include "foundation/tween/TweenColor.h"
#include "foundation/tween/TweenFOV.h"
#include "foundation/tween/TweenMaterialTransparency.h"
#include "foundation/tween/TweenParticleSystemStartSize.h"
#include "foundation/tween/TweenPosition.h"
#include "foundation/tween/TweenRotation.h"
#include "foundation/tween/TweenScale.h"
#include "foundation/tween/TweenTextureOffset.h"
#include "foundation/tween/TweenTransform.h"
#include "foundation/tween/TweenVorlSpriteScale.h"
#include "foundation/tween/Tweener.h"
#include "support/TestWorld.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Records every eased value it is asked to apply.
class ProbeTween : public Tweener {
 public:
  // Keeps the eased value instead of applying it, so a test can compare it with the raw factor.
  // The start value of -1 shows that nothing was sampled yet, since 0 is a legitimate result.
  void TweenUpdateRuntime(float x, bool isFinished) override {
    last = x;
    lastFinished = isFinished;
    ++samples;
  }
  // Writes the factor without sampling, which lets a test begin in the middle of a run.
  void SetFactor(float f) { factor = f; }
  float last = -1;
  bool lastFinished = false;
  int samples = 0;
};

// Exposes the real-time delta for direct checks.
class RealClock : public IgnoreTimeScale {
 public:
  float Delta() { return UpdateRealDeltaTime(); }
};

class Receiver : public engine::Behaviour {
 public:
  // Makes Done callable by its name, which InvokeData relies on. The table is chained to the base
  // class's own and built once, on first use.
  const engine::Operations& operations() const override {
    static const engine::Operations ops =
        engine::Operations(&engine::Behaviour::operations()).Add("Done", &Receiver::Done);
    return ops;
  }
  void Done() {
    ++done;
    doneFrames.push_back(engine::Time::frameCount());
  }
  // OnTween and OnOther differ just in the list they fill, so a test that registers both can tell
  // which callback ran.
  void OnTween(ITweener* t) { finished.push_back(t); }
  void OnOther(ITweener* t) { others.push_back(t); }
  int done = 0;
  std::vector<int> doneFrames;
  std::vector<ITweener*> finished, others;
};

// A target known through its interface alone. The start channels all differ, so mixed-up channels
// would show, and the write counter proves whether the tween chose this holder at all.
class ColorHolder : public engine::Behaviour, public ITweenColor {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color c) override {
    color = c;
    ++writes;
  }
  Color color{0.2f, 0.4f, 0.6f, 0.8f};
  int writes = 0;
};

class OffsetHolder : public engine::Behaviour, public ITweenTextureOffset {
 public:
  Vector2 Offset() const override { return offset; }
  void set_Offset(Vector2 o) override { offset = o; }
  Vector2 offset{0.5f, 0.5f};
};

void ExpectVec(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

void ExpectColor(Color actual, Color expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, eps);
  EXPECT_NEAR(actual.g, expected.g, eps);
  EXPECT_NEAR(actual.b, expected.b, eps);
  EXPECT_NEAR(actual.a, expected.a, eps);
}

class TweenTest : public testing_support::WorldTest {
 protected:
  TweenTest() { engine::Time::set_maximumDeltaTime(1.0f); }  // frames of 0.375 s are not clipped

  // Puts the component on a new object of its own, so tweens made in one test do not share a
  // transform.
  template <class T>
  T* Make(const char* name = "Tweened") {
    return GameObject::Create(name)->AddComponent<T>();
  }
  // Tweens ignore the time scale unless told otherwise. This one follows scaled game time, whose
  // deltas are not cut into small steps, and so allows exact comparisons.
  ProbeTween* Scaled() {
    auto* t = Make<ProbeTween>();
    t->ignoreTimeScale = false;
    return t;
  }

  // Collects log output from before the test body starts, so warnings given while a component is
  // being added are caught too.
  engine::LogCapture log;
};

// --- Clocks ------------------------------------------------------------------------------------

TEST_F(TweenTest, CreatedTweenIsIdleAtItsBeginState) {
  auto* t = Make<TweenPosition>();
  EXPECT_FALSE(t->IsRun());
  EXPECT_TRUE(t->IsBeginStateSet());
  EXPECT_FALSE(t->IsEndStateSet());
  engine.StepFrames(3, 0.25f);
  EXPECT_EQ(t->Factor(), 0.0f);
}

// Two frames of 0.25 s reach the middle between the default ends 0 and 1. Of the next three, two
// bring the factor to 1 and the last ends the run. The extra frames at the end make sure the
// callback does not come again.
TEST_F(TweenTest, RealTimeTweenRunsWhileTheGameIsPausedAndFinishesOnce) {
  auto* t = Make<TweenPosition>();
  auto* r = t->gameObject()->AddComponent<Receiver>();
  engine::Time::set_timeScale(0);
  t->SetEndState(0, TweenCallback(r, &Receiver::OnTween));
  engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(t->Factor(), 0.5f, 1e-5f);
  ExpectVec(t->transform()->localPosition(), {0.5f, 0.5f, 0.5f});
  engine.StepFrames(3, 0.25f);
  EXPECT_FALSE(t->IsRun());
  EXPECT_TRUE(t->IsEndStateSet());
  ExpectVec(t->transform()->localPosition(), {1, 1, 1});
  ASSERT_EQ(r->finished.size(), 1u);
  EXPECT_EQ(r->finished[0], static_cast<ITweener*>(t));
  engine.StepFrames(3, 0.25f);
  EXPECT_EQ(r->finished.size(), 1u);
}

TEST_F(TweenTest, ScaledTweenHoldsAtTimeScaleZeroAndFollowsTheScale) {
  auto* t = Scaled();
  engine::Time::set_timeScale(0);
  t->SetEndStateDefault();
  engine.StepFrames(5, 0.25f);
  EXPECT_EQ(t->Factor(), 0.0f);
  EXPECT_TRUE(t->IsRun());
  // Two frames of 0.25 s at half speed are 0.25 s of game time, hence a factor of 0.25.
  engine::Time::set_timeScale(0.5f);
  engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(t->Factor(), 0.25f, 1e-6f);
}

// The real clock cuts the 2.5 s frame to 1 s, which is a quarter of the 4 s run. The next frame
// adds 0.25 / 4 = 0.0625. Without the cut, a long stall would make running tweens leap ahead.
TEST_F(TweenTest, RealFrameLongerThanASecondAdvancesBySecondOnly) {
  auto* t = Make<ProbeTween>();
  t->duration = 4;
  t->SetEndStateDefault();
  engine.Step(2.5f);
  EXPECT_NEAR(t->Factor(), 0.25f, 1e-5f);
  engine.Step(0.25f);
  EXPECT_NEAR(t->Factor(), 0.3125f, 1e-5f);
}

// Each delta is a whole number of 10 us steps, and what is left over goes into the next one. The
// first 0.123456 s gives 0.12345 and leaves 6 us; the second then has 0.123462 to hand out and
// gives 0.12346.
TEST_F(TweenTest, RealDeltaIsCutToTenMicrosecondStepsWithTheRestCarried) {
  auto* clock = GameObject::Create("Clock")->AddComponent<RealClock>();
  engine.Step(0.123456f);
  EXPECT_NEAR(clock->Delta(), 0.12345f, 1e-6f);
  engine.Step(0.123456f);
  EXPECT_NEAR(clock->Delta(), 0.12346f, 1e-6f);  // 6 us carried from the frame before
  // Starts with the two deltas above, 0.12345 + 0.12346. After fifty more frames the sum may
  // differ from true time by little more than one step; dropping the rests would let the error
  // grow with the frames.
  float total = 0.24691f;
  for (int i = 0; i < 50; ++i) {
    engine.Step(1.0f / 60.0f);
    const float d = clock->Delta();
    EXPECT_NEAR(d * 100000.0f, std::round(d * 100000.0f), 0.02f);
    total += d;
  }
  EXPECT_NEAR(total, 0.123456f * 2 + 50.0f / 60.0f, 2e-5f);
}

// Two runs of 0.125 s must add up to 0.25. If the clock still counted from before the pause, the
// second spent disabled would arrive in one piece and finish the tween.
TEST_F(TweenTest, EnablingReanchorsTheRealClock) {
  auto* t = Make<ProbeTween>();
  t->SetEndStateDefault();
  engine.Step(0.125f);
  t->set_enabled(false);
  engine.StepFrames(4, 0.25f);  // a second spent disabled
  t->Play(true);
  engine.Step(0.125f);
  EXPECT_NEAR(t->Factor(), 0.25f, 1e-5f);
}

// --- Runs, styles and delays -----------------------------------------------------------------

TEST_F(TweenTest, OnceTweenReachingExactlyOneFinishesOnTheNextFrame) {
  auto* t = Scaled();
  auto* r = t->gameObject()->AddComponent<Receiver>();
  t->SetEndState(0, TweenCallback(r, &Receiver::OnTween));
  // Eight frames of 0.125 s sum to exactly 1. The run ends when the factor goes past the end, not
  // when it touches it, so the finishing sample and the callback come one frame later with the
  // factor held at 1.
  engine.StepFrames(8, 0.125f);
  EXPECT_EQ(t->Factor(), 1.0f);
  EXPECT_TRUE(t->IsRun());
  EXPECT_TRUE(r->finished.empty());
  EXPECT_FALSE(t->lastFinished);
  engine.Step(0.125f);
  EXPECT_FALSE(t->IsRun());
  EXPECT_EQ(t->Factor(), 1.0f);
  EXPECT_TRUE(t->lastFinished);
  EXPECT_EQ(r->finished.size(), 1u);
}

// The mirror image of a forward run: it starts at 1 with a negative amount, stands at 0.25 after
// three frames, touches 0 in the fourth and ends in the fifth. The callback given to SetBeginState
// is reported at the 0 end.
TEST_F(TweenTest, ReversedOnceRunFinishesAtZeroWithOnFinished) {
  auto* t = Scaled();
  auto* r = t->gameObject()->AddComponent<Receiver>();
  t->SetEndStateImmediately();
  EXPECT_TRUE(t->IsEndStateSet());
  t->SetBeginState(0, TweenCallback(r, &Receiver::OnTween));
  EXPECT_TRUE(t->IsReversed());
  EXPECT_LT(t->AmountPerDelta(), 0.0f);
  engine.StepFrames(3, 0.25f);
  EXPECT_NEAR(t->Factor(), 0.25f, 1e-6f);
  engine.StepFrames(2, 0.25f);
  EXPECT_TRUE(t->IsBeginStateSet());
  EXPECT_EQ(t->last, 0.0f);
  EXPECT_EQ(r->finished.size(), 1u);
}

TEST_F(TweenTest, StylesFoldTheFactorAsTheyShould) {
  // One style and direction with the factors expected frame by frame. Going forward, the third
  // frame reaches 1.125: ping-pong mirrors it to 0.875 and turns round, loop wraps it to 0.125. A
  // reversed loop goes from 0.25 to -0.125 and wraps to 0.875.
  struct Case {
    Tweener::Style style;
    bool reversed;
    std::vector<float> factors;  // after each frame of 0.375 s, duration 1
  };
  const std::vector<Case> cases = {
      {Tweener::Style::PingPong, false, {0.375f, 0.75f, 0.875f, 0.5f, 0.125f, 0.25f, 0.625f}},
      {Tweener::Style::Loop, false, {0.375f, 0.75f, 0.125f, 0.5f, 0.875f, 0.25f}},
      {Tweener::Style::Loop, true, {0.625f, 0.25f, 0.875f, 0.5f}},
      // Reversed ping-pong turns at 0 too, instead of folding near 0 for ever.
      {Tweener::Style::PingPong, true, {0.625f, 0.25f, 0.125f, 0.5f, 0.875f, 0.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style) * 10 + (c.reversed ? 1 : 0));
    auto* t = Scaled();
    auto* r = t->gameObject()->AddComponent<Receiver>();
    t->style = c.style;
    if (c.reversed) {
      t->SetEndStateImmediately();
      t->SetBeginState(0, TweenCallback(r, &Receiver::OnTween));
    } else {
      t->SetEndState(0, TweenCallback(r, &Receiver::OnTween));
    }
    for (float expected : c.factors) {
      engine.Step(0.375f);
      EXPECT_NEAR(t->Factor(), expected, 1e-5f);
    }
    // Looping and ping-pong runs have no end, so after several turns the tween still runs and its
    // finish callback stays silent.
    EXPECT_TRUE(t->IsRun());
    EXPECT_TRUE(r->finished.empty());
  }
}

TEST_F(TweenTest, NewDurationKeepsThePingPongDirection) {
  auto* t = Scaled();
  t->style = Tweener::Style::PingPong;
  t->SetEndStateDefault();
  engine.StepFrames(3, 0.375f);  // turned at 1: 0.875, going down
  // The duration is a plain field, so the speed has to be worked out again with the sign kept. A
  // quarter second of a 2 s run is 0.125, taking 0.875 down to 0.75; a lost sign would send it up
  // to 1.
  t->duration = 2;
  engine.Step(0.25f);
  EXPECT_NEAR(t->Factor(), 0.75f, 1e-5f);
}

TEST_F(TweenTest, DelayIsWaitedOutOnTheChosenClock) {
  auto* real = Make<ProbeTween>();
  // The wait begins at the tween's first frame, not at this call. That frame stands at 0.125 s, so
  // the 0.5 s are over at 0.625 s, in the fifth frame, which already moves the factor by its full
  // 0.125.
  real->SetEndState(0.5f, nullptr);
  engine::Time::set_timeScale(0);
  engine.StepFrames(4, 0.125f);
  EXPECT_EQ(real->Factor(), 0.0f);
  engine.Step(0.125f);
  EXPECT_NEAR(real->Factor(), 0.125f, 1e-5f);

  auto* scaled = Scaled();
  scaled->SetEndState(0.5f, nullptr);
  engine.StepFrames(10, 0.125f);  // time scale 0: the delay never runs out
  EXPECT_EQ(scaled->Factor(), 0.0f);
  engine::Time::set_timeScale(1);
  engine.StepFrames(3, 0.125f);  // its start was taken while the clock stood still
  EXPECT_EQ(scaled->Factor(), 0.0f);
  engine.Step(0.125f);
  EXPECT_NEAR(scaled->Factor(), 0.125f, 1e-6f);
}

TEST_F(TweenTest, SettingDelayRestartsTheWait) {
  auto* t = Scaled();
  t->SetEndStateDefault();
  engine.Step(0.25f);
  // Setting a delay in the middle of a run holds the factor at 0.25 instead of resetting it. The
  // first frame afterwards starts the wait, the second is still inside it, and the third moves on
  // by 0.25.
  t->set_Delay(0.5f);
  engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(t->Factor(), 0.25f, 1e-6f);
  engine.Step(0.25f);
  EXPECT_NEAR(t->Factor(), 0.5f, 1e-6f);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheNextFrame) {
  // A zero duration, a zero scale and a negative duration share one fallback speed of 10000, which
  // avoids a division by zero and a backward run. A 60th of a second then gives about 167, far
  // past the end, so the run finishes in that same frame.
  for (auto [duration, scale] : {std::pair{0.0f, 1.0f}, {1.0f, 0.0f}, {-1.0f, 1.0f}}) {
    auto* t = Scaled();
    t->duration = duration;
    t->scaleDuration = scale;
    EXPECT_EQ(t->AmountPerDelta(), 10000.0f);
    t->SetEndStateDefault();
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(t->IsEndStateSet());
  }
}

TEST_F(TweenTest, DurationScaleStretchesTheRun) {
  // The speed is one over duration times scale: 1 / (1 x 2) = 0.5, and 1 again after the scale is
  // reset.
  auto* t = Scaled();
  t->scaleDuration = 2;
  EXPECT_NEAR(t->AmountPerDelta(), 0.5f, 1e-6f);
  t->ResetScaleDuration();
  EXPECT_NEAR(t->AmountPerDelta(), 1.0f, 1e-6f);
}

// An inactive object gets no frames, so a run or a delay on it could not end. Both setters
// therefore go straight to their end state, leave out the 0.5 s wait and call back within the
// call. No engine step occurs in this test.
TEST_F(TweenTest, SetEndStateOnInactiveObjectJumpsAndCallsBackBeforeReturning) {
  auto* t = Make<TweenPosition>();
  auto* r = GameObject::Create("Receiver")->AddComponent<Receiver>();
  t->gameObject()->SetActive(false);
  t->SetEndState(0.5f, TweenCallback(r, &Receiver::OnTween));
  ExpectVec(t->transform()->localPosition(), {1, 1, 1});
  EXPECT_EQ(r->finished.size(), 1u);
  EXPECT_EQ(t->Factor(), 1.0f);
  EXPECT_FALSE(t->enabled());
  t->SetBeginState(0, TweenCallback(r, &Receiver::OnTween));
  ExpectVec(t->transform()->localPosition(), {0, 0, 0});
  EXPECT_EQ(r->finished.size(), 2u);
}

// Play continues from the present factor: 0.5 less 0.25 is 0.25. ResetTween goes to the start of
// the current direction, which is 0 forward and 1 reversed, applies it at once and passes its
// argument on as the finished flag.
TEST_F(TweenTest, PlayKeepsFactorAndResetTweenSamplesTheStart) {
  auto* t = Scaled();
  t->SetFactor(0.5f);
  t->Play(false);
  engine.Step(0.25f);
  EXPECT_NEAR(t->Factor(), 0.25f, 1e-6f);
  t->Reverse();
  EXPECT_FALSE(t->IsReversed());
  t->ResetTween();
  EXPECT_EQ(t->Factor(), 0.0f);
  EXPECT_EQ(t->last, 0.0f);
  t->set_IsReversed(true);
  t->ResetTween(true);
  EXPECT_EQ(t->Factor(), 1.0f);
  EXPECT_TRUE(t->lastFinished);
}

TEST_F(TweenTest, BeginStateAtStartIsTakenOnCreation) {
  GameObject* go = GameObject::Create("Hidden");
  // The object stays inactive while the tween is added and filled in, so that both fields are set
  // by the time activation applies the begin position.
  go->SetActive(false);
  auto* t = go->AddComponent<TweenPosition>();
  t->shouldSetBeginStateAtStart = true;
  t->beginPosition = {3, 4, 5};
  go->SetActive(true);
  ExpectVec(go->transform()->localPosition(), {3, 4, 5});
  EXPECT_FALSE(t->IsRun());
}

// --- Easing and curves -----------------------------------------------------------------------

TEST_F(TweenTest, EasingShapes) {
  // One input and its eased output. At 0.5 ease-in gives 1 - 0.7071 = 0.2929, squared 0.0858 when
  // steeper; ease-out gives 0.7071, and steeper 1 - 0.2929^2 = 0.9142. Ease-in-out takes x - sin(2
  // pi x) / (2 pi), which at 0.25 is 0.25 - 0.15915 = 0.0908. Inputs outside 0 to 1 are clamped
  // first.
  struct Case {
    Tweener::Method method;
    bool steeper;
    float in, out;
  };
  // sin(pi/4) = 0.70710678; the steeper shapes square the eased value.
  const std::vector<Case> cases = {
      {Tweener::Method::Linear, true, 0.3f, 0.3f},
      {Tweener::Method::Linear, false, 1.5f, 1.0f},
      {Tweener::Method::Linear, false, -0.5f, 0.0f},
      {Tweener::Method::EaseIn, false, 0.5f, 0.29289322f},
      {Tweener::Method::EaseIn, true, 0.5f, 0.08578644f},
      {Tweener::Method::EaseIn, true, 0.0f, 0.0f},
      {Tweener::Method::EaseIn, true, 1.0f, 1.0f},
      {Tweener::Method::EaseOut, false, 0.5f, 0.70710678f},
      {Tweener::Method::EaseOut, true, 0.5f, 0.91421356f},
      {Tweener::Method::EaseInOut, false, 0.25f, 0.09084506f},
      {Tweener::Method::EaseInOut, false, 0.5f, 0.5f},
      {Tweener::Method::EaseInOut, true, 0.5f, 0.5f},
      // x = 0.25 eases to 0.09084506, c = -0.8183099, s = -1: -(1 - 0.18169^2) / 2 + 0.5
      {Tweener::Method::EaseInOut, true, 0.25f, 0.01650565f},
      {Tweener::Method::EaseInOut, true, 1.0f, 1.0f},
  };
  auto* t = Make<ProbeTween>();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method) * 1000 + c.in * 100);
    t->method = c.method;
    t->steeperCurves = c.steeper;
    // Sampling directly runs the easing without a frame or a clock, so one tween serves the whole
    // table.
    t->Sample(c.in, false);
    EXPECT_NEAR(t->last, c.out, 2e-5f);
  }
}

TEST_F(TweenTest, CurveShapesTheEasedValueAndMayLeaveTheRange) {
  auto* t = Make<ProbeTween>();
  // This curve doubles its input. While it is switched off, 0.5 passes unchanged; once on, 0.75
  // becomes 1.5. The curve comes after the clamp and its result is not limited, which lets
  // overshooting curves work.
  t->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
  t->Sample(0.5f, false);
  EXPECT_NEAR(t->last, 0.5f, 1e-6f);  // curve off
  t->SwitchOnCurve();
  t->Sample(0.75f, false);
  EXPECT_NEAR(t->last, 1.5f, 1e-5f);
  t->SwitchOffCurve();
  EXPECT_FALSE(t->useCurve);
}

TEST_F(TweenTest, CurveIdIsTakenFromTheCurveStore) {
  auto* store = CurvesForTweener::Instance();
  store->AddCurve("steep", engine::AnimationCurve::Linear(0, 0, 1, 3));
  auto* t = Make<ProbeTween>();
  t->useCurve = true;
  t->set_AnimationCurveId("steep");
  EXPECT_EQ(t->AnimationCurveId(), "steep");
  t->Sample(0.5f, false);
  EXPECT_NEAR(t->last, 1.5f, 1e-5f);
  // An unknown id is refused as a whole: both the id and the curve in use stay, so 0.5 still gives
  // 1.5.
  t->set_AnimationCurveId("missing");
  EXPECT_EQ(t->AnimationCurveId(), "steep");
  t->Sample(0.5f, false);
  EXPECT_NEAR(t->last, 1.5f, 1e-5f);
  // The default id works although this test stored no curve under it. It gives the straight ramp,
  // which maps 0.25 to itself.
  t->set_AnimationCurveId("default");
  t->Sample(0.25f, false);
  EXPECT_NEAR(t->last, 0.25f, 1e-5f);
}

// The id list opens with the built-in default, so a curve added under that name gets a suffix,
// repeated until the name is free. IsCurveExists does not count the built-in one, yet GetCurve
// still answers for it with the ramp.
TEST_F(TweenTest, CurveStoreIdsAndCopies) {
  auto* store = CurvesForTweener::Instance();
  const auto ramp = TweenLinearRamp();
  store->AddCurve("default", ramp);
  store->AddCurve("default", ramp);
  store->AddCurve("bump", engine::AnimationCurve::Linear(0, 1, 2, 5));
  EXPECT_EQ(store->IdList(), (std::vector<std::string>{"default", "default_new", "default_new_new", "bump"}));
  EXPECT_TRUE(store->IsCurveExists("bump"));
  EXPECT_FALSE(store->IsCurveExists("default"));
  const CurvesData* bump = store->FindCurve("bump");
  ASSERT_NE(bump, nullptr);
  // The begin and end keys are kept beside the curve: this one runs from value 1 at time 0 to
  // value 5 at time 2.
  EXPECT_EQ(bump->begin.value, 1.0f);
  EXPECT_EQ(bump->end.time, 2.0f);
  auto copy = store->GetCurve("bump");
  ASSERT_TRUE(copy.has_value());
  // GetCurve hands out a copy. Removing a key from it must leave the stored curve with its two
  // keys, or one tween could alter the shape for others.
  copy->RemoveKey(0);
  EXPECT_EQ(store->FindCurve("bump")->curve.length(), 2);
  auto fallback = store->GetCurve("default");
  ASSERT_TRUE(fallback.has_value());
  EXPECT_NEAR(fallback->Evaluate(0.3f), 0.3f, 1e-5f);
  EXPECT_FALSE(store->GetCurve("nothing").has_value());
}

// --- Callbacks -------------------------------------------------------------------------------

TEST_F(TweenTest, TimedCallbackFiresOnForwardPassesOnly) {
  // One mark is hit exactly, the other falls between two frames, 0.25 and 0.375. Both must fire
  // once on the way up. The way back crosses the same factors and must add nothing.
  auto* t = Scaled();
  auto* r = t->gameObject()->AddComponent<Receiver>();
  t->AddTimedCallback("half", 0.5f, TweenCallback(r, &Receiver::OnTween));
  t->AddTimedCallback("third", 0.3f, TweenCallback(r, &Receiver::OnOther));
  t->SetEndStateDefault();
  engine.StepFrames(10, 0.125f);  // lands exactly on 0.5 in the 4th frame
  EXPECT_EQ(r->finished.size(), 1u);
  EXPECT_EQ(r->others.size(), 1u);
  t->SetBeginStateDefault();
  engine.StepFrames(10, 0.125f);
  EXPECT_TRUE(t->IsBeginStateSet());
  EXPECT_EQ(r->finished.size(), 1u);
  EXPECT_EQ(r->others.size(), 1u);
}

TEST_F(TweenTest, TimedCallbackListRules) {
  auto* t = Scaled();
  auto* r = t->gameObject()->AddComponent<Receiver>();
  const TweenCallback cb(r, &Receiver::OnTween);
  // An empty key and an empty callback are both turned away without an entry. A key that is
  // already taken keeps its first entry, so the time stays 0.2.
  t->AddTimedCallback("", 0.5f, cb);
  t->AddTimedCallback("none", 0.5f, nullptr);
  t->AddTimedCallback("a", 0.2f, cb);
  t->AddTimedCallback("a", 0.7f, cb);  // key taken
  t->AddTimedCallback("b", TimedCallback{cb, 0.4f});
  ASSERT_EQ(t->TimedCallbacks().size(), 2u);
  EXPECT_EQ(t->TimedCallbacks()[0].second.time, 0.2f);
  t->RemoveTimedCallback("");
  t->RemoveTimedCallback("a");
  ASSERT_EQ(t->TimedCallbacks().size(), 1u);
  EXPECT_EQ(t->TimedCallbacks()[0].first, "b");
  // SetTimedCallback works on one fixed key. A second call replaces the entry, leaving 0.6 and not
  // 0.1, and an empty callback removes it without touching the entry stored under b.
  t->SetTimedCallback(0.1f, cb);
  t->SetTimedCallback(0.6f, cb);
  ASSERT_EQ(t->TimedCallbacks().size(), 2u);
  EXPECT_EQ(t->TimedCallbacks()[1].first, "oldVersionDefaultKey");
  EXPECT_EQ(t->TimedCallbacks()[1].second.time, 0.6f);
  t->SetTimedCallback(0, nullptr);
  EXPECT_EQ(t->TimedCallbacks().size(), 1u);
  t->ClearAllTimedCallbacks();
  EXPECT_TRUE(t->TimedCallbacks().empty());
}

TEST_F(TweenTest, FinishedDelegatesAddRemoveAndReplace) {
  auto* t = Scaled();
  auto* r = t->gameObject()->AddComponent<Receiver>();
  t->AddOnFinishedDelegate(TweenCallback(r, &Receiver::OnTween));
  t->AddOnFinishedDelegate(TweenCallback(r, &Receiver::OnOther));
  t->AddOnFinishedDelegate(nullptr);
  // The callback is built anew here, so removal has to compare the target and the method rather
  // than the identity of the callback object. Empty callbacks are ignored by both adding and
  // removing.
  t->RemoveOnFinishedDelegate(TweenCallback(r, &Receiver::OnOther));
  t->RemoveOnFinishedDelegate(nullptr);
  t->Play(true);
  engine.StepFrames(5, 0.25f);
  EXPECT_EQ(r->finished.size(), 1u);
  EXPECT_TRUE(r->others.empty());
  // Setting replaces the whole list: the backward run reports to OnOther alone, and the count of
  // OnTween stays where the first run left it.
  t->SetOnFinishedDelegate(TweenCallback(r, &Receiver::OnOther));
  t->Play(false);
  engine.StepFrames(5, 0.25f);
  EXPECT_EQ(r->finished.size(), 1u);
  EXPECT_EQ(r->others.size(), 1u);
}

TEST_F(TweenTest, FinishCallbackMayStartTheNextRun) {
  auto* t = Scaled();
  int runs = 0;
  // The new run starts while the old one is still finishing. The ending code must not switch the
  // tween off after this call, or the way back would stop before it began. The null callback takes
  // the place of this lambda, so it runs once and not at both ends.
  TweenCallback back = [&](ITweener* tw) {
    ++runs;
    tw->SetBeginState(0, nullptr);
  };
  t->SetEndState(0, back);
  engine.StepFrames(5, 0.25f);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(t->IsRun());
  EXPECT_TRUE(t->IsReversed());
  engine.StepFrames(5, 0.25f);
  EXPECT_TRUE(t->IsBeginStateSet());
  EXPECT_EQ(runs, 1);
}

TEST_F(TweenTest, InvokeWhenFinishedCallsTheMethodByNameAfterOnFinished) {
  auto* t = Scaled();
  auto* r = t->gameObject()->AddComponent<Receiver>();
  std::vector<std::string> order;
  // Both a named method and an action are set. Done is called once and the action stays out of the
  // order list, as it serves just as a fallback.
  t->invokeWhenFinished.script = r;
  t->invokeWhenFinished.method = "Done";
  t->invokeWhenFinished.toDo = [&] { order.push_back("toDo"); };
  t->SetEndState(0, [&](ITweener*) { order.push_back("finished"); });
  engine.StepFrames(6, 0.25f);
  EXPECT_EQ(r->done, 1);
  EXPECT_EQ(order, std::vector<std::string>{"finished"});  // the named call wins over the action

  t->style = Tweener::Style::Loop;
  t->SetBeginStateDefault();
  engine.StepFrames(12, 0.25f);
  EXPECT_EQ(r->done, 1);  // loops never finish
}

TEST_F(TweenTest, InvokeDataFallsBackToItsActionAndReportsWhetherItCalled) {
  auto* r = GameObject::Create("Receiver")->AddComponent<Receiver>();
  // With nothing set, Call returns false. An action alone is enough, and a script without a method
  // name still leads to the action.
  InvokeData data;
  EXPECT_FALSE(data.Call());
  int actions = 0;
  data.toDo = [&] { ++actions; };
  data.script = r;
  EXPECT_TRUE(data.Call());  // no method name: the action
  EXPECT_EQ(actions, 1);
  data.method = "Done";
  // The result says that a call was arranged, not that it has run. After three frames, 0.375 s,
  // Done is still waiting for its 0.5 s; two more frames take it past that.
  EXPECT_TRUE(data.Call(0.5f));
  engine.StepFrames(3, 0.125f);
  EXPECT_EQ(r->done, 0);
  engine.StepFrames(2, 0.125f);
  EXPECT_EQ(r->done, 1);
  // Destruction takes effect with the frame, hence the step before the next call. The method name
  // is still set then, and the lost target alone brings the action back.
  engine::Object::Destroy(r->gameObject());
  engine.Step(0.125f);
  EXPECT_TRUE(data.Call());  // a destroyed target counts as unset
  EXPECT_EQ(actions, 2);
  data.Reset();
  EXPECT_FALSE(data.Call());
  EXPECT_TRUE(data.method.empty());
}

TEST_F(TweenTest, WaitTimerRunsOnScaledTimeEvenOnAnIdleTween) {
  auto* t = Scaled();
  int runs = 0;
  engine::Time::set_timeScale(0);
  // The tween ignores nothing here: with the time scale at 0 ten frames do not count towards the
  // wait. Afterwards three frames give 0.375 s and the fourth completes the 0.5 s.
  t->RunWaitTimer(0.5f, [&] { ++runs; });
  engine.StepFrames(10, 0.125f);
  EXPECT_EQ(runs, 0);
  engine::Time::set_timeScale(1);
  engine.StepFrames(3, 0.125f);
  EXPECT_EQ(runs, 0);
  engine.Step(0.125f);
  EXPECT_EQ(runs, 1);
  engine.StepFrames(10, 0.125f);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(t->IsRun());
  // A routine that failed to start on the idle tween would leave this message in the log, so its
  // absence is checked along with the count.
  EXPECT_FALSE(log.Contains("Routine couldn't be started"));
}

TEST_F(TweenTest, WaitTimerSurvivesTheRunEndingAndCanBeReset) {
  auto* t = Scaled();
  int runs = 0;
  t->SetEndStateDefault();
  // The run takes about 1 s and the timer 2 s. After six frames of 0.25 s the tween is idle, and
  // the eighth frame completes the timer, so it cannot depend on the run.
  t->RunWaitTimer(2.0f, [&] { ++runs; });
  engine.StepFrames(6, 0.25f);
  EXPECT_FALSE(t->IsRun());  // the run ended; the timer did not
  engine.StepFrames(2, 0.25f);
  EXPECT_EQ(runs, 1);

  // Adds 10 rather than 1, so a timer that fired in spite of the reset would be told apart from a
  // repeat of the first one.
  t->RunWaitTimer(0.5f, [&] { runs += 10; });
  engine.Step(0.25f);
  t->ResetWaitTimer();
  EXPECT_FALSE(t->WaitAndDoCallback);
  engine.StepFrames(4, 0.25f);
  EXPECT_EQ(runs, 1);
}

TEST_F(TweenTest, WaitTimerRestartsWhenRunAgain) {
  auto* t = Scaled();
  std::vector<int> frames;
  t->RunWaitTimer(0.5f, [&] { frames.push_back(engine::Time::frameCount()); });
  engine.Step(0.25f);
  const int restart = engine::Time::frameCount();
  // The first timer would have fired one frame after the restart and the second fires two frames
  // after it. Both write to the same list, so the exact comparison proves the old one is gone and
  // the wait began afresh.
  t->ResetWaitTimer();
  t->RunWaitTimer(0.5f, [&] { frames.push_back(engine::Time::frameCount()); });
  engine.StepFrames(4, 0.25f);
  EXPECT_EQ(frames, std::vector<int>{restart + 2});
}

// --- Kinds -----------------------------------------------------------------------------------

TEST_F(TweenTest, StartersTakeTheCurrentValueAsBeginAndRunForward) {
  GameObject* go = GameObject::Create("Target");
  go->transform()->set_localPosition({2, 0, 0});
  go->transform()->set_localScale({1, 1, 1});
  // The starters read the present value as their begin. After 0.5 s the position is halfway from
  // (2, 0, 0) to (4, 2, 0), and the scale, with 2 s to go from 1 to 3, has done a quarter and
  // stands at 1.5. Twelve frames in total are enough for the longest run.
  auto* pos = TweenPosition::SetPosition(go, {4, 2, 0}, 1.0f);
  auto* scale = TweenScale::SetScale(go, {3, 3, 3}, 2.0f);
  auto* rot = TweenRotation::SetRatation(go, {0, 0, 90}, 1.0f);
  // No frame has passed since the first call, so asking again gives the same component with the
  // same begin value.
  EXPECT_EQ(TweenPosition::SetPosition(go, {4, 2, 0}, 1.0f), pos);  // reused, not added twice
  for (Tweener* t : std::vector<Tweener*>{pos, scale, rot}) {
    EXPECT_TRUE(t->IsRun());
    EXPECT_FALSE(t->IsReversed());
  }
  engine.StepFrames(2, 0.25f);
  ExpectVec(go->transform()->localPosition(), {3, 1, 0});
  ExpectVec(go->transform()->localScale(), {1.5f, 1.5f, 1.5f});
  EXPECT_NEAR(go->transform()->localEulerAngles().z, 45.0f, 1e-3f);
  engine.StepFrames(10, 0.25f);
  ExpectVec(go->transform()->localPosition(), {4, 2, 0});
  ExpectVec(go->transform()->localScale(), {3, 3, 3});
  EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTest, ScaleAndRotationDriveAnotherTransformWhenSet) {
  auto* t = Make<TweenScale>();
  GameObject* other = GameObject::Create("Other");
  // With a target set, the tween writes to that transform and must leave the scale of its own
  // object alone.
  t->targetTransform = other->transform();
  t->beginScale = {1, 1, 1};
  t->endScale = {2, 4, 6};
  t->SetEndStateImmediately();
  ExpectVec(other->transform()->localScale(), {2, 4, 6});
  ExpectVec(t->transform()->localScale(), {1, 1, 1});
  EXPECT_EQ(t->TargetTransform(), other->transform());
}

TEST_F(TweenTest, TransformTweenCoversItsShareOfTheRemainingWay) {
  GameObject* go = GameObject::Create("Mover");
  GameObject* goal = GameObject::Create("Goal");
  goal->transform()->set_position({8, 0, 0});
  auto* t = TweenTransform::SetTransform(go, goal->transform(), 1.0f);
  t->ignoreTimeScale = false;
  // A frame covers the factor's share of the distance still left, not of the whole way: 0.25 x 8 =
  // 2, then 0.5 x 6 = 3, which makes 5. A straight blend between fixed ends would stand at 4.
  engine.Step(0.25f);
  ExpectVec(go->transform()->position(), {2, 0, 0});
  engine.Step(0.25f);
  ExpectVec(go->transform()->position(), {5, 0, 0});  // half of the remaining 6
  engine::Object::Destroy(goal);
  engine.Step(0.25f);  // the goal goes at the end of this frame
  const Vector3 left = go->transform()->position();
  engine.StepFrames(2, 0.25f);  // a destroyed goal leaves the object where it is
  ExpectVec(go->transform()->position(), left);
  EXPECT_TRUE(t->IsEndStateSet());  // the run still ends
}

TEST_F(TweenTest, ColorTweenFindsItsHolderInOrder) {
  // An interface holder.
  GameObject* a = GameObject::Create("Interface");
  auto* holder = a->AddComponent<ColorHolder>();
  // The begin colour comes from the holder at this call. Halfway to (1, 0, 0, 0) red is (0.2 + 1)
  // / 2 = 0.6 and alpha 0.8 / 2 = 0.4.
  auto* ta = TweenColor::SetColor(a, {1, 0, 0, 0}, 1.0f);
  ExpectColor(ta->beginColor, {0.2f, 0.4f, 0.6f, 0.8f});
  ta->ignoreTimeScale = false;
  engine.StepFrames(2, 0.25f);
  ExpectColor(holder->color, {0.6f, 0.2f, 0.3f, 0.4f});

  // A sprite wins over the interface and gets its renderer switched by alpha.
  GameObject* b = GameObject::Create("Sprite");
  auto* sprite = b->AddComponent<engine::vorlSprite>();
  auto* bHolder = b->AddComponent<ColorHolder>();
  auto* tb = b->AddComponent<TweenColor>();
  tb->beginColor = {1, 1, 1, 0};
  tb->endColor = {0, 1, 0, 1};
  tb->Play(true);
  engine.Step(0.125f);  // started: the renderer is handled from now on
  tb->SetBeginStateImmediately();
  ExpectColor(sprite->color(), {1, 1, 1, 0});
  EXPECT_FALSE(sprite->renderer()->enabled());
  tb->SetEndStateImmediately();
  ExpectColor(sprite->color(), {0, 1, 0, 1});
  EXPECT_TRUE(sprite->renderer()->enabled());
  // The interface holder was on the object all along, so a count of zero shows that the sprite was
  // chosen instead of it, not as well.
  EXPECT_EQ(bHolder->writes, 0);

  // A batched sprite's renderer is left to its batching.
  GameObject* c = GameObject::Create("Batched");
  auto* batched = c->AddComponent<engine::vorlSprite>();
  c->AddComponent<tmBatchObject>();
  auto* tc = c->AddComponent<TweenColor>();
  tc->Play(true);
  engine.Step(0.125f);
  const bool before = batched->renderer()->enabled();
  ASSERT_TRUE(before);  // so the zero alpha below would have switched it off
  tc->SetBeginStateImmediately();
  EXPECT_EQ(batched->color().a, 0.0f);
  EXPECT_EQ(batched->renderer()->enabled(), before);
}

TEST_F(TweenTest, ColorTweenWritesTheSharedMaterialAndRefusesUnsuitableOnes) {
  GameObject* good = GameObject::Create("Good");
  auto* renderer = good->AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>();
  material->SetColor("_Color", {0, 0, 0, 1});
  renderer->set_sharedMaterial(material);
  auto* t = good->AddComponent<TweenColor>();
  // With just the alpha channel open, the material keeps its black and takes the 0.25. The test
  // reads its own pointer, so it also shows that the shared material was written and not an
  // instance of it.
  t->useChanelMask = {false, false, false, true};
  EXPECT_TRUE(t->IsOnlyAlphaTween());
  t->set_CurrentColor({1, 1, 1, 0.25f});
  ExpectColor(material->color(), {0, 0, 0, 0.25f});
  EXPECT_FALSE(log.Contains("Wrong material!"));

  // A renderer without a material is reported once the tween is added. The tween then counts as
  // not set up, reads as black and ignores writes.
  GameObject* bare = GameObject::Create("Bare");
  bare->AddComponent<engine::MeshRenderer>();  // no material at all
  auto* tBare = bare->AddComponent<TweenColor>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Wrong material!"));
  EXPECT_FALSE(tBare->IsReferenceSetUp());
  ExpectColor(tBare->CurrentColor(), Color::black());
  tBare->SetEndStateImmediately();  // writes nothing, no crash

  GameObject* none = GameObject::Create("None");
  // The warning above would still be found in the captured log, so it is cleared first. An object
  // with no renderer at all must give black without a warning.
  log.Clear();
  auto* tNone = none->AddComponent<TweenColor>();
  EXPECT_FALSE(log.Contains("Wrong material!"));
  ExpectColor(tNone->CurrentColor(), Color::black());
}

TEST_F(TweenTest, ColorTweenTargetAndChangeEvent) {
  GameObject* other = GameObject::Create("Other");
  auto* holder = other->AddComponent<ColorHolder>();
  auto* t = Make<TweenColor>("Own");
  std::vector<Color> seen;
  auto sub = t->OnColorChanged.Add([&](Color c) { seen.push_back(c); });
  EXPECT_EQ(t->TargetName(), "Own");
  t->set_Target(other);
  EXPECT_EQ(t->TargetName(), "Other");
  // With green closed, the holder keeps its own 0.4 while the other channels go to 1. The event
  // carries this masked result, not the colour that was asked for.
  t->useChanelMask.g = false;
  t->set_CurrentColor({1, 1, 1, 1});
  ExpectColor(holder->color, {1, 0.4f, 1, 1});
  ASSERT_EQ(seen.size(), 1u);
  ExpectColor(seen[0], {1, 0.4f, 1, 1});
  // Clearing the target falls back to the tween's own object, so Target does not turn null here.
  t->set_Target(nullptr);
  EXPECT_EQ(t->Target(), t->gameObject());
  // The first argument is the new colour and the second supplies the closed channels, so green
  // comes out as 0.
  EXPECT_EQ(t->ApplyChanelMask({1, 1, 1, 1}, {0, 0, 0, 0}).g, 0.0f);
}

TEST_F(TweenTest, CameraMaterialParticleAndLightKinds) {
  GameObject* camGo = GameObject::Create("Cam");
  auto* cam = camGo->AddComponent<engine::Camera>();
  auto* size = camGo->AddComponent<TweenCameraSize>();
  size->beginSize = 2;
  size->endSize = 6;
  auto* height = camGo->AddComponent<TweenCameraHeight>();
  height->beginHeight = 1;
  height->endHeight = 0.5f;
  auto* fov = camGo->AddComponent<TweenFOV>();
  fov->beginFOV = 30;
  fov->endFOV = 90;
  int fovUpdates = 0;
  auto sub = fov->OnFovUpdate.Add([&] { ++fovUpdates; });
  // After half of the 1 s run the size is (2 + 6) / 2 = 4, the view angle 60 and the height 0.75.
  // The rectangle's y follows as (1 - 0.75) / 2 = 0.125, which keeps the view centred. The angle
  // reports once per frame.
  for (Tweener* t : std::vector<Tweener*>{size, height, fov}) t->SetEndStateDefault();
  engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(cam->orthographicSize, 4.0f, 1e-4f);
  EXPECT_NEAR(cam->rect.height, 0.75f, 1e-4f);
  EXPECT_NEAR(cam->rect.y, 0.125f, 1e-4f);
  EXPECT_NEAR(cam->fieldOfView, 60.0f, 1e-3f);
  EXPECT_EQ(fovUpdates, 2);

  GameObject* matGo = GameObject::Create("Mat");
  auto* renderer = matGo->AddComponent<engine::MeshRenderer>();
  auto shared = std::make_shared<engine::Material>();
  shared->SetFloat("_Transparency", 0.2f);
  renderer->set_sharedMaterial(shared);
  // The fade runs on the renderer's own copy of the material: halfway from 0.2 to 1 it stands at
  // 0.6 while the shared one keeps 0.2, so other objects using that material do not fade along.
  auto* fade = TweenMaterialTransparency::SetTransparency(matGo, 1.0f, 1.0f);
  EXPECT_NEAR(fade->beginTransparency, 0.2f, 1e-6f);
  EXPECT_NE(fade->TargetMaterial(), shared.get());  // the renderer's own instance
  engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(fade->CurrentTransparency(), 0.6f, 1e-4f);
  EXPECT_NEAR(shared->GetFloat("_Transparency"), 0.2f, 1e-6f);

  GameObject* psGo = GameObject::Create("Particles");
  auto* ps = psGo->AddComponent<engine::ParticleSystem>();
  ps->startSize = 1;
  TweenParticleSystemStartSize::SetSize(psGo, 3.0f, 1.0f);
  // Ambient light is global and the starter takes the present value as its begin, so it is set to
  // a known black first. The object with the particles merely carries the tween.
  engine::RenderSettings::set_ambientLight({0, 0, 0, 1});
  TweenAmbientLight::SetGlobalAmbientColor(psGo, {1, 1, 1, 1}, 1.0f);
  engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(ps->startSize, 2.0f, 1e-4f);
  ExpectColor(engine::RenderSettings::ambientLight(), {0.5f, 0.5f, 0.5f, 1});
}

TEST_F(TweenTest, TextureOffsetAndSpriteScaleKinds) {
  GameObject* bare = GameObject::Create("Bare");
  // Without a holder the starter still returns a tween. Its offset then reads -1 and it stays
  // idle, so callers do not get a null.
  auto* none = TweenTextureOffset::SetOffset(bare, 1.0f, {1, 1});
  EXPECT_EQ(none->CurrentOffset().x, -1.0f);
  EXPECT_FALSE(none->IsRun());

  GameObject* quad = GameObject::Create("Quad");
  auto* holder = quad->AddComponent<OffsetHolder>();
  // Unlike the starters for position or scale, this one takes the begin offset and leaves the run
  // to the caller. Half a second after the start, (0.5, 0.5) on its way to (1, 0) is (0.75, 0.25).
  auto* t = TweenTextureOffset::SetOffset(quad, 1.0f, {1, 0});
  EXPECT_FALSE(t->IsRun());  // set up only
  EXPECT_EQ(t->beginOffset.x, 0.5f);
  t->SetEndStateDefault();
  engine.StepFrames(2, 0.25f);
  EXPECT_NEAR(holder->offset.x, 0.75f, 1e-4f);
  EXPECT_NEAR(holder->offset.y, 0.25f, 1e-4f);

  GameObject* spriteGo = GameObject::Create("Sprite");
  auto* sprite = spriteGo->AddComponent<engine::vorlSprite>();
  auto* scale = spriteGo->AddComponent<TweenVorlSpriteScale>();
  scale->beginScale = {1, 1, 1};
  scale->endScale = {3, 2, 1};
  // This kind writes the sprite's own scale. The transform has to stay at 1, or the sprite would
  // be enlarged twice.
  scale->SetEndStateImmediately();
  ExpectVec(sprite->scale(), {3, 2, 1});
  ExpectVec(spriteGo->transform()->localScale(), {1, 1, 1});
  EXPECT_EQ(scale->Sprite(), sprite);
}

}  // namespace
