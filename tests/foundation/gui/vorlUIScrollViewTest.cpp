/*
 * Runs a scroll view in a small simulated world and checks where its content stands after a known
 * number of frames. MakeView builds an inactive hierarchy and hooks the two snap events, Activate
 * switches it on, and the finger helpers inject a touch and step the engine by a fixed time, so
 * offsets, speeds and events can be worked out beforehand. The snap handlers append to started and
 * finished, which tell the tests which cell was chosen. Settle runs frames until neither momentum
 * nor a snap is left.
 */
#include "foundation/gui/vorlUIScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/vorl/vorlUIManager.h"
#include "support/PixelCameras.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Frame passes this to each step, so the expected speeds and decay can be computed from one
// constant.
constexpr float kDt = 1 / 60.0f;

// Opens the run-time state to the tests.
class ScrollProbe : public vorlUIScrollView {
 public:
  using vorlUIScrollView::CalculateDestinationValue;
  using vorlUIScrollView::downOffsetValue;
  using vorlUIScrollView::isDown;
  using vorlUIScrollView::isInProgress;
  using vorlUIScrollView::isSnap;
  using vorlUIScrollView::snapItem;
  using vorlUIScrollView::swipeVelocity;
};

// An 800x600 screen seen by a one-pixel-per-unit GUI camera; the scroll view sits at the origin of
// the world with a background item covering the whole screen, so screen pixels and local units agree.
class ScrollViewTest : public testing_support::WorldTest {
 protected:
  // Inside the fixture, engine is the inherited member and hides the namespace of the same name.
  // The camera makes a touch at a screen pixel fall on the same world point, which the
  // background's hit area relies on.
  void SetUp() override {
    engine.AddSystem<InputSystem>(false);
    testing_support::MakePixelGuiCamera();
  }

  // Builds an inactive view so the test can set it up before it subscribes.
  ScrollProbe* MakeView(ScrollDirection dir, float length, std::vector<float> childPositions = {}) {
    // The content and the background are siblings under the root. The view moves only the content,
    // so the background stays in place under the finger while the cells scroll.
    root = GameObject::Create("scroll");
    root->set_layer(8);
    root->SetActive(false);
    auto* content = GameObject::Create("content", root->transform());
    auto* bg = GameObject::Create("background", root->transform());
    bg->set_layer(8);
    // Half of the 800 by 600 hit size is 400 by 300, so this centre makes the area span 0 to 800
    // and 0 to 600.
    bg->transform()->set_position({400, 300, 0});
    background = bg->AddComponent<vorlUIItem>();
    background->hasHitArea = true;
    background->hitSize = {800, 600, 0};
    // The view takes its drag from this item, so a press that lands on a cell has to count here as
    // well. Without it a drag starting on a cell would not scroll.
    background->registerPressFromChildren = true;
    auto* view = root->AddComponent<ScrollProbe>();
    view->scrollDirection = dir;
    view->contentLength = length;
    view->contentContainer = content->transform();
    view->backgroundBtn = background;
    // Everything except Horizontal lays its cells out along y, ByZ included; the ByZ tests here
    // pass no cells.
    const int axis = dir == ScrollDirection::Horizontal ? 0 : 1;
    for (float p : childPositions) {
      auto* child = GameObject::Create("cell", content->transform());
      Vector3 v;
      v[axis] = p;
      child->transform()->set_localPosition(v);
    }
    // The handlers only append, so a null entry records an event that came without an item. The
    // lists are not cleared between views built in the same test.
    subs.push_back(view->OnStartSnap.Add([this](Transform* t) { started.push_back(t); }));
    subs.push_back(view->OnFinishedSnap.Add([this](Transform* t) { finished.push_back(t); }));
    return view;
  }
  void Activate() { root->SetActive(true); }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(kDt);
  }
  // Each touch helper sends one event for finger 1 and then runs a frame. Two Move calls in a row
  // are therefore seen as two positions, not merged into the last one.
  void Down(Vector2 at) {
    Input::InjectTouchDown(1, at);
    Frame();
  }
  void Move(Vector2 to) {
    Input::InjectTouchMove(1, to);
    Frame();
  }
  void Lift(Vector2 at) {
    Input::InjectTouchUp(1, at);
    Frame();
  }
  // Moves the finger `perFrame` pixels each frame along the axis for `frames` frames and lifts it.
  void Fling(ScrollDirection dir, float perFrame, int frames) {
    // The lift follows the last move without a resting frame, so the finger still has speed when
    // it leaves. With 10 pixels over 10 frames it goes from 300 to 400 in twelve frames, counting
    // the press and the lift.
    Vector2 at{400, 300};
    Down(at);
    for (int i = 0; i < frames; ++i) {
      (dir == ScrollDirection::Horizontal ? at.x : at.y) += perFrame;
      Move(at);
    }
    Lift(at);
  }
  // Steps until the view comes to rest; returns the frames it took.
  int Settle(ScrollProbe* view, int maxFrames = 2000) {
    int n = 0;
    // Both flags are needed, as a snap runs with isInProgress off. The cap keeps a view that never
    // rests from hanging the test; the caller's checks after it then fail.
    while ((view->isInProgress || view->isSnap) && n < maxFrames) {
      Frame();
      ++n;
    }
    return n;
  }

  // MakeView overwrites these two, so a test that builds a second view destroys the first root
  // beforehand.
  GameObject* root = nullptr;
  vorlUIItem* background = nullptr;
  std::vector<Subscription> subs;
  std::vector<Transform*> started, finished;
};

