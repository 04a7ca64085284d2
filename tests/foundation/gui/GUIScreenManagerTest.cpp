/*
 * Checks the screen manager's stack of screens together with the input gate that closes during
 * transitions. Requests are queued and take effect in later frames, so a test asks for a screen,
 * runs the engine for some time and then looks at the stack, the active screen and the gate. Two
 * things keep the gate shut, a transition lock and a hold on input, and they end at different
 * moments. Further tests cover the transition plane, the notices sent to the Android side, and the
 * turning of the layout with the window.
 */
#include "foundation/gui/GUIScreenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AndroidInterop.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "foundation/gui/GUIInputGate.h"
#include "foundation/gui/GUILayouter.h"
#include "foundation/gui/GUIOrientationManger.h"
#include "foundation/gui/SizeHelper.h"
#include "foundation/tween/TweenScale.h"
#include "support/TestWorld.h"

namespace {

using engine::GameObject;

using gui_test::kFrame;

// A screen whose show and hide take 0.3 s; it counts its back-key presses.
class TestScreen : public GUIScreen {
 public:
  void BackButtonPressed() override { ++backPresses; }
  int backPresses = 0;
};

// The builder captures the type by value because it runs when the manager needs a new screen, long
// after this call has returned. It adds the derived TestScreen, which the manager handles through
// its GUIScreen base.
engine::TemplateRef ScreenTemplate(GUIScreenType type) {
  return engine::MakeTemplate("Screen" + ToString(type), [type](GameObject& go) {
    auto* screen = go.AddComponent<TestScreen>();
    screen->type = type;
    gui_test::AddFactorTween(go, *screen, 0.3f);
  });
}

class GUIScreenManagerTest : public testing_support::WorldTest {
 protected:
  // Achievements and Result get no template on purpose: two tests ask for them to see what happens
  // without one. Versus is named as a type that clears the history.
  void SetUp() override {
    manager = GameObject::Create("GUIScreenManager")->AddComponent<GUIScreenManager>();
    for (GUIScreenType type : {GUIScreenType::Main, GUIScreenType::Settings, GUIScreenType::Game,
                               GUIScreenType::Pause, GUIScreenType::Versus})
      manager->screensTemplates.push_back({type, ScreenTemplate(type)});
    manager->screensClearingHistory = {GUIScreenType::Versus};
  }
  void Run(float seconds) { gui_test::RunFor(engine, seconds); }
  // The vector runs from the bottom of the stack to the top, so the screen shown last is the last
  // entry. Hidden screens that were kept are listed too.
  std::vector<GUIScreenType> StackTypes() const {
    std::vector<GUIScreenType> types;
    for (GUIScreen* s : manager->Stack()) types.push_back(s->Type());
    return types;
  }
  static engine::vorlUIManager* Ui() { return engine::vorlUIManager::Instance(); }
  // Input on and no transition lock: the whole gate open.
  static bool Open() { return Ui()->IsEnabledInputTouches(); }

  GUIScreenManager* manager = nullptr;
  std::vector<GUIControl*> finished;
  // The callback may be handed a null control, as it is when there was nothing to hide, so it
  // stores the pointer without touching it.
  GUIControl::Callback Record() {
    return [this](GUIControl* c) { finished.push_back(c); };
  }
};

TEST_F(GUIScreenManagerTest, ShowLocksInputUntilTheScreenHasShownAndThePlaneDelayPassed) {
  manager->ShowScreen(GUIScreenType::Main, Record());
  EXPECT_FALSE(Open());
  EXPECT_EQ(manager->ActiveScreen(), GUIScreenType::None) << "the show step runs next frame";
  // Two frames are enough for the queued step to make the screen active but far too short for its
  // 0.3 s tween, so the transition lock is still on.
  Run(kFrame * 2);
  EXPECT_EQ(manager->ActiveScreen(), GUIScreenType::Main);
  EXPECT_TRUE(Ui()->LockedForTransition());
  // Past the tween but not yet past the plane delay. The callback has come and the transition lock
  // is off, while input is still held.
  Run(0.45f);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], manager->CurrentActiveScreen());
  EXPECT_FALSE(Ui()->LockedForTransition());
  EXPECT_FALSE(Ui()->InputEnabled()) << "input waits for the plane delay";
  Run(0.2f);
  EXPECT_TRUE(Open());
  // The first screen lies at depth 400 and the next at 300, so later screens are nearer to the
  // viewer.
  EXPECT_FLOAT_EQ(manager->CurrentActiveScreen()->transform()->localPosition().z, 400);
}

