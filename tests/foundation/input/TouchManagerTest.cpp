/*
 * Feeds simulated mouse, finger and key input to the touch manager and checks which events come
 * out, in what order and with what data. The fixture subscribes a recorder to each event, and
 * every call is appended to seen. One group of tests polls by hand through Poll, the last two let
 * a GameManager do it during the engine step, which is how pausing comes into play. The manager's
 * events and current touch are static, so they are shared by everything in the process.
 */
#include "foundation/input/TouchManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "match/GameManager.h"
#include "support/TestWorld.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// A copy of the touch at the moment of the event. The handlers get a reference to an object that
// the manager goes on changing, so keeping the reference would lose the earlier values. Gesture
// events fill in only the name.
struct Seen {
  std::string event;
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{}, previousPosition{}, delta{}, startPosition{};
};

class TouchManagerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // At 160 dots per inch the stationary limit, a fifth of an inch, is 32 pixels. The namespace
    // can still be named here despite the member called engine, because lookup before :: skips
    // variables.
    engine::Screen::SetSize(1280, 720, 160.0f);
    engine.AddSystem<engine::InputSystem>(false);
    auto record = [this](const char* name) {
      return [this, name](TouchInfo& t) {
        seen.push_back({name, t.id, t.phase, t.position, t.previousPosition, t.delta, t.startPosition});
      };
    };
    subs += TouchManager::TouchBeganEvent.Add(record("began"));
    subs += TouchManager::TouchMoveEvent.Add(record("moved"));
    subs += TouchManager::TouchHoldEvent.Add(record("held"));
    subs += TouchManager::TouchEndedEvent.Add(record("ended"));
    auto gesture = [this](const char* name) { return [this, name] { seen.push_back(Seen{name}); }; };
    subs += TouchManager::MoveUpEvent.Add(gesture("up"));
    subs += TouchManager::MoveDownEvent.Add(gesture("down"));
    subs += TouchManager::MoveLeftEvent.Add(gesture("left"));
    subs += TouchManager::MoveRightEvent.Add(gesture("right"));
    subs += TouchManager::QuadraTouchEvent.Add(gesture("quadra"));
  }
  // The events are static and outlive the fixture, while the handlers capture this. Left
  // subscribed, they would write into a destroyed object during the next test.
  void TearDown() override { subs.Clear(); }

  // One frame without a game manager: input is applied, then one poll.
  void Poll() {
    // The step has to come first, since it applies the injected input that the poll then reads.
    // Tests with a GameManager step the engine directly, because there the poll is part of the
    // step.
    engine.Step(1.0f / 60);
    TouchManager::UpdateTouches();
  }
  // Returns the names and empties seen, so each call reports only what happened since the one
  // before.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const Seen& s : seen) names.push_back(s.event);
    seen.clear();
    return names;
  }
  using Names = std::vector<std::string>;

  engine::Subscriptions subs;
  std::vector<Seen> seen;
};