TEST_F(ScrollViewTest, DragFollowsTheFingerHalfWayEachFrameWithoutAJump) {
  auto* view = MakeView(ScrollDirection::Vertical, 1000);
  Activate();
  Down({400, 300});
  // This small move only sets the base. The drag is measured from 301, so the later move to 401 is
  // worth exactly 100.
  Move({400, 301});
  Frame();
  EXPECT_TRUE(view->isInProgress);
  EXPECT_FLOAT_EQ(view->ContentOffsetValue(), 0);  // the first moving frame starts from where it is
  // The new position reaches the content one frame after the Move, hence the extra Frame. Each
  // frame then covers half of what is left: 0 to 50, then 50 + (100 - 50) / 2 = 75.
  Move({400, 401});
  Frame();
  EXPECT_FLOAT_EQ(view->ContentOffsetValue(), 50);
  Frame();
  EXPECT_FLOAT_EQ(view->ContentOffsetValue(), 75);
  Frame(30);
  EXPECT_NEAR(view->ContentOffsetValue(), 100, 1e-3);
  EXPECT_TRUE(view->isDown);
}

TEST_F(ScrollViewTest, HorizontalDragMovesTheContentAlongX) {
  auto* view = MakeView(ScrollDirection::Horizontal, 1000);
  Activate();
  Down({400, 300});
  // The base is 399, so the next move is worth 299 - 399 = -100. Seventeen halvings already bring
  // the remainder below the tolerance of 1e-3, and forty frames are run.
  Move({399, 300});
  Move({299, 300});
  Frame(40);
  EXPECT_NEAR(view->ContentOffsetValue(), -100, 1e-3);
  EXPECT_NEAR(view->contentContainer->localPosition().x, -100, 1e-3);
  EXPECT_FLOAT_EQ(view->contentContainer->localPosition().y, 0);
}