TEST_F(GUIScreenManagerTest, NewScreensStackUpAtFallingDepths) {
  manager->ShowScreen(GUIScreenType::Main);
  // Short of the 0.3 s the first show takes, so the second request arrives while the first is
  // still in progress.
  Run(0.1f);
  manager->ShowScreen(GUIScreenType::Settings);
  Run(1);
  ASSERT_EQ(StackTypes(), (std::vector<GUIScreenType>{GUIScreenType::Main, GUIScreenType::Settings}));
  EXPECT_FLOAT_EQ(manager->Stack()[1]->transform()->localPosition().z, 300);
  EXPECT_TRUE(Open());
}

TEST_F(GUIScreenManagerTest, ReusedScreenMovesToTheTopOnceAndCallsBack) {
  manager->ShowScreen(GUIScreenType::Main);
  Run(0.1f);
  manager->ShowScreen(GUIScreenType::Settings);
  Run(1);
  GUIScreen* main = manager->GetScreenByType(GUIScreenType::Main);
  // With Main and Settings on the stack this goes back to Main. The existing object moves to the
  // top, and Settings is switched off but stays in the stack for reuse.
  manager->ShowPreviousScreen();
  Run(1);
  EXPECT_EQ(StackTypes(), (std::vector<GUIScreenType>{GUIScreenType::Settings, GUIScreenType::Main}));
  EXPECT_EQ(manager->CurrentActiveScreen(), main);
  EXPECT_FALSE(manager->GetScreenByType(GUIScreenType::Settings)->gameObject()->activeSelf());
  EXPECT_TRUE(Open());
  manager->ShowScreen(GUIScreenType::Settings, Record());
  // Two frames are much less than a tween, so a callback by now shows that the reused screen
  // didn't wait for one.
  Run(kFrame * 2);
  ASSERT_EQ(finished.size(), 1u) << "a reused screen calls back at once";
  EXPECT_FALSE(Ui()->LockedForTransition());
  EXPECT_EQ(StackTypes(), (std::vector<GUIScreenType>{GUIScreenType::Main, GUIScreenType::Settings}));
  Run(1);
  EXPECT_TRUE(Open());
}

TEST_F(GUIScreenManagerTest, HudHiddenForPauseIsReusedWhenTheGameGoesOn) {
  manager->ShowScreen(GUIScreenType::Game);
  Run(1);
  GUIScreen* hud = manager->CurrentActiveScreen();
  // The game screen is hidden but keeps its place under the pause screen, which lets the same
  // object return later.
  manager->HideCurrentAndShow(GUIScreenType::Pause);
  Run(1);
  EXPECT_EQ(StackTypes(), (std::vector<GUIScreenType>{GUIScreenType::Game, GUIScreenType::Pause}));
  EXPECT_FALSE(hud->gameObject()->activeSelf());
  // Both requests are made with no frame between them, so the manager has to carry them out in
  // order: remove the pause screen first, then bring back the game screen.
  manager->HideCurrentScreen(true);
  manager->ShowScreen(GUIScreenType::Game);
  Run(1);
  EXPECT_EQ(StackTypes(), std::vector<GUIScreenType>{GUIScreenType::Game});
  // Comparing pointers proves reuse, since a fresh copy would have the same type.
  EXPECT_EQ(manager->CurrentActiveScreen(), hud);
  EXPECT_TRUE(hud->gameObject()->activeSelf());
  EXPECT_TRUE(Open());
}