TEST_F(TouchManagerTest, MousePressDragAndReleaseDriveOneTouch) {
  Input::InjectMouseButton(0, true, {100, 100});
  Poll();
  ASSERT_EQ(seen.size(), 2u);  // began and held in the press frame
  EXPECT_EQ(seen[0].event, "began");
  EXPECT_EQ(seen[0].phase, TouchPhase::Began);
  EXPECT_EQ(seen[0].id, 0);
  EXPECT_EQ(seen[0].startPosition, Vector2(100, 100));
  EXPECT_EQ(seen[1].event, "held");
  EXPECT_EQ(seen[1].phase, TouchPhase::Stationary);
  ASSERT_NE(TouchManager::mainTouchInfo, nullptr);
  EXPECT_EQ(TouchManager::mainTouchInfo->id, 0);
  EXPECT_EQ(TouchManager::mainTouchInfo->startPosition, Vector2(100, 100));
  seen.clear();

  // Distance is measured from the start of the touch: 100 pixels is beyond the 32 pixel limit, so
  // this is a move. Going back to 110 leaves only 10 and counts as holding again, although the
  // mouse has just moved.
  Input::InjectMouseMove({200, 100});
  Poll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].event, "moved");
  EXPECT_EQ(seen[0].phase, TouchPhase::Moved);
  EXPECT_EQ(seen[0].position, Vector2(200, 100));
  EXPECT_EQ(seen[0].previousPosition, Vector2(100, 100));
  EXPECT_EQ(seen[0].delta, Vector2(-100, 0));  // previous minus current
  EXPECT_EQ(seen[0].startPosition, Vector2(100, 100));
  seen.clear();

  Poll();  // resting outside the circle still moves
  EXPECT_EQ(Events(), Names{"moved"});
  Input::InjectMouseMove({110, 100});  // back near the start
  Poll();
  EXPECT_EQ(Events(), Names{"held"});

  // The release frame gives one event, with the release position and the original start. The touch
  // is then dropped, so the next poll is silent.
  Input::InjectMouseButton(0, false, {120, 100});
  Poll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].event, "ended");
  EXPECT_EQ(seen[0].phase, TouchPhase::Ended);
  EXPECT_EQ(seen[0].position, Vector2(120, 100));
  EXPECT_EQ(seen[0].id, 0);  // the touch that began, ended
  EXPECT_EQ(seen[0].startPosition, Vector2(100, 100));
  EXPECT_EQ(TouchManager::mainTouchInfo, nullptr);
  EXPECT_FALSE(TouchManager::mouseButtonIsDown);
  seen.clear();
  Poll();
  EXPECT_TRUE(seen.empty());
}

TEST_F(TouchManagerTest, StationaryLimitIsAFifthOfAnInchOr32PixelsWithoutDpi) {
  struct Case {
    float dpi, distance;
    const char* expected;
  };
  // The limits are 160 / 5 = 32 and 320 / 5 = 64 pixels. With a density of 0 the code falls back
  // to 160, and there a distance of exactly 32 already counts as a move.
  const Case cases[] = {{160, 30, "held"}, {160, 33, "moved"}, {0, 31, "held"},
                        {0, 32, "moved"},  {320, 63, "held"},  {320, 65, "moved"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dpi " << c.dpi << " distance " << c.distance);
    engine::Screen::SetSize(1280, 720, c.dpi);
    Input::InjectMouseButton(0, true, {300, 300});
    Poll();
    Input::InjectMouseMove({300, 300 + c.distance});
    Poll();
    Input::InjectMouseButton(0, false, {300, 300});
    Poll();
    EXPECT_EQ(Events(), (Names{"began", "held", c.expected, "ended"}));

    TouchInfo t;
    // IsTap must agree with the events: a distance that is reported as held is still a tap.
    t.UpdatePosition({c.distance, 0});
    EXPECT_EQ(t.IsTap(), std::string(c.expected) == "held");
    EXPECT_EQ(TouchInfo::GetDPI(), c.dpi == 0 ? 160.0f : c.dpi);
  }
}

TEST_F(TouchManagerTest, DeviceTouchBeginsRestsMovesAndEnds) {
  TouchManager::readDeviceTouches = true;
  Input::InjectTouchDown(3, {10, 10});
  Poll();
  // Unlike the mouse, a finger gives only the began event in its first frame; held starts with the
  // next poll.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].event, "began");
  EXPECT_EQ(seen[0].id, 3);
  EXPECT_EQ(seen[0].position, Vector2(10, 10));
  EXPECT_EQ(seen[0].previousPosition, Vector2(10, 10));
  EXPECT_EQ(seen[0].startPosition, Vector2(10, 10));
  seen.clear();
  for (int i = 0; i < 3; ++i) Poll();
  EXPECT_EQ(Events(), (Names{"held", "held", "held"}));

  Input::InjectTouchMove(3, {50, 10});
  Poll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].event, "moved");
  // Previous minus current, as for the mouse: 10 - 50 = -40.
  EXPECT_EQ(seen[0].delta, Vector2(-40, 0));
  seen.clear();

  Input::InjectTouchUp(3, {60, 12});
  Poll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].event, "ended");
  EXPECT_EQ(seen[0].id, 3);  // the touch that began, ended
  EXPECT_EQ(seen[0].position, Vector2(60, 12));
  EXPECT_EQ(seen[0].startPosition, Vector2(10, 10));
  EXPECT_EQ(TouchManager::mainTouchInfo, nullptr);
  seen.clear();
  Poll();
  EXPECT_TRUE(seen.empty());
}