TEST_F(ScrollViewTest, ReleaseKeepsMomentumThatDecaysByTheInsideRate) {
  // The length puts the upper limit far out of reach, so only the decay used inside the limits
  // acts on the speed.
  auto* view = MakeView(ScrollDirection::Vertical, 100000);
  Activate();
  Fling(ScrollDirection::Vertical, 10, 10);
  ASSERT_TRUE(view->isInProgress);
  ASSERT_FALSE(view->isDown);
  const float v0 = view->swipeVelocity;
  EXPECT_GT(v0, 1);
  std::vector<float> offsets{view->ContentOffsetValue()};
  std::vector<float> velocities{view->swipeVelocity};
  for (int i = 0; i < 5; ++i) {
    Frame();
    offsets.push_back(view->ContentOffsetValue());
    velocities.push_back(view->swipeVelocity);
  }
  // The speed loses the same fraction each frame. The content moves by the speed from before that
  // loss, which is why both checks below use velocities[i - 1].
  const float decay = 1 - kDt * view->TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS;
  for (size_t i = 1; i < offsets.size(); ++i) {
    EXPECT_NEAR(offsets[i] - offsets[i - 1], velocities[i - 1] * kDt * view->scrollSpeed, 1e-3) << i;
    EXPECT_NEAR(velocities[i], velocities[i - 1] * decay, 1e-4) << i;
  }
  // Losing a fraction per frame would only creep towards zero, so a speed of exactly 0 means the
  // view ends the motion itself. The ten frames afterwards show that nothing moves the content
  // again.
  Settle(view);
  EXPECT_FALSE(view->isInProgress);
  EXPECT_EQ(view->swipeVelocity, 0);
  const float rest = view->ContentOffsetValue();
  Frame(10);
  EXPECT_EQ(view->ContentOffsetValue(), rest);
}

TEST_F(ScrollViewTest, MaxVelocityClampsTheFingerSpeed) {
  auto* view = MakeView(ScrollDirection::Vertical, 100000);
  view->limitedMaxVelocity = true;
  view->maxVelocity = 4;
  Activate();
  Fling(ScrollDirection::Vertical, 10, 10);
  // The clamped speed is read right after the lift, before any decay has been applied to it, so it
  // is still the full 4.
  EXPECT_FLOAT_EQ(view->swipeVelocity, 4);
}

// Dragged so that the drag result of one frame is exactly -20 on a [0, 100] view.
struct BelowLowerLimitCase {
  // Goes into leftLimitFactor; a larger value resists less. The rows fit min(0, -20 + 10 /
  // factor): 1 gives -10, 2 gives -15, and 0.25 gives 20, which is cut to 0 so that resistance
  // cannot push the content back inside.
  float factor;
  float shown;
};
// GoogleTest finds this by argument lookup and prints the factor in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const BelowLowerLimitCase& c, std::ostream* os) { *os << "factor " << c.factor; }
class BelowLowerLimitTest : public ScrollViewTest,
                            public ::testing::WithParamInterface<BelowLowerLimitCase> {};

TEST_P(BelowLowerLimitTest, ResistsByTheFactorAndStopsMomentum) {
  auto* view = MakeView(ScrollDirection::Vertical, 100);
  view->leftLimitFactor = GetParam().factor;
  Activate();
  Down({400, 300});
  Move({400, 299});
  Frame();
  // The table assumes a start at 0 with the base at 299. The next move goes 40 pixels down, and
  // the half-way step turns that into -20 before resistance.
  ASSERT_FLOAT_EQ(view->ContentOffsetValue(), 0);
  Move({400, 259});  // target -20 from here; half of it applies this frame
  Frame();
  EXPECT_FLOAT_EQ(view->ContentOffsetValue(), GetParam().shown);
  // Outside the limits the drag builds up no speed, so letting go there cannot carry the content
  // further out.
  EXPECT_EQ(view->swipeVelocity, 0);
}

INSTANTIATE_TEST_SUITE_P(Factors, BelowLowerLimitTest,
                         ::testing::Values(BelowLowerLimitCase{1, -10}, BelowLowerLimitCase{2, -15},
                                           BelowLowerLimitCase{0.25f, 0}),
                         [](const ::testing::TestParamInfo<BelowLowerLimitCase>& info) {
                           // Test names may hold only letters, digits and underscores, so 0.25
                           // becomes Percent25 rather than a name with a dot.
                           return "Percent" + std::to_string(std::lround(info.param.factor * 100));
                         });