TEST_F(GUIScreenManagerTest, HistoryClearingTypeLeavesOnlyItself) {
  manager->ShowScreen(GUIScreenType::Main);
  manager->ShowScreen(GUIScreenType::Settings);
  Run(1);
  manager->ShowScreen(GUIScreenType::Versus);
  Run(1);
  EXPECT_EQ(StackTypes(), std::vector<GUIScreenType>{GUIScreenType::Versus});
  EXPECT_EQ(manager->GetComponentsInChildren<GUIScreen>(true).size(), 1u) << "the others are destroyed";
  // Asking again for the type that cleared the stack must neither remove the screen for good nor
  // add a second one.
  manager->ShowScreen(GUIScreenType::Versus);
  Run(1);
  EXPECT_EQ(StackTypes(), std::vector<GUIScreenType>{GUIScreenType::Versus});
}

TEST_F(GUIScreenManagerTest, RemovingHideDestroysTheScreenAndLeavesNoEntry) {
  manager->ShowScreen(GUIScreenType::Main);
  manager->ShowScreen(GUIScreenType::Settings);
  Run(1);
  manager->HideCurrentScreen(true, Record());
  Run(1);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(StackTypes(), std::vector<GUIScreenType>{GUIScreenType::Main});
  EXPECT_EQ(manager->GetComponentsInChildren<GUIScreen>(true).size(), 1u);
  EXPECT_TRUE(Open());
}

TEST_F(GUIScreenManagerTest, InputAlwaysReturnsWhateverTheHidePath) {
  // An empty stack: the hide calls back with nothing and gives input back.
  manager->HideCurrentScreen(true, Record());
  Run(0.1f);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], nullptr);
  EXPECT_TRUE(Open());
  // A screen destroyed while it hides.
  manager->ShowScreen(GUIScreenType::Main);
  Run(1);
  GUIScreen* main = manager->CurrentActiveScreen();
  // With false the screen would stay in the stack after hiding. After 0.1 s of a 0.3 s tween it is
  // still on its way out, and that is when it gets destroyed.
  manager->HideCurrentScreen(false);
  Run(0.1f);
  ASSERT_FALSE(Open());
  engine::Object::Destroy(main->gameObject());
  Run(0.1f);
  EXPECT_TRUE(Open());
  // The destroyed screen's entry must go too, or the stack would hold a pointer to a dead object.
  EXPECT_TRUE(manager->Stack().empty());
  // A type without a template.
  manager->ShowScreen(GUIScreenType::Achievements);
  Run(1);
  EXPECT_TRUE(Open());
  // Both counts are checked besides the gate itself, because each path above took holds or locks
  // of its own and has to give back exactly as many.
  EXPECT_EQ(GUIInputGate::InputHolds(), 0);
  EXPECT_EQ(GUIInputGate::TransitionLocks(), 0);
}

TEST_F(GUIScreenManagerTest, ShowPreviousWithOneScreenAsksForNone) {
  manager->ShowScreen(GUIScreenType::Main);
  Run(1);
  // There is nothing below the single screen, so the stack must stay as it is and input must still
  // come back.
  manager->ShowPreviousScreen();
  Run(1);
  EXPECT_EQ(StackTypes(), std::vector<GUIScreenType>{GUIScreenType::Main});
  EXPECT_TRUE(Open());
}

TEST_F(GUIScreenManagerTest, TransitionPlaneCoversAndShrinksAfterTheShow) {
  manager->transitionPlaneTemplate = engine::MakeTemplate("Plane", [](GameObject& root) {
    auto* child = GameObject::Create("quad", root.transform());
    auto* tween = child->AddComponent<TweenScale>();
    tween->duration = 0.2f;
    // Switched off in the template so that the tween doesn't play by itself when the plane is
    // created.
    tween->set_enabled(false);
    root.AddComponent<TransitionPlane>()->transitionTweener = tween;
  });
  manager->ShowScreen(GUIScreenType::Main, nullptr, true);
  TransitionPlane* plane = manager->CachedTransitionPlane();
  ASSERT_NE(plane, nullptr);
  // The plane exists as soon as the request is made. Its negative depth puts it in front of the
  // screens, which lie at 400 and 300.
  EXPECT_FLOAT_EQ(plane->transform()->localPosition().z, -200);
  // Less than the plane's 0.2 s. After the next run 0.35 s have passed, so the plane has covered
  // the view and the screen behind it could be made active.
  Run(0.15f);
  EXPECT_EQ(manager->ActiveScreen(), GUIScreenType::None) << "waits for the plane to cover";
  Run(0.2f);
  EXPECT_TRUE(plane->IsTransitionPlaneOnScreen());
  EXPECT_EQ(manager->ActiveScreen(), GUIScreenType::Main);
  Run(1);
  EXPECT_FALSE(plane->IsTransitionPlaneOnScreen());
  // After shrinking the plane is switched off rather than destroyed, so the cached pointer can
  // still be read.
  EXPECT_FALSE(plane->gameObject()->activeSelf());
  EXPECT_TRUE(Open());
}

