#include "foundation/gui/GUIControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "ControlHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/gui/GUIInputGate.h"
#include "foundation/gui/GUIPopup.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

using gui_test::kFrame;

class GUIControlTest : public testing_support::WorldTest {
 protected:
  // A control on its own object with one tween of `duration` seconds, shown after `showDelay`
  // and hidden after `hideDelay`.
  template <class C = GUIControl>
  C* MakeControl(const char* name, float duration, float showDelay = 0, float hideDelay = 0,
                 engine::Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    auto* control = go->AddComponent<C>();
    GUIControl::TweenData& entry = gui_test::AddFactorTween(*go, *control, duration);
    entry.showDelay = showDelay;
    entry.hideDelay = hideDelay;
    return control;
  }
  static Tweener* TweenOf(GUIControl* control) { return control->tweensData[0].tween.get(); }
  void Run(float seconds) { gui_test::RunFor(engine, seconds); }

  std::vector<GUIControl*> finished;
  GUIControl::Callback Record() {
    return [this](GUIControl* c) { finished.push_back(c); };
  }
};

TEST_F(GUIControlTest, ShowWaitsForItsDelayAndTweenThenCallsBackOnce) {
  GUIControl* control = MakeControl("panel", 0.5f, 0.3f);
  control->Show(Record());
  EXPECT_TRUE(finished.empty());
  Run(0.25f);
  EXPECT_FLOAT_EQ(TweenOf(control)->Factor(), 0) << "still inside the show delay";
  Run(0.3f);
  EXPECT_TRUE(control->IsAnimating());
  EXPECT_TRUE(finished.empty());
  Run(0.5f);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], control);
  EXPECT_TRUE(control->IsShown());
  Run(1);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(GUIControlTest, HideRunsBackAndSwitchesOffTheObjectsToHide) {
  GUIControl* control = MakeControl("panel", 0.4f, 0, 0.2f);
  auto* extra = GameObject::Create("glow");
  control->deactivateOnHideObjects.emplace_back(extra);
  control->ShowImmediately();
  ASSERT_TRUE(control->IsShown());
  control->Hide(Record());
  Run(0.5f);
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(extra->activeSelf());
  Run(0.3f);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_TRUE(control->IsHidden());
  EXPECT_FALSE(extra->activeSelf());
  EXPECT_TRUE(control->gameObject()->activeSelf()) << "a control at full scale stays active";
}

TEST_F(GUIControlTest, HiddenControlCollapsedToZeroScaleSwitchesItselfOff) {
  GUIControl* control = MakeControl("panel", 0.2f);
  control->ShowImmediately();
  control->transform()->set_localScale({0.005f, 1, 1});
  control->Hide();
  Run(0.5f);
  EXPECT_FALSE(control->gameObject()->activeSelf());
}

TEST_F(GUIControlTest, ShowOfAnEmptyControlCallsBackAtOnceAndKeepsWhatItSwitchedOn) {
  auto* control = GameObject::Create("empty")->AddComponent<GUIControl>();
  auto* extra = GameObject::Create("glow");
  extra->SetActive(false);
  control->deactivateOnHideObjects.emplace_back(extra);
  control->Show(Record());
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_TRUE(control->IsShown());
  EXPECT_TRUE(control->IsHidden());
  EXPECT_TRUE(extra->activeSelf());
  control->Hide(Record());
  EXPECT_EQ(finished.size(), 2u);
  EXPECT_FALSE(extra->activeSelf());
}

TEST_F(GUIControlTest, ImmediateFormsJumpAndCallBackInsideTheCall) {
  GUIControl* control = MakeControl("panel", 1);
  control->Show(Record(), true, true);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_FLOAT_EQ(TweenOf(control)->Factor(), 1);
  EXPECT_FALSE(TweenOf(control)->enabled());
  control->Hide(Record(), true, true);
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_FLOAT_EQ(TweenOf(control)->Factor(), 0);
}

TEST_F(GUIControlTest, UnderAnInactiveParentShowAndHideComplete) {
  auto* parent = GameObject::Create("parent");
  GUIControl* control = MakeControl("panel", 1, 0, 0, parent->transform());
  parent->SetActive(false);
  control->Show(Record());
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_FLOAT_EQ(TweenOf(control)->Factor(), 1);
  control->Hide(Record());
  ASSERT_EQ(finished.size(), 2u);
  EXPECT_FLOAT_EQ(TweenOf(control)->Factor(), 0);
}

TEST_F(GUIControlTest, ChildrenFollowWithTheirOwnDelays) {
  GUIControl* parent = MakeControl("parent", 0.2f);
  GUIControl* child = MakeControl("child", 0.2f, 0, 0, parent->transform());
  GUIControl::ControlData entry;
  entry.control = child;
  entry.showDelay = 0.5f;
  parent->controlsData.push_back(entry);
  EXPECT_FLOAT_EQ(parent->ShowDuration(), 0.7f);
  parent->Show(Record());
  Run(0.35f);
  EXPECT_TRUE(TweenOf(parent)->IsEndStateSet());
  EXPECT_FLOAT_EQ(TweenOf(child)->Factor(), 0);
  EXPECT_TRUE(finished.empty()) << "the child still animates";
  Run(0.6f);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_TRUE(child->IsShown());
}