TEST_F(ScrollViewTest, ReleasedWithoutVelocityBeyondTheUpperLimitSpringsBackExactly) {
  auto* view = MakeView(ScrollDirection::Vertical, 100);
  Activate();
  // Writing the offset directly is not held to the limits, so the content starts 20 beyond the
  // end. The tap adds no speed, which leaves the release alone to start the way back.
  view->set_ContentOffsetValue(120);
  Down({400, 300});
  Lift({400, 300});
  ASSERT_TRUE(view->isInProgress);
  float previous = view->ContentOffsetValue();
  int frames = 0;
  // 600 frames are ten seconds of simulated time. If the view is still moving by then, the check
  // after the loop fails instead of the loop running on.
  while (view->isInProgress && frames < 600) {
    Frame();
    ++frames;
    EXPECT_LE(view->ContentOffsetValue(), previous);  // critically damped: no overshoot
    EXPECT_GE(view->ContentOffsetValue(), 100);
    previous = view->ContentOffsetValue();
  }
  EXPECT_FALSE(view->isInProgress);
  EXPECT_GT(frames, 3);  // a spring, not a jump
  EXPECT_EQ(view->ContentOffsetValue(), 100);
}

TEST_F(ScrollViewTest, DraggedAboveTheUpperLimitResistsAndSpringsBackOnRelease) {
  auto* view = MakeView(ScrollDirection::Vertical, 100);
  Activate();
  view->set_ContentOffsetValue(90);
  // Without resistance the 160 pixels of finger travel would bring the content from 90 to 250.
  Fling(ScrollDirection::Vertical, 20, 8);
  EXPECT_GT(view->ContentOffsetValue(), 100);
  EXPECT_LT(view->ContentOffsetValue(), 90 + 20 * 8);  // resisted
  EXPECT_EQ(view->swipeVelocity, 0);
  Settle(view);
  EXPECT_EQ(view->ContentOffsetValue(), 100);
}

TEST_F(ScrollViewTest, TapRaisesFinishedSnapWithNoItemAndLeavesTheContent) {
  auto* view = MakeView(ScrollDirection::Vertical, 100, {0, -50});
  view->snap = true;
  Activate();
  // The cells at 0 and -50 belong to offsets 0 and 50, so at 40 the second one is closer. The tap
  // still leaves snapItem on the first cell and does not pull the content to either.
  view->set_ContentOffsetValue(40);
  Down({400, 300});
  Frame(3);
  Lift({400, 300});
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], nullptr);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(view->snapItem.get(), view->contentContainer->children()[0]);  // nearest to 0
  Frame(30);
  EXPECT_EQ(view->ContentOffsetValue(), 40);
  EXPECT_FALSE(view->isInProgress);
}

TEST_F(ScrollViewTest, SwipeWithSnapLandsExactlyOnTheNearestChildToTheDestination) {
  std::vector<float> cells;
  // Cell i sits at -100 * i and is reached at offset 100 * i. The last one, at 1900, matches the
  // content length, so every cell lies within the limits.
  for (int i = 0; i < 20; ++i) cells.push_back(-100.f * i);
  auto* view = MakeView(ScrollDirection::Vertical, 1900, cells);
  view->snap = true;
  Activate();
  Fling(ScrollDirection::Vertical, 12, 6);
  ASSERT_EQ(started.size(), 1u);
  ASSERT_NE(started[0], nullptr);
  EXPECT_TRUE(view->isSnap);
  // The target is chosen during the lift, and the snap takes over from momentum: of the two flags
  // only isSnap is set.
  EXPECT_FALSE(view->isInProgress);
  const float from = view->ContentOffsetValue();
  const float target = -started[0]->localPosition().y;
  EXPECT_GT(target, from);  // the fling carries it further in its direction
  Settle(view);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], started[0]);
  EXPECT_FLOAT_EQ(view->ContentOffsetValue(), target);
  EXPECT_FALSE(view->isSnap);
}

// A swipe whose estimated end lies below 0 on a [0, 100] view.
class SnapBeyondLimitTest : public ScrollViewTest, public ::testing::WithParamInterface<bool> {};

