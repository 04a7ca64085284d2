/*
 * Drives the input system by injecting touch, mouse, key and wheel events and stepping the engine,
 * then reads back what game code would see through Input's static queries. Events wait until the
 * next Step, so the tests inject first, step, and only then check. The second fixture adds a
 * clickable item under a GUI camera and follows the same injected touches through to its down, up
 * and click events.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// The fixed 800 by 600 screen gives pixel positions the same meaning in every test: (400, 300),
// for one, is the centre.
class InputFixture : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    Screen::SetSize(800, 600);
    engine.AddSystem<InputSystem>(false);
  }
};

TEST_F(InputFixture, TouchPhasesFollowTheFrames) {
  Input::InjectTouchDown(3, {10, 20});
  engine.Step(1 / 60.0f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  engine.Step(1 / 60.0f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  // Two moves in one frame merge into one. The delta runs from the last frame's position (10, 20)
  // to the final (20, 30), which is (10, 10), not the (5, 12) of the last hop alone.
  Input::InjectTouchMove(3, {15, 18});
  Input::InjectTouchMove(3, {20, 30});
  engine.Step(1 / 60.0f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 10));
  Input::InjectTouchUp(3, {20, 30});
  engine.Step(1 / 60.0f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays listed for the one frame that reports Ended; the next step drops it.
  engine.Step(1 / 60.0f);
  EXPECT_EQ(Input::touchCount(), 0);
  // A lift of a finger never seen going down is ignored.
  Input::InjectTouchUp(9, {1, 1});
  engine.Step(1 / 60.0f);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, MouseIsTouchZeroAndKeysHaveEdges) {
  Input::InjectMouseButton(0, true, {100, 200});
  Input::InjectKey(KeyCode::Escape, true);
  // Two wheel units read as 0.2 on the axis, so one unit is 0.1. The value lasts a single frame.
  Input::InjectWheel(2);
  engine.Step(1 / 60.0f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_TRUE(Input::backKeyDown());
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  engine.Step(1 / 60.0f);
  // Down edges hold for one frame, while the held state stays true until the release arrives.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
  Input::InjectMouseButton(0, false, {100, 200});
  Input::InjectKey(KeyCode::Escape, false);
  engine.Step(1 / 60.0f);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// A quick tap or click, pressed and released between two frames, shows its press for a frame and
// its release in the next, for a finger, the mouse and a key alike; what came after the release
// waits with it.
TEST_F(InputFixture, APressAndItsReleaseInOneFrameShowInTwo) {
  Input::InjectTouchDown(4, {10, 20});
  Input::InjectTouchUp(4, {10, 20});
  Input::InjectMouseButton(0, true, {100, 200});
  Input::InjectMouseButton(0, false, {100, 200});
  Input::InjectKey(KeyCode::Escape, true);
  Input::InjectKey(KeyCode::Escape, false);
  // Events leave the queue in order, and a release cannot share a frame with its own press. Step 1
  // shows the finger's press, step 2 its lift and the mouse press, step 3 the mouse release and
  // the key press, step 4 the key release.
  engine.Step(1 / 60.0f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));  // behind the finger's lift
  engine.Step(1 / 60.0f);
  // Index 0 is still the finger, although the mouse press arrives in this same frame.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  engine.Step(1 / 60.0f);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  engine.Step(1 / 60.0f);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  engine.Step(1 / 60.0f);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
}

// A 100x50 button at (400, 300) under a one-pixel-per-unit GUI camera.
class UIFixture : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    cam = testing_support::MakePixelGuiCamera();
    manager = vorlUIManager::Instance();
    auto* go = GameObject::Create("button");
    // The manager's hit test accepts layer 8; the last test moves the item to layer 2 and is no
    // longer hit.
    go->set_layer(8);
    go->transform()->set_position({400, 300, 0});
    item = go->AddComponent<vorlUIItem>();
    item->hasHitArea = true;
    item->hitSize = {100, 50, 0};
    subs.push_back(item->OnClick.Add([this] { ++clicks; }));
    subs.push_back(item->OnDown.Add([this] { ++downs; }));
    subs.push_back(item->OnUp.Add([this] { ++ups; }));
  }
  // Needs two steps: the first shows the press, and the release is held back for the second.
  void QuickTap(Vector2 at) {
    Input::InjectTouchDown(1, at);
    Input::InjectTouchUp(1, at);
    engine.Step(1 / 60.0f);
    engine.Step(1 / 60.0f);
  }
  // Gives each phase its own frame, so the item sees a press, a move to the lift position and then
  // the release there.
  void Tap(Vector2 down, Vector2 up) {
    Input::InjectTouchDown(1, down);
    engine.Step(1 / 60.0f);
    Input::InjectTouchMove(1, up);
    engine.Step(1 / 60.0f);
    Input::InjectTouchUp(1, up);
    engine.Step(1 / 60.0f);
  }
  Camera* cam = nullptr;
  vorlUIManager* manager = nullptr;
  vorlUIItem* item = nullptr;
  std::vector<Subscription> subs;
  int clicks = 0, downs = 0, ups = 0;
};

TEST_F(UIFixture, InjectedTouchesReachTheUIHitTest) {
  // Centred on (400, 300), the area spans x 350 to 450 and y 275 to 325, so (449, 324) is just
  // inside and (460, 300) is 10 pixels past the right edge.
  EXPECT_EQ(manager->RaycastForUIItem({400, 300}), item);
  EXPECT_EQ(manager->RaycastForUIItem({449, 324}), item);
  EXPECT_EQ(manager->RaycastForUIItem({460, 300}), nullptr);
  Tap({420, 310}, {410, 300});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
  // Pressed, then slid off: up without a click.
  Tap({420, 310}, {700, 100});
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(clicks, 1);
  // Outside: nothing.
  Tap({10, 10}, {10, 10});
  EXPECT_EQ(downs, 2);
  // A tap quicker than a frame clicks too.
  QuickTap({400, 300});
  EXPECT_EQ(downs, 3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIFixture, OtherLayersAndDisabledInputMissTheItem) {
  item->gameObject()->set_layer(2);
  EXPECT_EQ(manager->RaycastForUIItem({400, 300}), nullptr);
  item->gameObject()->set_layer(8);
  Input::InjectTouchDown(1, {400, 300});
  engine.Step(1 / 60.0f);
  EXPECT_TRUE(item->IsPressed());
  // Switching input off ends the press at once, without a step. The whole sequence gives one up
  // and no click, even though the finger lifts inside the item.
  manager->set_InputEnabled(false);
  EXPECT_FALSE(item->IsPressed());
  Input::InjectTouchUp(1, {400, 300});
  engine.Step(1 / 60.0f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ups, 1);
}

}  // namespace
}  // namespace engine