TEST_F(GUIControlTest, IgnoredChildDoesNotHoldBackCompletion) {
  GUIControl* parent = MakeControl("parent", 0.1f);
  GUIControl* child = MakeControl("child", 5, 0, 0, parent->transform());
  child->notUsedForScreenAnimatingCondition = true;
  parent->controlsData.push_back({{}, engine::Ref<GUIControl>(child)});
  parent->Show(Record());
  Run(0.3f);
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_TRUE(child->IsAnimating());
}

TEST_F(GUIControlTest, UnsetEntriesAreSkipped) {
  GUIControl* control = MakeControl("panel", 0.1f);
  control->tweensData.push_back({});
  control->controlsData.push_back({});
  control->Show(Record());
  Run(0.3f);
  EXPECT_EQ(finished.size(), 1u);
  control->Hide(Record(), true, true);
  EXPECT_EQ(finished.size(), 2u);
}

TEST_F(GUIControlTest, VarianceSpreadsTheDelayWithinHalfEachWay) {
  GUIControl* control = MakeControl("panel", 0.01f);
  control->tweensData[0].showDelay = 1;
  control->tweensData[0].showDelayVariance = 1;
  control->Show(Record());
  Run(0.45f);
  EXPECT_FLOAT_EQ(TweenOf(control)->Factor(), 0) << "no delay is below 0.5 s";
  Run(1.2f);
  EXPECT_EQ(finished.size(), 1u) << "no delay is above 1.5 s";
}

TEST_F(GUIControlTest, ScaledTimeCompletionWaitsWhileTheGameIsPaused) {
  GUIControl* control = MakeControl("panel", 0.2f);
  auto* popup = MakeControl<GUIPopup>("popup", 0.2f);
  engine::Time::set_timeScale(0);
  control->Show(Record());
  popup->Show(Record());
  Run(1);
  ASSERT_EQ(finished.size(), 1u) << "the popup waits on real time";
  EXPECT_EQ(finished[0], popup);
  engine::Time::set_timeScale(1);
  Run(0.3f);
  EXPECT_EQ(finished.size(), 2u);
}

class GUIPopupTest : public GUIControlTest {};

TEST_F(GUIPopupTest, ImmediateHideRaisesOnPopupHideAndRestoresInputInsideTheCall) {
  auto* popup = MakeControl<GUIPopup>("popup", 0.3f);
  auto* blocker = popup->gameObject()->AddComponent<engine::BoxCollider>();
  popup->touchBlocker = blocker;
  popup->Show();
  EXPECT_TRUE(blocker->enabled());
  int raised = 0;
  auto token = popup->OnPopupHide.Add([&](GUIPopup* p) {
    EXPECT_EQ(p, popup);
    ++raised;
  });
  popup->HideImmediately();
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(blocker->enabled());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(engine::vorlUIManager::Instance()->InputEnabled());
}

TEST_F(GUIPopupTest, InputStaysOffUntilTheLastPopupHideEnds) {
  auto* quick = MakeControl<GUIPopup>("quick", 0.1f);
  auto* slow = MakeControl<GUIPopup>("slow", 1);
  quick->ShowImmediately();
  slow->ShowImmediately();
  slow->Hide();
  quick->Hide();
  auto* ui = engine::vorlUIManager::Instance();
  Run(0.4f);
  EXPECT_FALSE(quick->gameObject()->activeSelf()) << "the quick popup has hidden";
  EXPECT_FALSE(ui->InputEnabled()) << "the slow one still hides";
  Run(1);
  EXPECT_TRUE(ui->InputEnabled());
  EXPECT_EQ(GUIInputGate::InputHolds(), 0);
}

TEST_F(GUIPopupTest, PopupDestroyedWhileHidingGivesInputBack) {
  auto* popup = MakeControl<GUIPopup>("popup", 1);
  popup->ShowImmediately();
  popup->Hide();
  ASSERT_FALSE(engine::vorlUIManager::Instance()->InputEnabled());
  engine::Object::Destroy(popup->gameObject());
  Run(0.1f);
  EXPECT_TRUE(engine::vorlUIManager::Instance()->InputEnabled());
}

TEST_F(GUIPopupTest, BackKeyAndCloseButtonCloseThePopup) {
  auto* popup = MakeControl<GUIPopup>("popup", 0.1f);
  auto* button = GameObject::Create("close", popup->transform())->AddComponent<engine::vorlUIItem>();
  popup->closeButton = button;
  popup->gameObject()->SetActive(false);
  popup->Show();  // activation subscribes the close button
  Run(0.3f);
  int hidden = 0;
  auto token = popup->OnPopupHide.Add([&](GUIPopup*) { ++hidden; });
  button->OnClick.Invoke();
  Run(0.3f);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(button->OnClick.count(), 0u) << "deactivation drops the subscription";
  popup->Show();
  Run(0.3f);
  popup->BackButtonPressed();
  Run(0.3f);
  EXPECT_EQ(hidden, 2);
}

TEST_F(GUIPopupTest, RealTimerCountsRealSecondsInStepsOfAtMostOne) {
  auto* popup = MakeControl<GUIPopup>("popup", 0.1f);
  popup->useRealTimer = true;
  popup->Show();
  engine::Time::set_timeScale(0);
  Run(2);
  EXPECT_NEAR(popup->RealTimerTime(), 2, 0.02f);
  engine.Step(3);  // a long frame counts as one second
  EXPECT_NEAR(popup->RealTimerTime(), 3, 0.02f);
  popup->HideImmediately();
  EXPECT_FALSE(popup->IsRealTimerEnable());
  EXPECT_FLOAT_EQ(popup->RealTimerTime(), 0);
}

}  // namespace