// Finger 2 lands while finger 1 is the main touch and gives no events, even after finger 1 has
// gone, because only a finger in its first frame can become the main one. The two held events are
// finger 1 resting while finger 2 lands and moves.
TEST_F(TouchManagerTest, ASecondFingerIsIgnoredWhileTheMainOneIsDown) {
  TouchManager::readDeviceTouches = true;
  Input::InjectTouchDown(1, {10, 10});
  Poll();
  Input::InjectTouchDown(2, {500, 500});
  Poll();
  Input::InjectTouchMove(2, {600, 500});
  Poll();
  Input::InjectTouchUp(1, {10, 10});
  Poll();
  Input::InjectTouchMove(2, {700, 500});  // no main touch now, but it did not begin
  Poll();
  Input::InjectTouchUp(2, {700, 500});
  Poll();
  for (const Seen& s : seen) EXPECT_EQ(s.id, 1) << s.event;
  EXPECT_EQ(Events(), (Names{"began", "held", "held", "ended"}));
}

TEST_F(TouchManagerTest, AFingerLandingAsTheMainOneLiftsTakesOver) {
  TouchManager::readDeviceTouches = true;
  Input::InjectTouchDown(1, {10, 10});
  Poll();
  seen.clear();
  // Both changes reach the same poll. The old touch must be ended before the new one begins, or
  // the single main touch would be replaced without its ended event.
  Input::InjectTouchUp(1, {20, 10});
  Input::InjectTouchDown(2, {500, 500});
  Poll();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].event, "ended");
  EXPECT_EQ(seen[0].id, 1);
  EXPECT_EQ(seen[0].position, Vector2(20, 10));
  EXPECT_EQ(seen[1].event, "began");
  EXPECT_EQ(seen[1].id, 2);
  seen.clear();
  Input::InjectTouchMove(2, {550, 500});
  Poll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].event, "moved");
  EXPECT_EQ(seen[0].id, 2);
}

TEST_F(TouchManagerTest, FourFingersRaiseTheirEventOncePerContact) {
  TouchManager::readDeviceTouches = true;
  auto downAll = [] {
    for (int f = 1; f <= 4; ++f) Input::InjectTouchDown(f, {100.0f * f, 100});
  };
  // Counts the four-finger events and clears everything recorded, so each count starts afresh.
  auto quadras = [this] {
    int n = 0;
    for (const Seen& s : seen) n += s.event == "quadra";
    seen.clear();
    return n;
  };
  downAll();
  Poll();
  Poll();
  EXPECT_EQ(quadras(), 1);

  // The event fires once and stays spent while four fingers rest. A poll that sees three fingers
  // arms it again, so putting the fourth back raises it a second time.
  Input::InjectTouchUp(4, {400, 100});
  Poll();
  Poll();  // three down re-arms it
  Input::InjectTouchDown(4, {400, 100});
  Poll();
  EXPECT_EQ(quadras(), 1);

  // All four lift in one frame, so no poll sees three fingers. The event stays spent, and the next
  // four-finger contact raises nothing.
  for (int f = 1; f <= 4; ++f) Input::InjectTouchUp(f, {100.0f * f, 100});
  Poll();
  Poll();  // nothing down keeps it fired
  downAll();
  Poll();
  EXPECT_EQ(quadras(), 0);
}

