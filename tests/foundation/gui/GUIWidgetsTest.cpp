/*
 * Drives small GUI components through simulated time and checks the values and callbacks they give
 * out. The countdown timer is a plain object advanced by hand through UpdateTimer, while the
 * counter, progress bar, bounce and holder tests put components on game objects and step the
 * fixture's engine. Two derived fixtures prepare a component with known timings, and the expected
 * numbers in their tests follow from those settings. Many changes show only after engine steps, so
 * the order of setting, stepping and checking matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ControlHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/gui/GUIBounceControl.h"
#include "foundation/gui/GUIDynamicCounter.h"
#include "foundation/gui/GUITimer.h"
#include "foundation/gui/IconActive.h"
#include "foundation/gui/LabelWithShadow.h"
#include "foundation/gui/ProgressBar.h"
#include "foundation/render/vorlProgressBar.h"
#include "foundation/render/vorlTextMesh.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

using gui_test::kFrame;

class GUIWidgetsTest : public testing_support::WorldTest {
 protected:
  // Inside the fixture, engine is the inherited member, while engine:: still finds the namespace,
  // because name lookup before :: ignores variables.
  void Run(float seconds) { gui_test::RunFor(engine, seconds); }
};

TEST_F(GUIWidgetsTest, TimerReportsEachWholeSecondRoundedUpAndZeroAtTheEnd) {
  GUITimer timer;
  std::vector<int> shown;
  auto token = timer.OnTimerChanged.Add([&](int s) { shown.push_back(s); });
  timer.InitializeTimer(5.5f, true);
  timer.UpdateTimer(0.3f);
  EXPECT_TRUE(shown.empty()) << "5.2 s left";
  timer.UpdateTimer(0.3f);
  EXPECT_EQ(shown, std::vector<int>{5}) << "4.9 s left";
  // One step of 4 s passes 4, 3, 2 and 1 but raises a single event, with the first whole second
  // passed.
  timer.UpdateTimer(4.0f);
  timer.UpdateTimer(1.0f);
  EXPECT_EQ(shown, (std::vector<int>{5, 4, 0})) << "4.9 -> 0.9 passes 4, the end reports 0";
  EXPECT_FALSE(timer.IsTimerActive());
  EXPECT_FLOAT_EQ(timer.TimerInSeconds(), 0);
  timer.UpdateTimer(1.0f);
  EXPECT_EQ(shown.size(), 3u) << "a stopped timer stays quiet";
  timer.set_TimerInSeconds(3.7f);
  // A forced event drops the fraction, so 3.7 is given as 3.
  timer.ForceTimeChangeEvent();
  EXPECT_EQ(shown.back(), 3);
}

TEST_F(GUIWidgetsTest, DynamicCounterClimbsByItsFilterAndJumpsDown) {
  auto* go = GameObject::Create("counter");
  auto* label = GameObject::Create("label")->AddComponent<vorlTextMesh>();
  auto* counter = go->AddComponent<GUIDynamicCounter>();
  counter->counterLabel = label;
  int changes = 0;
  auto token = counter->OnCounterValueChanged.Add([&] { ++changes; });
  counter->SetValue(100, false);
  // One frame brings the label to 10 on its way to 100, and that move raises one event.
  engine.Step(kFrame);
  EXPECT_EQ(label->text(), "10");
  EXPECT_EQ(changes, 1);
  Run(3);
  EXPECT_FLOAT_EQ(counter->CurrentValue(), 100);
  EXPECT_EQ(label->text(), "100");
  counter->SetValue(40, false);
  engine.Step(kFrame);
  EXPECT_EQ(label->text(), "40") << "a lower target is reached in one step";
  // Counted after the drop to 40, so that only the immediate call below could still alter it; no
  // engine step runs in between.
  const int before = changes;
  counter->SetValue(7, true);
  EXPECT_EQ(label->text(), "7");
  EXPECT_EQ(changes, before) << "an immediate value raises nothing";
}

class ProgressBarTest : public GUIWidgetsTest {
 protected:
  void SetUp() override {
    auto* go = GameObject::Create("progress");
    cell = go->AddComponent<ProgressBar>();
    bar = go->AddComponent<vorlProgressBar>();
    cell->progressBar = bar;
    cell->fillTime = 2;
    // The bar reference and fillTime are in place before this first update, which puts the empty
    // fill on the bar.
    cell->UpdateFill(0, false);
  }
  ProgressBar* cell = nullptr;
  vorlProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, FillRunsBetweenItsBoundsAtItsSpeed) {
  // The bar shows 0.1 + 0.8 * fill, so fill 0 gives 0.1 and fill 1 gives 0.9. With fillTime 2 the
  // speed is 0.4 per second, that is 0.8 / 2.
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.1f);
  EXPECT_FLOAT_EQ(cell->SpeedFill(), 0.4f);
  int done = 0;
  cell->SetFillAmount(0.8f, false, [&] { ++done; });  // 0.8 / 0.4 = 2 s
  Run(1);
  EXPECT_NEAR(cell->ActualFill(), 0.4f, 0.02f);
  EXPECT_EQ(done, 0);
  // 2.1 s in all leaves a small margin past the 2 s the fill needs, since progress is made in
  // whole frames.
  Run(1.1f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.1f + 0.8f * 0.8f);
  // The immediate form calls back before it returns, so done is checked without a step.
  cell->SetFillAmount(7, true, [&] { ++done; });  // clamped
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.9f);
}

TEST_F(ProgressBarTest, SameValueOnlyCallsBackAndANewRequestReplacesTheRunningOne) {
  int done = 0;
  cell->SetFillAmount(0, false, [&] { ++done; });
  EXPECT_EQ(done, 1);
  cell->SetFillAmount(1, false, [&] { ++done; });
  Run(0.5f);
  // After 0.5 s the fill is near 0.2 and needs about as long to go back. Adding 10 tells the
  // callbacks apart: 1 + 10 = 11, while 12 would mean the replaced request had called back too.
  cell->SetFillAmount(0, false, [&] { done += 10; });
  Run(1);
  EXPECT_EQ(done, 11);
  EXPECT_FLOAT_EQ(cell->ActualFill(), 0);
  // With no fill time to divide by, the speed is the constant minimum instead of an infinite
  // value.
  cell->fillTime = 0;
  EXPECT_FLOAT_EQ(cell->SpeedFill(), ProgressBar::kMinSpeed);
}

// Bounces take 0.2 s with a 0.4 s pause between them, so a looping cycle lasts 0.6 s and the
// second bounce covers roughly 0.6 s to 0.8 s after Show.
class BounceTest : public GUIWidgetsTest {
 protected:
  void SetUp() override {
    bounce = GameObject::Create("bounce")->AddComponent<GUIBounceControl>();
    bounce->duration = 0.2f;
    bounce->middleDelay = 0.4f;
  }
  GUIBounceControl* bounce = nullptr;
};

TEST_F(BounceTest, LoopingBouncesUntilHiddenThenTheRunningOneEnds) {
  bounce->loopBounce = true;
  bounce->Show();
  ASSERT_NE(bounce->BounceTween(), nullptr) << "added when missing";
  EXPECT_TRUE(bounce->IsActive());
  EXPECT_FLOAT_EQ(bounce->BounceTween()->duration, 0.2f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(bounce->BounceTween()->Factor(), 0) << "back at the begin state for the pause";
  // 0.3 + 0.4 = 0.7 s puts the check about halfway through the second bounce.
  Run(0.4f);
  EXPECT_GT(bounce->BounceTween()->Factor(), 0) << "the second bounce runs";
  // Hide clears the active state at once but lets the running bounce reach its end, where the
  // factor stays 1.
  bounce->Hide();
  EXPECT_FALSE(bounce->IsActive());
  Run(0.5f);
  EXPECT_FLOAT_EQ(bounce->BounceTween()->Factor(), 1) << "the running bounce finished";
  Run(1);
  EXPECT_FLOAT_EQ(bounce->BounceTween()->Factor(), 1) << "and no further one started";
}

TEST_F(BounceTest, SingleBounceGoesIdleAndImmediateHideSnapsBack) {
  bounce->Show();
  Run(0.5f);
  EXPECT_FALSE(bounce->IsActive());
  EXPECT_FLOAT_EQ(bounce->BounceTween()->Factor(), 1);
  bounce->loopBounce = true;
  bounce->Show();
  // Stops partway through the 0.2 s bounce; a factor of 0 afterwards then comes from the snap
  // back, as a finished bounce rests at 1.
  Run(0.1f);
  bounce->HideImmediately();
  EXPECT_FLOAT_EQ(bounce->BounceTween()->Factor(), 0);
  EXPECT_FALSE(bounce->BounceTween()->enabled());
}

TEST_F(BounceTest, RandomPauseStaysWithinHalfAndOneAndAHalfTimesTheMiddleDelay) {
  bounce->loopBounce = true;
  bounce->randomMiddleDelay = true;
  bounce->randomMiddleDelayPercent = 50;
  bounce->duration = 0.05f;
  bounce->middleDelay = 1;
  bounce->Show();
  // The lengths of the runs of frames at the begin state: the pauses between bounces.
  std::vector<int> pauses{0};
  for (int frame = 0; frame < 60 * 12; ++frame) {
    engine.Step(kFrame);
    const bool resting = bounce->BounceTween()->Factor() == 0;
    // A new entry opens on the first moving frame after a pause; further moving frames find a 0 at
    // the back and add nothing.
    if (resting)
      ++pauses.back();
    else if (pauses.back() > 0)
      pauses.push_back(0);
  }
  pauses.pop_back();  // the one still running
  ASSERT_GE(pauses.size(), 5u);
  float shortest = 10, longest = 0;
  for (size_t i = 1; i < pauses.size(); ++i) {  // the first is the start delay
    const float pause = static_cast<float>(pauses[i]) * kFrame;
    shortest = std::min(shortest, pause);
    longest = std::max(longest, pause);
  }
  // 50 percent around a 1 s delay gives 0.5 s to 1.5 s. Two frames of slack allow for pauses being
  // counted in whole frames.
  EXPECT_GE(shortest, 0.5f - 2 * kFrame);
  EXPECT_LE(longest, 1.5f + 2 * kFrame);
  EXPECT_GT(longest - shortest, 0.1f) << "the pauses are spread";
}

}  // namespace

namespace {

TEST_F(GUIWidgetsTest, SmallHoldersMirrorFlagsAndTexts) {
  auto* go = GameObject::Create("holder");
  auto* icon = go->AddComponent<IconActive>();
  auto* menu = GameObject::Create("main menu");
  auto* pack = GameObject::Create("pack");
  icon->mainMenu = menu;
  icon->pack = pack;
  menu->SetActive(false);
  // The icon copies the menu's active flag to the pack as frames run, so a few frames pass before
  // the check.
  engine.StepFrames(3);
  EXPECT_FALSE(pack->activeSelf());
  menu->SetActive(true);
  engine.StepFrames(3);
  EXPECT_TRUE(pack->activeSelf());

  auto* shadowed = go->AddComponent<LabelWithShadow>();
  EXPECT_EQ(shadowed->Text(), "") << "no label yet";
  shadowed->label = GameObject::Create("label")->AddComponent<vorlTextMesh>();
  shadowed->shadow = GameObject::Create("shadow")->AddComponent<vorlTextMesh>();
  // One setter writes both meshes, which keeps the shadow's text equal to the label's.
  shadowed->set_Text("42");
  EXPECT_EQ(shadowed->Text(), "42");
  EXPECT_EQ(shadowed->shadow.get()->text(), "42");
}

}  // namespace
