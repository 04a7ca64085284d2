/*
 * Drives one button with injected touches and checks which events and messages it raises, in what
 * order, and when the manager keeps touches from it. The fixture's event handlers and the message
 * target append names to one shared log, which tests compare whole or count by name. An injected
 * touch is followed by an engine step, so the item can react before anything is checked. The swipe
 * threshold test needs no button and builds its own world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// Records the messages an item sends to its target.
class MessageLog : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void Down() { log->push_back("msg:down"); }
  void Up() { log->push_back("msg:up"); }
  void Click() { log->push_back("msg:click"); }
  void Released() { log->push_back("msg:release"); }
  const Operations& operations() const override {
    static const Operations ops = Operations(&Behaviour::operations())
                                      .Add("Down", &MessageLog::Down)
                                      .Add("Up", &MessageLog::Up)
                                      .Add("Click", &MessageLog::Click)
                                      .Add("Released", &MessageLog::Released);
    return ops;
  }
};

// A 100x50 item at (400, 300) under a one-pixel-per-unit GUI camera; every event is logged in order.
class UIGateTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<InputSystem>(false);
    testing_support::MakePixelGuiCamera();
    manager = vorlUIManager::Instance();
    auto* go = GameObject::Create("button");
    go->set_layer(8);
    go->transform()->set_position({400, 300, 0});
    item = go->AddComponent<vorlUIItem>();
    item->hasHitArea = true;
    item->hitSize = {100, 50, 0};
    auto* target = GameObject::Create("target");
    target->AddComponent<MessageLog>()->log = &log;
    item->sendMessageTarget = target;
    item->SendMessageOnDownMethodName = "Down";
    item->SendMessageOnUpMethodName = "Up";
    item->SendMessageOnClickMethodName = "Click";
    item->SendMessageOnReleaseMethodName = "Released";
    // The handler outlives this call but keeps only the pointer to the name, which works because
    // callers pass string literals.
    auto add = [this](Event<>& e, const char* name) {
      subs.push_back(e.Add([this, name] { log.push_back(name); }));
    };
    auto addItem = [this](Event<vorlUIItem*>& e, const char* name) {
      // A handler given some other item logs a trailing question mark, as in "downItem?", so an
      // exact comparison with "downItem" fails on a wrong sender.
      subs.push_back(
          e.Add([this, name](vorlUIItem* i) { log.push_back(std::string(name) + (i == item ? "" : "?")); }));
    };
    add(item->OnDown, "down");
    addItem(item->OnDownUIItem, "downItem");
    add(item->OnUp, "up");
    addItem(item->OnUpUIItem, "upItem");
    add(item->OnClick, "click");
    addItem(item->OnClickUIItem, "clickItem");
    add(item->OnRelease, "release");
    addItem(item->OnReleaseUIItem, "releaseItem");
    subs.push_back(vorlUIItem::OnStaticClick.Add(
        [this](UISoundType t) { log.push_back("static:" + std::to_string(static_cast<int>(t))); }));
  }
  void Frame() { engine.Step(1 / 60.0f); }
  void Press(Vector2 at) {
    Input::InjectTouchDown(1, at);
    Frame();
  }
  // Continues the touch begun by Press, under the same id. The move gets a frame of its own, so
  // the item can see the finger's new place before the lift arrives.
  void MoveAndLift(Vector2 to) {
    Input::InjectTouchMove(1, to);
    Frame();
    Input::InjectTouchUp(1, to);
    Frame();
  }
  // Counts whole entries: "up" matches neither "upItem" nor "msg:up".
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(log.begin(), log.end(), name));
  }

  vorlUIManager* manager = nullptr;
  vorlUIItem* item = nullptr;
  std::vector<Subscription> subs;
  std::vector<std::string> log;
};

TEST_F(UIGateTest, ClickRaisesTheStaticEventBetweenTheTwoKindsOfClickHandlers) {
  item->soundType = UISoundType::OkButton;
  Press({410, 305});
  MoveAndLift({405, 300});
  // Each phase runs plain event, event with the item, then message; the phases go down, up, click,
  // release. Click alone has a fourth entry, the static event, right after the plain handler.
  const std::vector<std::string> expected = {"down",    "downItem",    "msg:down",   "up",        "upItem",
                                             "msg:up",  "click",       "static:3",   "clickItem", "msg:click",
                                             "release", "releaseItem", "msg:release"};
  EXPECT_EQ(log, expected);
}

TEST_F(UIGateTest, SlidingOffGivesUpButNoClickAndNoStaticEvent) {
  Press({410, 305});
  MoveAndLift({700, 100});
  EXPECT_EQ(Count("up"), 1);
  EXPECT_EQ(Count("click"), 0);
  EXPECT_EQ(Count("static:2"), 0);
  EXPECT_EQ(Count("release"), 1);
}

TEST_F(UIGateTest, SimulateClickRunsTheWholeSequenceWithTheItemsSound) {
  item->soundType = UISoundType::NodeReward;
  item->SendMessageOnClickMethodName.clear();  // an empty name sends nothing
  item->SimulateClick();
  // No touch or engine step is involved: the log is complete when SimulateClick returns. The click
  // message is missing because its name was cleared; the simulated release raises its two events
  // but sends no message, although that method name is still set.
  const std::vector<std::string> expected = {"down",      "downItem", "msg:down",   "up",
                                             "upItem",    "msg:up",   "click",      "static:9",
                                             "clickItem", "release",  "releaseItem"};
  EXPECT_EQ(log, expected);
}

TEST_F(UIGateTest, InputSwitchAndEachLockKeepTouchesFromItems) {
  struct Case {
    const char* name;
    bool vorlUIManager::*flag;
  };
  const Case cases[] = {{"transition", &vorlUIManager::lockedForTransition},
                        {"popup", &vorlUIManager::lockedForPopupAnimations},
                        {"play", &vorlUIManager::lockedForPlayAnimation}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    manager->*c.flag = true;
    EXPECT_FALSE(manager->IsEnabledInputTouches());
    Press({400, 300});
    EXPECT_FALSE(item->IsPressed());
    // Lifted while still locked, so no finger is left down when the lock opens or the next case
    // presses.
    MoveAndLift({400, 300});
    EXPECT_TRUE(log.empty());
    manager->*c.flag = false;
    EXPECT_TRUE(manager->IsEnabledInputTouches());
  }
  manager->set_InputEnabled(false);
  EXPECT_FALSE(manager->IsEnabledInputTouches());
  Press({400, 300});
  MoveAndLift({400, 300});
  EXPECT_TRUE(log.empty());
  manager->set_InputEnabled(true);
  Press({400, 300});
  MoveAndLift({400, 300});
  EXPECT_EQ(Count("click"), 1);
}

TEST_F(UIGateTest, ALockReleasesAPressedItemInTheFirstLockedFrameWithoutAClick) {
  // Runs with both settings, since an item told to ignore a finger leaving it must still let go
  // under a lock.
  for (bool ignoresLeaving : {false, true}) {
    SCOPED_TRACE(ignoresLeaving);
    log.clear();
    item->isOverTouchDisabled = ignoresLeaving;
    Press({400, 300});
    ASSERT_TRUE(item->IsPressed());
    manager->DisableTouchesForScreenTransition();
    EXPECT_TRUE(manager->LockedForTransition());
    Frame();
    EXPECT_FALSE(item->IsPressed());
    EXPECT_EQ(Count("up"), 1);
    EXPECT_EQ(Count("release"), 1);
    EXPECT_EQ(Count("click"), 0);
    EXPECT_EQ(Count("static:2"), 0);
    MoveAndLift({400, 300});
    manager->set_LockedForTransition(false);
    Frame();
    EXPECT_EQ(Count("click"), 0);
  }
}

TEST_F(UIGateTest, SwitchingInputOffReleasesAtOnceAndOnlyOnce) {
  item->isOverTouchDisabled = true;
  Press({400, 300});
  manager->set_InputEnabled(false);
  // No frame has run since the switch: the item is released inside the setter, whereas the lock
  // test steps a frame first. The second call finds nothing pressed and must not raise the events
  // again.
  EXPECT_FALSE(item->IsPressed());
  manager->set_InputEnabled(false);
  EXPECT_EQ(Count("release"), 1);
  EXPECT_EQ(Count("up"), 1);
  EXPECT_EQ(Count("click"), 0);
}

TEST_F(UIGateTest, TheSwitchAsksForTheManagersHeldTasksToBeCancelledEveryTime) {
  std::vector<Object*> asked;
  // The hook is a plain function pointer, so its lambda cannot capture; a static pointer carries
  // the vector to it.
  static std::vector<Object*>* sink = nullptr;
  sink = &asked;
  auto* previous = vorlUIManager::cancelHeldTasks;
  vorlUIManager::cancelHeldTasks = [](Object* owner) { sink->push_back(owner); };
  // Input is already on here, as other tests click without enabling it, yet this call must ask
  // too: hence two entries.
  manager->set_InputEnabled(true);
  manager->set_InputEnabled(false);
  // Restored because the hook is static and would otherwise stay replaced for later tests.
  vorlUIManager::cancelHeldTasks = previous;
  sink = nullptr;  // never left pointing at this test's vector
  EXPECT_EQ(asked, (std::vector<Object*>{manager, manager}));
}

TEST_F(UIGateTest, ParentsHearTheirChildsRelease) {
  auto* parentGo = GameObject::Create("panel");
  auto* parent = parentGo->AddComponent<vorlUIItem>();
  item->ManuallySetParent(parent);
  int parentReleases = 0, parentClicks = 0;
  subs.push_back(parent->OnRelease.Add([&] { ++parentReleases; }));
  subs.push_back(parent->OnClick.Add([&] { ++parentClicks; }));
  Press({400, 300});
  MoveAndLift({400, 300});
  EXPECT_EQ(parentReleases, 1);
  EXPECT_EQ(parentClicks, 0);  // never pressed itself
  EXPECT_EQ(Count("click"), 1);
}

TEST(UISwipeThresholdTest, IsFivePercentOfTheShorterSide) {
  testing_support::TestWorld world;
  struct Case {
    int w, h;
    float expected;
  };
  // The last case is nearly square: 5% of 601 is 30.05, which the float comparison tells from 30,
  // so picking the longer side fails.
  for (const Case& c : {Case{1080, 1920, 54}, Case{1920, 1080, 54}, Case{800, 600, 30}, Case{600, 601, 30}}) {
    Screen::SetSize(c.w, c.h);
    EXPECT_FLOAT_EQ(vorlUIManager::SwipeThreshold(), c.expected) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace engine