TEST_F(TouchManagerTest, ArrowKeysRaiseOneGesturePerFrame) {
  struct Case {
    std::vector<KeyCode> keys;
    const char* expected;
  };
  const Case cases[] = {{{KeyCode::UpArrow}, "up"},
                        {{KeyCode::DownArrow}, "down"},
                        {{KeyCode::LeftArrow}, "left"},
                        {{KeyCode::RightArrow}, "right"},
                        {{KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::UpArrow}, "up"},
                        {{KeyCode::RightArrow, KeyCode::LeftArrow}, "left"}};
  for (const Case& c : cases) {
    for (KeyCode k : c.keys) Input::InjectKey(k, true);
    Poll();
    Poll();  // held, not pressed again
    for (KeyCode k : c.keys) Input::InjectKey(k, false);
    Poll();
    EXPECT_EQ(Events(), Names{c.expected});
  }
  TouchManager::readDeviceTouches = true;  // phones have no arrow keys
  Input::InjectKey(KeyCode::UpArrow, true);
  Poll();
  EXPECT_TRUE(seen.empty());
}

// Mouse, finger and key are all injected in both modes, so the same body covers either source. A
// press and release made while a control is hot must leave no touch behind that could end later.
TEST_F(TouchManagerTest, NothingIsReadWhileAnImmediateGuiControlIsHot) {
  for (bool device : {false, true}) {
    SCOPED_TRACE(device ? "device touches" : "mouse");
    TouchManager::readDeviceTouches = device;
    engine::ImmediateGui::set_hotControl(7);
    Input::InjectMouseButton(0, true, {10, 10});
    Input::InjectTouchDown(1, {10, 10});
    Input::InjectKey(KeyCode::UpArrow, true);
    Poll();
    Input::InjectMouseButton(0, false, {10, 10});
    Input::InjectTouchUp(1, {10, 10});
    Input::InjectKey(KeyCode::UpArrow, false);
    Poll();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(TouchManager::mainTouchInfo, nullptr);

    // Clearing the hot control is enough for the next press to begin a touch as usual.
    engine::ImmediateGui::set_hotControl(0);
    Input::InjectMouseButton(0, true, {10, 10});
    Input::InjectTouchDown(1, {10, 10});
    Poll();
    EXPECT_EQ(Events().front(), "began");
    Input::InjectMouseButton(0, false, {10, 10});
    Input::InjectTouchUp(1, {10, 10});
    Poll();
    EXPECT_EQ(Events().back(), "ended");
  }
}

TEST_F(TouchManagerTest, StartCopiesTheStationaryDeltaAndMovesSnapToAnAxis) {
  auto* manager = engine::GameObject::Create("TouchManager")->AddComponent<TouchManager>();
  // Set before the first step, because Start copies it into the static value that TouchInfo reads.
  manager->touchStationaryDelta = 10.0f;
  engine.Step(1.0f / 60);
  EXPECT_EQ(TouchInfo::StationaryDelta, 10.0f);

  struct Case {
    Vector2 moveBy;
    TouchInfo::TouchMoveDirection expected;
  };
  // The longer axis decides: (20, 19) goes right, (19, 20) goes up. A move of 9 stays under the
  // limit of 10 set above and has no direction.
  const Case cases[] = {
      {{0, 20}, TouchInfo::UP},      {{20, 0}, TouchInfo::RIGHT},  {{0, -20}, TouchInfo::DOWN},
      {{-20, 0}, TouchInfo::LEFT},   {{20, 19}, TouchInfo::RIGHT}, {{19, 20}, TouchInfo::UP},
      {{-19, -20}, TouchInfo::DOWN}, {{9, 0}, TouchInfo::OTHER},   {{0, 0}, TouchInfo::OTHER},
  };
  for (const Case& c : cases) {
    TouchInfo t;
    // The first update gives the touch a position to move from; the second one makes the move that
    // is measured.
    t.UpdatePosition({100, 100});
    t.UpdatePosition(Vector2(100, 100) + c.moveBy);
    EXPECT_EQ(t.GetTouchMoveDirection(), c.expected) << c.moveBy.x << "," << c.moveBy.y;
  }
}