// In both variants the first cell is announced as the target and the content ends at 0. They
// differ in what brings it there: a snap, or the spring that runs under isInProgress.
TEST_P(SnapBeyondLimitTest, SnapsOnlyWithSnapFirstLastElseSpringsBack) {
  const bool snapFirstLast = GetParam();
  auto* view = MakeView(ScrollDirection::Vertical, 100, {0, -50, -100});
  view->snap = true;
  view->snapFirstLast = snapFirstLast;
  Activate();
  // From 60 the finger drags 32 pixels down in four frames, and the remaining speed points past
  // the lower limit.
  view->set_ContentOffsetValue(60);
  Fling(ScrollDirection::Vertical, -8, 4);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], view->contentContainer->children()[0]);
  EXPECT_EQ(view->isSnap, snapFirstLast);
  EXPECT_EQ(view->isInProgress, !snapFirstLast);
  Settle(view);
  EXPECT_EQ(view->ContentOffsetValue(), 0);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0], started[0]);
}

INSTANTIATE_TEST_SUITE_P(SnapFirstLast, SnapBeyondLimitTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Snaps" : "SpringsBack");
                         });

// Records the offset of each frame for both signs and compares the whole paths, not just the end
// points. The cell at -300 has to come to rest at offset 300.
TEST_F(ScrollViewTest, ScrollToIgnoresTheSignOfTheVelocity) {
  std::vector<std::vector<float>> runs;
  for (float velocity : {8.f, -8.f}) {
    auto* view = MakeView(ScrollDirection::Vertical, 500, {0, -100, -200, -300});
    Activate();
    Transform* item = view->contentContainer->children()[3];
    view->ScrollTo(item, velocity);
    EXPECT_TRUE(view->isSnap);
    std::vector<float> offsets;
    while (view->isSnap && offsets.size() < 200) {
      Frame();
      offsets.push_back(view->ContentOffsetValue());
    }
    EXPECT_FLOAT_EQ(offsets.back(), 300);
    runs.push_back(offsets);
    // The old view is destroyed and a frame is run, so that it takes no part in the second run.
    Object::Destroy(root);
    Frame();
  }
  ASSERT_GT(runs[0].size(), 5u);
  EXPECT_EQ(runs[0], runs[1]);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(finished.size(), 2u);
}

TEST_F(ScrollViewTest, ScrollToWithoutSpeedLandsAtOnceInsteadOfGoingNaN) {
  auto* view = MakeView(ScrollDirection::Vertical, 500, {0, -100});
  Activate();
  // With speed 0 there is no travel time to compute, so the view has to jump. A single frame
  // brings it to 100, ends the snap and still raises the finished event.
  view->ScrollTo(view->contentContainer->children()[1], 0);
  Frame();
  EXPECT_EQ(view->ContentOffsetValue(), 100);
  EXPECT_FALSE(view->isSnap);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ScrollViewTest, SnapWithNoActiveChildTargetsNoneAndKeepsMomentum) {
  auto* view = MakeView(ScrollDirection::Vertical, 10000, {0});
  view->snap = true;
  // Inactive cells are not candidates. The start event is raised with null, and the fling goes on
  // as plain momentum instead of becoming a snap.
  view->contentContainer->children()[0]->gameObject()->SetActive(false);
  Activate();
  Fling(ScrollDirection::Vertical, 10, 5);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], nullptr);
  EXPECT_FALSE(view->isSnap);
  EXPECT_TRUE(view->isInProgress);
  Settle(view);
  EXPECT_GT(view->ContentOffsetValue(), 0);
}

struct OffsetAxisCase {
  ScrollDirection dir;
  bool inverse;
  // Expected local position of the content for an offset of 5.
  Vector3 local;
};
std::string OffsetAxisName(const OffsetAxisCase& c) {
  const char* dir = c.dir == ScrollDirection::Vertical     ? "Vertical"
                    : c.dir == ScrollDirection::Horizontal ? "Horizontal"
                                                           : "ByZ";
  return std::string(dir) + (c.inverse ? "Inverse" : "");
}
void PrintTo(const OffsetAxisCase& c, std::ostream* os) { *os << OffsetAxisName(c); }
class OffsetAxisTest : public ScrollViewTest, public ::testing::WithParamInterface<OffsetAxisCase> {};

