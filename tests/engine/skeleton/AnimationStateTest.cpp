/*
 * Plays animations on the tracks of an AnimationState and checks which callbacks arrive, in what
 * order, and what time and pose result. SetUp builds a skeleton and a state from one data set and
 * subscribes listeners that write into a shared text log. A test then sets or queues entries,
 * moves time on, mostly with Run, and compares the whole log, so an extra callback fails just as a
 * missing one does. The last test checks how long a kept entry stays usable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SkeletonTestData.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "support/TestWorld.h"

using namespace engine;
using skeleton_test::Load;

namespace {

// Records every state callback as text, in the order they arrive.
class StateTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    data = Load(skeleton_test::kMoves);
    ASSERT_TRUE(data);
    skeleton = std::make_unique<Skeleton>(data);
    state = std::make_unique<AnimationState>(data);
    subs += state->Start.Add([this](AnimationState& s, int t) { log.push_back("start " + Name(s, t)); });
    subs += state->End.Add([this](AnimationState&, int t) { log.push_back("end " + std::to_string(t)); });
    subs += state->Complete.Add([this](AnimationState& s, int t, int loops) {
      log.push_back("complete " + Name(s, t) + " " + std::to_string(loops));
    });
    subs += state->Event.Add([this](AnimationState&, int, const SkeletonEvent& e) {
      log.push_back(e.data->name + " " + std::to_string(e.intValue));
    });
  }

  // Looks up the entry that is current while the callback runs, so a "start" line also shows that
  // GetCurrent already returns the new entry. An empty track gives "-".
  static std::string Name(AnimationState& s, int track) {
    auto e = s.GetCurrent(track);
    return e ? e->animationName() : "-";
  }

  void Run(float seconds, float step) {
    // The number of steps is seconds / step rounded up, so the total can overshoot: 2.3 s in steps
    // of 0.3 makes 8 updates and 2.4 s. The 1e-4 margin stops rounding in the summed t from adding
    // a step.
    for (float t = 0; t < seconds - 1e-4f; t += step) {
      state->Update(step);
      state->Apply(*skeleton);
    }
  }

  std::shared_ptr<SkeletonData> data;
  std::unique_ptr<Skeleton> skeleton;
  std::unique_ptr<AnimationState> state;
  Subscriptions subs;
  std::vector<std::string> log;
};

class LoopEvents : public StateTest, public ::testing::WithParamInterface<float> {};

TEST_P(LoopEvents, FireOnceInOrderAcrossLoops) {
  // Walk lasts 1 s, so 2.3 s means two completed loops and the first step of a third. The 0.3 s
  // run really ends at 2.4 s, still before the third "step 2", so one expected log serves all
  // three sizes.
  ASSERT_TRUE(state->SetAnimation(0, "walk", true));
  Run(2.3f, GetParam());
  const std::vector<std::string> expected = {"start walk", "step 1", "step 2",          "complete walk 1",
                                             "step 1",     "step 2", "complete walk 2", "step 1"};
  EXPECT_EQ(log, expected) << "step " << GetParam();
}

// Small frames, frames that jump over events, and one update over two loops.
INSTANTIATE_TEST_SUITE_P(StepSizes, LoopEvents, ::testing::Values(0.1f, 0.3f, 2.3f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return std::to_string(std::lround(info.param * 1000)) + "ms";
                         });

TEST_F(StateTest, EntryCallbacksComeBeforeTheStatesAndOnlyForThatEntry) {
  auto shot = state->SetAnimation(0, "shot", false);
  ASSERT_TRUE(shot);
  Subscriptions entrySubs;
  entrySubs += shot->Event.Add([this](AnimationState&, int, const SkeletonEvent& e) {
    log.push_back("entry " + e.data->name + " " + e.stringValue);
  });
  entrySubs += shot->Complete.Add([this](AnimationState&, int, int) { log.push_back("entry complete"); });
  entrySubs += shot->End.Add([this](AnimationState&, int) { log.push_back("entry end"); });
  // A delay of 0 waits for shot to end at 0.5 s instead of switching at once. Six 0.1 s updates
  // then leave walk 0.1 s in.
  auto walk = state->AddAnimation(0, "walk", true, 0);
  ASSERT_TRUE(walk);
  Run(0.6f, 0.1f);
  const std::vector<std::string> expected = {"start shot",      "entry fire bang", "fire 0", "entry complete",
                                             "complete shot 1", "entry end",       "end 0",  "start walk"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(state->GetCurrent(0), walk);
  EXPECT_NEAR(walk->time, 0.1f, 1e-4f);  // the overshoot carries over
}

TEST_F(StateTest, QueuedAnimationStartsAfterItsDelay) {
  state->SetAnimation(0, "walk", true);
  // The delay counts from the start of walk, not from its end: after 0.3 s walk is still current,
  // and at 0.4 s shot has run for 0.4 - 0.35 = 0.05 s.
  auto shot = state->AddAnimation(0, "shot", false, 0.35f);
  Run(0.3f, 0.1f);
  EXPECT_EQ(state->GetCurrent(0)->animationName(), "walk");
  Run(0.1f, 0.1f);
  ASSERT_EQ(state->GetCurrent(0), shot);
  EXPECT_NEAR(shot->time, 0.05f, 1e-4f);

  // On an empty track the delay counts from the call.
  auto later = state->AddAnimation(2, "walk", false, 0.25f);
  Run(0.2f, 0.1f);
  EXPECT_EQ(state->GetCurrent(2), nullptr);
  Run(0.1f, 0.1f);
  EXPECT_EQ(state->GetCurrent(2), later);
}

TEST_F(StateTest, NonLoopingEntryEndsOnceWhenDoneAndTrackEmpties) {
  state->SetAnimation(1, "shot", false);
  Run(1.0f, 0.1f);
  EXPECT_EQ(state->GetCurrent(1), nullptr);
  const std::vector<std::string> expected = {"start shot", "fire 0", "complete shot 1", "end 1"};
  EXPECT_EQ(log, expected);
}

TEST_F(StateTest, ReplacingAndClearingEndEachEntryOnce) {
  state->SetAnimation(0, "walk", true);
  state->AddAnimation(0, "shot", false, 0);  // dropped with walk
  state->SetAnimation(0, "shot", false);
  state->SetAnimation(3, "walk", true);
  state->ClearTrack(0);
  state->ClearTrack(0);
  state->ClearTracks();
  // Gives the dropped queue entry time to appear; a surviving one would log a second "start shot".
  Run(1.0f, 0.1f);
  const std::vector<std::string> expected = {"start walk", "end 0", "start shot",
                                             "start walk", "end 0", "end 3"};
  EXPECT_EQ(log, expected);
}

TEST_F(StateTest, EndTimeAndTimeHoldAPose) {
  // The aiming way: a non-looping entry told where to stop and where to start.
  auto e = state->SetAnimation(1, "walk", false);
  e->set_EndTime(0.5f);
  // No Update follows: moving the time and applying is enough to deliver what lies between 0 and
  // 0.5. The arm turns 40 degrees over walk's 1 s, so it stands at 20.
  e->set_Time(0.5f);
  state->Apply(*skeleton);
  EXPECT_NEAR(skeleton->FindBone("arm")->rotation, 20, 1e-3f);
  EXPECT_EQ(e->LastTime(), 0.5f);
  // Events past the end time never fire; the one before it does, once.
  const std::vector<std::string> expected = {"start walk", "step 1", "complete walk 1"};
  EXPECT_EQ(log, expected);
}

TEST_F(StateTest, ListenerReplacingTheEntryStopsItsDelivery) {
  // On the first step the listener switches to "shot": the later step of walk must not arrive.
  Subscription s = state->Event.Add([this](AnimationState& st, int track, const SkeletonEvent&) {
    // The fixture's listener was added earlier and has logged "step 1" by now. The name check
    // keeps an event of shot from restarting it.
    if (st.GetCurrent(track)->animationName() == "walk") st.SetAnimation(track, "shot", false);
  });
  state->SetAnimation(0, "walk", true);
  Run(0.8f, 0.8f);
  const std::vector<std::string> expected = {"start walk", "step 1", "end 0", "start shot"};
  EXPECT_EQ(log, expected);
}

TEST_F(StateTest, MixCrossfadesFromThePreviousEntry) {
  state->defaultMix = 0.5f;
  state->SetAnimation(0, "walk", false);
  Run(1.0f, 0.5f);  // walk holds 40 degrees
  auto pose = state->SetAnimation(0, "pose", false);
  EXPECT_FLOAT_EQ(pose->mixDuration, 0.5f);
  state->Update(0.25f);
  state->Apply(*skeleton);
  // Half way through the fade from 40 toward pose's 180 (the short way, through 107.5).
  const float r = skeleton->FindBone("arm")->rotation;
  // After 0.25 s pose itself has the arm at 175. The fade is 0.25 / 0.5 = half done, so the arm
  // has gone half of the 135 degrees from 40: 40 + 67.5 = 107.5. DeltaAngle on both sides makes
  // angles a full turn apart compare equal.
  EXPECT_NEAR(Mathf::DeltaAngle(0, r), Mathf::DeltaAngle(0, 40 + Mathf::DeltaAngle(40, 175.0f) * 0.5f),
              1e-2f);
  state->Update(0.5f);
  state->Apply(*skeleton);
  EXPECT_EQ(pose->previous(), nullptr);
}

TEST_F(StateTest, TimeScalesAndUnknownNames) {
  state->timeScale = 2;
  auto e = state->SetAnimation(0, "walk", true);
  e->timeScale = 0.5f;
  // The two scales multiply: 0.3 * 2 * 0.5 = 0.3.
  state->Update(0.3f);
  EXPECT_NEAR(e->time, 0.3f, 1e-5f);
  // A refused call returns null and must not disturb the track, hence the last check that e is
  // still current.
  EXPECT_EQ(state->SetAnimation(0, "fly", true), nullptr);
  EXPECT_EQ(state->AddAnimation(0, "fly", true, 0), nullptr);
  EXPECT_EQ(state->SetAnimation(-1, "walk", true), nullptr);
  EXPECT_EQ(state->GetCurrent(0), e);
}

}  // namespace

namespace {

// A game may keep an entry after the state and data it came from are gone.
TEST(TrackEntryLifetimeTest, KeptEntryOutlivesItsStateAndData) {
  std::shared_ptr<TrackEntry> kept;
  {
    auto data = Load(skeleton_test::kMoves);
    ASSERT_TRUE(data);
    AnimationState state(data);
    const std::string first = data->animations().front()->name();
    kept = state.SetAnimation(0, first, false);
    ASSERT_TRUE(kept);
  }
  EXPECT_FALSE(kept->animationName().empty());  // freed data would fault under the sanitizers
}

}  // namespace