TEST_F(TouchManagerTest, TheGameManagerPollsUnlessTheGameIsPaused) {
  auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  for (bool device : {false, true}) {
    SCOPED_TRACE(device ? "device touches" : "mouse");
    TouchManager::readDeviceTouches = device;
    Input::InjectMouseButton(0, true, {10, 10});
    Input::InjectTouchDown(1, {10, 10});
    engine.Step(1.0f / 60);
    EXPECT_EQ(Events().front(), "began");

    game->set_IsGamePaused(true);
    // A move and a lift both happen while nothing is polled. The main touch survives the pause
    // unchanged, and neither of them is reported at this point.
    Input::InjectMouseMove({400, 10});
    Input::InjectTouchMove(1, {400, 10});
    engine.Step(1.0f / 60);
    Input::InjectMouseButton(0, false, {500, 10});
    Input::InjectTouchUp(1, {500, 10});
    engine.StepFrames(3, 1.0f / 60);
    EXPECT_TRUE(seen.empty());
    ASSERT_NE(TouchManager::mainTouchInfo, nullptr);

    // The lift fell in the pause: the touch ends at the first poll after it.
    game->set_IsGamePaused(false);
    // The lift is several frames old by now, so the manager has to notice that the contact is gone
    // rather than wait for a fresh release. It reports this once, and the next frame is silent.
    engine.Step(1.0f / 60);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event, "ended");
    EXPECT_EQ(TouchManager::mainTouchInfo, nullptr);
    seen.clear();
    engine.Step(1.0f / 60);
    EXPECT_TRUE(seen.empty());
  }
}

TEST_F(TouchManagerTest, APressAfterAMissedReleaseEndsTheOldTouchFirst) {
  auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  for (bool device : {false, true}) {
    SCOPED_TRACE(device ? "device touches" : "mouse");
    TouchManager::readDeviceTouches = device;
    Input::InjectMouseButton(0, true, {10, 10});
    Input::InjectTouchDown(1, {10, 10});
    engine.Step(1.0f / 60);
    game->set_IsGamePaused(true);
    // The release falls into a paused frame and is not polled. The new press is then injected
    // before the first poll, so that poll meets an old touch and a new contact together.
    Input::InjectMouseButton(0, false, {10, 10});
    Input::InjectTouchUp(1, {10, 10});
    engine.Step(1.0f / 60);
    seen.clear();

    game->set_IsGamePaused(false);
    Input::InjectMouseButton(0, true, {300, 300});
    Input::InjectTouchDown(2, {300, 300});
    engine.Step(1.0f / 60);
    // The old touch ended where it was, then a new one began at the press.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].event, "ended");
    // The mouse has id 0 for both touches, so only the start positions tell them apart. With
    // fingers the ids differ as well.
    EXPECT_EQ(seen[0].id, device ? 1 : 0);
    EXPECT_EQ(seen[0].startPosition, Vector2(10, 10));
    EXPECT_EQ(seen[1].event, "began");
    EXPECT_EQ(seen[1].id, device ? 2 : 0);
    EXPECT_EQ(seen[1].startPosition, Vector2(300, 300));
    ASSERT_NE(TouchManager::mainTouchInfo, nullptr);
    EXPECT_EQ(TouchManager::mainTouchInfo->startPosition, Vector2(300, 300));

    // Ends the second touch so that the next pass of the loop starts without one.
    Input::InjectMouseButton(0, false, {300, 300});
    Input::InjectTouchUp(2, {300, 300});
    engine.Step(1.0f / 60);
    seen.clear();
  }
}

}  // namespace
