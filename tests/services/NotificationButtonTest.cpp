/*
 * Checks that the menu's news button shows, counts and opens the news board only when it should.
 * News enters through the library's static callbacks or a direct show call; the callbacks reach
 * the newsfeed component on the next frame, and its events drive the button through the two
 * subscriptions made in SetUp. Clicks are simulated finger presses on an 800 x 600 screen, and
 * their effect is read from the record of native calls.
 */
#include "services/NotificationButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/NativeLibraries.h"
#include "engine/render/vorl/vorlSlicedSprite.h"
#include "engine/render/vorl/vorlTextMesh.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "services/NewsfeedManager.h"
#include "support/DrawnPress.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vector2 kButtonAt{400, 300};

// Adds one for each matching call since SetUp cleared the record, so the result is a running total
// within a test, not the effect of the last click alone.
int BoardRequests() {
  int n = 0;
  for (const engine::NativeCall& call : engine::NativeLibraries::DesktopCalls())
    n += call.entry == "vy_newsfeed_showBoard";
  return n;
}

// A news button as the menu makes one: its layout cell holds the clickable back, 120 x 60 pixels
// at the middle of an 800 x 600 screen seen at one pixel per unit.
class NotificationButtonTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    engine.AddSystem<engine::InputSystem>(false);
    testing_support::MakePixelGuiCamera();
    engine::NativeLibraries::ClearDesktopCalls();
    news = engine::GameObject::Create("News")->AddComponent<FletchgardNewsfeed>();

    engine::GameObject* root = engine::GameObject::Create("NewsButton");
    root->SetActive(false);  // configured before it wakes
    cell = engine::GameObject::Create("Cell", root->transform());
    cell->set_layer(testing_support::kGuiLayer);
    cell->transform()->set_position({kButtonAt.x, kButtonAt.y, 0});
    auto* item = cell->AddComponent<engine::vorlUIItem>();
    // Centred on kButtonAt, the 120 x 60 hit area spans x from 340 to 460 and y from 270 to 330;
    // the clicks beside and near the corner are chosen from these edges.
    item->hasHitArea = true;
    item->hitSize = {120, 60, 0};
    auto* back = cell->AddComponent<engine::vorlSlicedSprite>();
    back->set_dimensions({120, 60});
    bubble = engine::GameObject::Create("Bubble", cell->transform());
    auto* label =
        engine::GameObject::Create("Counter", bubble->transform())->AddComponent<engine::vorlTextMesh>();
    button = root->AddComponent<NotificationButton>();
    button->buttonCellObj = cell;
    button->buttonItem = item;
    button->backSprite = back;
    button->bubbleSprite = bubble;
    button->counterLabel = label;
    // This static outlives a test. Clearing it proves that the 120 x 60 read later was written by
    // this button and not by an earlier one.
    NotificationButton::correctDimensions = {};
    root->SetActive(true);
    // The menu follows the board's news.
    subscription = FletchgardNewsfeed::OnMessagesAvailabilityChanged.Add([this](bool a) { button->show(a); });
    counts = FletchgardNewsfeed::OnUnreadCountChanged.Add(
        [this](unsigned c) { button->setUnreadMessagesCounter(c); });
    engine.Step(kFrame);
  }
  // The registered manager is static as well, so it is cleared before the news object it points at
  // goes away with the world.
  void TearDown() override { CApiNewsfeedImplementation::SetManager(nullptr); }

  void ClickAt(engine::Vector2 at) {
    testing_support::PressAt(at, [this](int n) { engine.StepFrames(n, kFrame); },
                             {.hand = testing_support::Hand::Finger, .finger = 1});
  }

  FletchgardNewsfeed* news = nullptr;
  NotificationButton* button = nullptr;
  engine::GameObject* cell = nullptr;
  engine::GameObject* bubble = nullptr;
  engine::Subscription subscription, counts;
};

TEST_F(NotificationButtonTest, StaysHiddenAndUnclickableWhileTheBoardReportsNoNews) {
  EXPECT_FALSE(cell->activeSelf());
  EXPECT_EQ(NotificationButton::correctDimensions, (engine::Vector2{120, 60}));
  ClickAt(kButtonAt);
  EXPECT_EQ(BoardRequests(), 0);
}

TEST_F(NotificationButtonTest, AClickOnTheShownButtonOpensTheBoard) {
  // A library that reported news would hand it over like this.
  CApiNewsfeedImplementation::SetManager(news);
  CApiNewsfeedImplementation::AvailabilityChangedNative(1);
  CApiNewsfeedImplementation::UnreadMessagesCountChangedNative(2);
  engine.Step(kFrame);
  ASSERT_TRUE(cell->activeSelf());
  EXPECT_TRUE(bubble->activeSelf());
  EXPECT_EQ(button->counterLabel->text(), "2");

  // x = 500 lies 40 pixels past the right edge at 460.
  ClickAt({kButtonAt.x + 100, kButtonAt.y});  // beside it
  EXPECT_EQ(BoardRequests(), 0);
  // (450, 280) is inside the area by 10 pixels on both axes.
  ClickAt({kButtonAt.x + 50, kButtonAt.y - 20});  // on it, near its corner
  EXPECT_EQ(BoardRequests(), 1);

  // At zero the bubble is hidden, but the label is still rewritten, so it cannot reappear with the
  // old 2.
  CApiNewsfeedImplementation::UnreadMessagesCountChangedNative(0);
  engine.Step(kFrame);
  EXPECT_FALSE(bubble->activeSelf());
  EXPECT_EQ(button->counterLabel->text(), "0");
}

// The total of 1 after enabling also shows that the click made while disabled was dropped, not
// kept for later.
TEST_F(NotificationButtonTest, ADisabledButtonTakesNoClick) {
  button->show(true);
  button->disable();
  ClickAt(kButtonAt);
  EXPECT_EQ(BoardRequests(), 0);
  button->enable();
  ClickAt(kButtonAt);
  EXPECT_EQ(BoardRequests(), 1);
}

}  // namespace