// The offset reads back as 5 even when the position holds -5, so callers need not know about the
// inversion. Each write raises one change event, the reset included.
TEST_P(OffsetAxisTest, OffsetWritesTheDirectionsAxisNegatedWhenInverse) {
  auto* view = MakeView(GetParam().dir, 100);
  view->isInverse = GetParam().inverse;
  Activate();
  int changes = 0;
  auto s = view->OnContentPositionChange.Add([&] { ++changes; });
  view->set_ContentOffsetValue(5);
  EXPECT_EQ(view->contentContainer->localPosition(), GetParam().local);
  EXPECT_FLOAT_EQ(view->ContentOffsetValue(), 5);
  EXPECT_EQ(changes, 1);
  view->ResetContentPosition();
  EXPECT_EQ(view->contentContainer->localPosition(), Vector3::zero());
  EXPECT_EQ(changes, 2);
}

INSTANTIATE_TEST_SUITE_P(Directions, OffsetAxisTest,
                         ::testing::Values(OffsetAxisCase{ScrollDirection::Vertical, true, {0, -5, 0}},
                                           OffsetAxisCase{ScrollDirection::Vertical, false, {0, 5, 0}},
                                           OffsetAxisCase{ScrollDirection::Horizontal, false, {5, 0, 0}},
                                           OffsetAxisCase{ScrollDirection::ByZ, true, {0, 0, -5}}),
                         [](const ::testing::TestParamInfo<OffsetAxisCase>& info) {
                           return OffsetAxisName(info.param);
                         });

TEST_F(ScrollViewTest, ByZReadsTheFingerOnYAndMovesZ) {
  auto* view = MakeView(ScrollDirection::ByZ, 1000);
  Activate();
  // The base is 301 on screen y, so moving to 341 gives 40, which must appear on z alone.
  Down({400, 300});
  Move({400, 301});
  Move({400, 341});
  Frame(40);
  EXPECT_NEAR(view->contentContainer->localPosition().z, 40, 1e-3);
  EXPECT_FLOAT_EQ(view->contentContainer->localPosition().y, 0);
}

TEST_F(ScrollViewTest, DestinationEstimateStopsAtAPageAndEndsWithAZeroFrameTime) {
  auto* view = MakeView(ScrollDirection::Vertical, 100000);
  Activate();
  // The estimate works with the time of the last engine step, so one normal frame has to run
  // before it is called.
  Frame();
  const float free = view->CalculateDestinationValue(10, 0, 100000);
  EXPECT_GT(free, 60);
  // The estimate adds up shrinking steps and stops before the page measured from downOffsetValue
  // is exceeded. No step is longer than the first, so the result lies less than firstStep below
  // 20.
  view->pageSize = 20;
  view->downOffsetValue = 0;
  const float paged = view->CalculateDestinationValue(10, 0, 100000);
  const float firstStep = kDt * 10 * view->scrollSpeed;
  EXPECT_LT(paged, free);
  EXPECT_GT(paged, 20 - firstStep);
  EXPECT_LE(paged, 20);
  // No frame time means no decay: the estimate must still end, with the content where it is.
  view->pageSize = -1;
  view->set_ContentOffsetValue(7);
  // With a frame time of 0 the speed would never shrink and the steps would have no length, so the
  // content's own offset of 7 is returned.
  engine.Step(0);
  ASSERT_EQ(Time::unscaledDeltaTime(), 0);
  EXPECT_EQ(view->CalculateDestinationValue(10, 0, 100000), 7);
}