TEST_F(GUIScreenManagerTest, ShownScreensAreAnnouncedToTheRegionalBridge) {
  auto* interop = dynamic_cast<engine::DesktopAndroidInterop*>(&engine::AndroidInterop::Current());
  ASSERT_NE(interop, nullptr);
  engine::LogCapture log;
  for (GUIScreenType type : {GUIScreenType::Main, GUIScreenType::Settings, GUIScreenType::Versus,
                             GUIScreenType::Pause, GUIScreenType::Result})
    manager->ShowScreen(type);
  Run(1);
  std::vector<std::string> methods;
  for (const engine::JavaCall& call : interop->calls()) methods.push_back(call.method);
  // The bridge, made by the first notice, first tells the Android side its location look-up ended
  // (it is off here).
  EXPECT_EQ(methods, (std::vector<std::string>{"OnZiTanChest", "OnZiTanYuanSheng", "OnBackMain", "OnGameStart",
                                               "OnPause", "OnGameOver"}))
      << "Settings is only logged; Result has no template here and is announced all the same";
  EXPECT_NE(GameObject::Find("AndroidObj"), nullptr);
  // The two texts are Chinese for "popup" and "game over".
  EXPECT_TRUE(log.Contains("弹窗"));
  EXPECT_TRUE(log.Contains("游戏结束"));
}

TEST_F(GUIScreenManagerTest, OrientationFollowsTheWindowAndReachesTheLayout) {
  engine::Screen::SetSize(1920, 1080);
  std::vector<GUILayouterRotationType> turns;
  // Subscribed before the orientation manager is created, so that its first announcement of
  // landscape is caught as well.
  auto token = GUIOrientationManger::OnDeviceOrientationChanged.Add(
      [&](GUILayouterRotationType t) { turns.push_back(t); });
  auto* orientation = GameObject::Create("GUIOrientationManger")->AddComponent<GUIOrientationManger>();
  EXPECT_EQ(orientation->CurrentRotationType(), GUILayouterRotationType::Landscape);
  GUILayouter* root = nullptr;
  engine::Instantiate(engine::ObjectTemplate{"root", [&](GameObject& go) {
                                               root = go.AddComponent<GUILayouter>();
                                               root->isRootLayouter = true;
                                             }});
  Run(0.1f);
  engine::Screen::SetSize(1080, 1920);
  Run(0.1f);
  EXPECT_EQ(orientation->CurrentRotationType(), GUILayouterRotationType::Portrait);
  // The base size in the shared settings is swapped along with the turn, and the height becomes
  // the longer side.
  EXPECT_GT(SizeHelperSettings::Instance()->baseHeight, SizeHelperSettings::Instance()->baseWidth);
  ASSERT_TRUE(root->OccupiedPixels().has_value());
  EXPECT_GT(root->OccupiedPixels()->height, root->OccupiedPixels()->width) << "the layout turned";
  // A square window is neither orientation, so the last one stays in force and no third turn is
  // announced.
  engine::Screen::SetSize(1000, 1000);
  Run(0.1f);
  EXPECT_EQ(turns, (std::vector<GUILayouterRotationType>{GUILayouterRotationType::Landscape,
                                                         GUILayouterRotationType::Portrait}));
}

}  // namespace