TEST_F(ScrollViewTest, DragCancelsTheClickOfACellButATapKeepsIt) {
  for (bool drag : {false, true}) {
    auto* view = MakeView(ScrollDirection::Vertical, 1000);
    auto* cellGo = GameObject::Create("cell", view->contentContainer.get());
    cellGo->set_layer(8);
    cellGo->transform()->set_position({400, 300, -1});
    auto* cell = cellGo->AddComponent<vorlUIItem>();
    cell->hasHitArea = true;
    cell->hitSize = {100, 100, 0};
    cell->isOverTouchDisabled = true;
    // The cell's transform lies under the content, not under the background. The item parent is
    // set by hand so that its press is passed on to the background.
    cell->ManuallySetParent(background);
    int clicks = 0;
    auto s = cell->OnClick.Add([&] { ++clicks; });
    Activate();
    Down({400, 300});
    ASSERT_TRUE(cell->IsPressed());
    ASSERT_TRUE(background->IsPressed());
    if (drag) {
      // Small steps, as a real finger would make them. The base becomes 305, so the drag can reach
      // 40, well over the 20 tested below; the tap has to stay under that.
      for (float y = 305; y <= 345; y += 5) Move({400, y});
      Frame(2);
    }
    Lift({400, drag ? 345.f : 300.f});
    EXPECT_EQ(clicks, drag ? 0 : 1) << drag;
    EXPECT_EQ(view->ContentOffsetValue() > 20, drag) << drag;
    EXPECT_FALSE(view->isDown);
    Object::Destroy(root);
    Frame();
  }
}

TEST_F(ScrollViewTest, ZeroLengthOrDeactivatedViewIgnoresTheFinger) {
  // A length of 0 switches scrolling off altogether. Setting it to 1000 later on the live view is
  // enough for the next touch to work.
  auto* view = MakeView(ScrollDirection::Vertical, 0);
  Activate();
  Fling(ScrollDirection::Vertical, 10, 5);
  EXPECT_EQ(view->ContentOffsetValue(), 0);
  EXPECT_FALSE(view->isInProgress);

  view->contentLength = 1000;
  Down({400, 300});
  Move({400, 301});
  Move({400, 340});
  Frame();
  ASSERT_TRUE(view->isDown);
  ASSERT_TRUE(view->isInProgress);
  // Deactivating clears the drag state at once, without a frame. The finger is still down, and its
  // later move and lift must not reach the content.
  root->SetActive(false);
  EXPECT_FALSE(view->isDown);
  EXPECT_FALSE(view->isInProgress);
  const float at = view->ContentOffsetValue();
  Move({400, 400});
  Lift({400, 400});
  EXPECT_EQ(view->ContentOffsetValue(), at);
}

TEST_F(ScrollViewTest, StopEndsMomentumAtOnce) {
  auto* view = MakeView(ScrollDirection::Vertical, 100000);
  Activate();
  Fling(ScrollDirection::Vertical, 10, 5);
  ASSERT_TRUE(view->isInProgress);
  view->Stop();
  // Read after Stop, so the check covers only what the following frames add.
  const float at = view->ContentOffsetValue();
  Frame(5);
  EXPECT_EQ(view->ContentOffsetValue(), at);
}

TEST_F(ScrollViewTest, BackgroundSwitchTurnsTheItemAndItsBoxColliderOff) {
  auto* view = MakeView(ScrollDirection::Vertical, 100);
  // The collider is added to the background's own object, since the switch has to turn both
  // components off and on together. With no background item set, the getter reports false.
  auto* box = background->gameObject()->AddComponent<BoxCollider>();
  EXPECT_TRUE(view->BackgroundBtnEnabled());
  view->set_BackgroundBtnEnabled(false);
  EXPECT_FALSE(background->enabled());
  EXPECT_FALSE(box->enabled());
  view->set_BackgroundBtnEnabled(true);
  EXPECT_TRUE(background->enabled());
  EXPECT_TRUE(box->enabled());
  view->backgroundBtn = nullptr;
  EXPECT_FALSE(view->BackgroundBtnEnabled());
}

}  // namespace
