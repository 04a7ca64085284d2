/*
 * Runs SkeletonAnimation and BoneFollower as components in a stepped engine. The fixture makes a
 * skeleton object and hangs a follower under it by bone name; a step then poses the skeleton and
 * either moves the follower to its bone or, in Override mode, the bone to the follower. Tests
 * write bone rotations or transforms directly, step, and compare positions in skeleton space.
 * Others update the component by hand, or replace its data or the component itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "SkeletonTestData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/TestWorld.h"

using namespace engine;
using skeleton_test::Load;

namespace {

class ComponentTest : public testing_support::WorldTest {
 protected:
  SkeletonAnimation* MakeSkeleton(const std::string& json) {
    GameObject* go = GameObject::Create("skeleton");
    // Off the origin, so that mixing up local and world positions gives wrong numbers.
    go->transform()->set_position({100, 50, 0});
    auto* sa = go->AddComponent<SkeletonAnimation>();
    sa->set_skeletonDataAsset(Load(json));
    return sa;
  }
  BoneFollower* MakeFollower(SkeletonAnimation* sa, const char* bone) {
    // The follower's parent is the skeleton's transform, so its local position compares directly
    // with bone positions in skeleton space.
    GameObject* go = GameObject::Create(bone, sa->transform());
    auto* f = go->AddComponent<BoneFollower>();
    f->boneName = bone;
    return f;
  }
};

TEST_F(ComponentTest, FollowerTracksItsBone) {
  SkeletonAnimation* sa = MakeSkeleton(skeleton_test::kChain);
  ASSERT_TRUE(sa->valid());
  BoneFollower* f = MakeFollower(sa, "lower");
  // Upper stands at (12, 3) turned 90 degrees, with lower 5 units along it: (12, 3 + 5) = (12, 8),
  // and the object's own (100, 50) makes that (112, 58). With upper at 0 degrees, as set further
  // down, lower lies at (12 + 5, 3).
  engine.Step(0.02f);
  Transform* t = f->transform();
  EXPECT_NEAR(t->localPosition().x, 12, 1e-4f);
  EXPECT_NEAR(t->localPosition().y, 8, 1e-4f);
  EXPECT_NEAR(t->position().x, 112, 1e-4f);
  EXPECT_NEAR(t->position().y, 58, 1e-4f);
  EXPECT_NEAR(t->localEulerAngles().z, 45, 1e-3f);

  // Moving the bone moves the follower on the next update.
  sa->skeleton()->FindBone("upper")->rotation = 0;
  engine.Step(0.02f);
  EXPECT_NEAR(t->localPosition().x, 17, 1e-4f);
  EXPECT_NEAR(t->localPosition().y, 3, 1e-4f);
}

// A follower placed again on a bone that did not move leaves its transform alone (the physics
// sync takes every change of version for a move); one moved by something else is put back.
TEST_F(ComponentTest, FollowerRewritesItsTransformOnlyWhenItWouldChange) {
  SkeletonAnimation* sa = MakeSkeleton(skeleton_test::kChain);
  ASSERT_TRUE(sa->valid());
  BoneFollower* f = MakeFollower(sa, "lower");
  Transform* t = f->transform();
  engine.Step(0.02f);
  const Vector3 placed = t->localPosition();
  const float placedAngle = t->localEulerAngles().z;
  const std::uint32_t settled = t->version();
  engine.Step(0.02f);
  EXPECT_EQ(t->version(), settled);

  struct Case {
    const char* what;
    void (*disturb)(Transform* follower, SkeletonAnimation* skeleton);
    bool boneMoved;
  };
  // The bone case must come last: nothing turns upper back, so placed and placedAngle no longer
  // hold after it.
  const Case cases[] = {
      {"the follower moved",
       [](Transform* ft, SkeletonAnimation*) {
         ft->set_localPosition({0, 0, 0});
       },
       false},
      {"the follower turned",
       [](Transform* ft, SkeletonAnimation*) { ft->set_localRotation(Quaternion::identity()); }, false},
      {"the bone turned",
       [](Transform*, SkeletonAnimation* s) { s->skeleton()->FindBone("upper")->rotation += 10; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.disturb(t, sa);
    // Read after the disturbance, so the check below sees a write made during the step and not the
    // disturbance itself.
    const std::uint32_t before = t->version();
    engine.Step(0.02f);
    EXPECT_NE(t->version(), before);
    if (c.boneMoved) {
      EXPECT_GT(std::fabs(t->localPosition().x - placed.x) + std::fabs(t->localPosition().y - placed.y),
                0.1f);
    } else {
      EXPECT_NEAR(t->localPosition().x, placed.x, 1e-4f);
      EXPECT_NEAR(t->localPosition().y, placed.y, 1e-4f);
      EXPECT_NEAR(t->localEulerAngles().z, placedAngle, 1e-3f);
    }
  }
}

TEST_F(ComponentTest, FollowerMirrorsWithTheSkeletonFlip) {
  SkeletonAnimation* sa = MakeSkeleton(skeleton_test::kChain);
  BoneFollower* f = MakeFollower(sa, "lower");
  sa->skeleton()->flipX = true;
  engine.Step(0.02f);
  Transform* t = f->transform();
  EXPECT_NEAR(t->localPosition().x, -12, 1e-4f);
  EXPECT_NEAR(t->localPosition().y, 8, 1e-4f);
  EXPECT_LT(t->localScale().x, 0);
  // The follower's x axis lies along the drawn bone.
  const Bone* lower = sa->skeleton()->FindBone("lower");
  const Vector2 along = (lower->LocalToWorld({1, 0}) - lower->worldPosition()).normalized();
  // Position and the sign of the scale would not show a wrong angle, as the negative x scale also
  // turns the axis round. The follower's x axis is taken to world space and back into the
  // skeleton's, then compared with the bone's direction.
  const Vector3 axis = sa->transform()->InverseTransformVector(t->TransformVector({1, 0, 0}));
  EXPECT_NEAR(axis.x, along.x, 1e-4f);
  EXPECT_NEAR(axis.y, along.y, 1e-4f);
}

TEST_F(ComponentTest, FollowerFlipSetsTheBonesOwnFlip) {
  SkeletonAnimation* sa = MakeSkeleton(skeleton_test::kChain);
  BoneFollower* f = MakeFollower(sa, "upper");
  f->set_flipX(true);
  // Checked before a step has run: the setter passes the flip to the bone at once. Lower later
  // gets it through its parent.
  EXPECT_TRUE(sa->skeleton()->FindBone("upper")->flipX);
  engine.Step(0.02f);
  EXPECT_TRUE(sa->skeleton()->FindBone("lower")->worldFlipX());
  // Kept when the skeleton is rebuilt.
  sa->Reset();
  engine.Step(0.02f);
  EXPECT_TRUE(sa->skeleton()->FindBone("upper")->flipX);
}

TEST_F(ComponentTest, OverridingFollowerDrivesTheBone) {
  SkeletonAnimation* sa = MakeSkeleton(skeleton_test::kChain);
  BoneFollower* f = MakeFollower(sa, "lower");
  f->mode = BoneFollower::Mode::Override;
  f->transform()->set_localPosition({20, -4, 0});
  f->transform()->set_localEulerAngles({0, 0, 10});
  // Upper keeps its 90 degrees, so lower's local values have to be worked out from the wanted
  // world pose: 10 degrees in the skeleton means -80 relative to upper.
  engine.Step(0.02f);
  const Bone* lower = sa->skeleton()->FindBone("lower");
  EXPECT_NEAR(lower->worldX(), 20, 1e-3f);
  EXPECT_NEAR(lower->worldY(), -4, 1e-3f);
  EXPECT_NEAR(lower->worldRotation(), 10, 1e-3f);
  // Its child-free chain above is untouched.
  EXPECT_NEAR(sa->skeleton()->FindBone("upper")->worldRotation(), 90, 1e-4f);
  // Following and overriding agree: follow the driven bone and nothing moves.
  f->mode = BoneFollower::Mode::Follow;
  engine.Step(0.02f);
  EXPECT_NEAR(f->transform()->localPosition().x, 20, 1e-3f);
  EXPECT_NEAR(f->transform()->localEulerAngles().z, 10, 1e-3f);
}

TEST_F(ComponentTest, OwnerDrivenUpdateSkipsTheFrameUpdate) {
  SkeletonAnimation* sa = MakeSkeleton(skeleton_test::kMoves);
  auto entry = sa->state()->SetAnimation(0, "walk", true);
  sa->ignoreFrameUpdate = true;
  engine.StepFrames(5, 0.05f);
  EXPECT_EQ(entry->time, 0);
  sa->Update(0.25f);
  EXPECT_NEAR(entry->time, 0.25f, 1e-5f);
  EXPECT_NEAR(sa->skeleton()->FindBone("arm")->worldRotation(), 10, 1e-3f);
  sa->ignoreFrameUpdate = false;
  engine.StepFrames(5, 0.05f);
  // 0.25 s from the owner's call plus 5 * 0.05 s from the frames; the five skipped frames add
  // nothing.
  EXPECT_NEAR(entry->time, 0.5f, 1e-4f);
  EXPECT_EQ(sa->AnimationName(), "walk");
}

TEST_F(ComponentTest, UpdateWorldListenersCanRepose) {
  SkeletonAnimation* sa = MakeSkeleton(skeleton_test::kChain);
  int calls = 0;
  Subscription s = sa->UpdateWorld.Add([&](SkeletonAnimation& a) {
    ++calls;
    a.skeleton()->FindBone("upper")->rotation = 0;  // as a ragdoll writes bones from its bodies
  });
  sa->Update(0.02f);
  EXPECT_EQ(calls, 1);
  // Lower already stands where the listener's change puts it, so world transforms are worked out
  // again after the listeners have run.
  EXPECT_NEAR(sa->skeleton()->FindBone("lower")->worldX(), 17, 1e-4f);
  s.Reset();
  // Updates do not undo the listener's last write; without this reset upper would stay at 0 and
  // lower at 17.
  sa->skeleton()->SetBonesToSetupPose();
  sa->Update(0.02f);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(sa->skeleton()->FindBone("lower")->worldX(), 12, 1e-4f);
}

TEST_F(ComponentTest, AnimationNamePlaysAndClearsTrackZero) {
  SkeletonAnimation* sa = MakeSkeleton(skeleton_test::kMoves);
  sa->loop = true;
  sa->set_AnimationName("walk");
  ASSERT_NE(sa->state()->GetCurrent(0), nullptr);
  EXPECT_TRUE(sa->state()->GetCurrent(0)->loop);
  sa->set_AnimationName("");
  EXPECT_EQ(sa->state()->GetCurrent(0), nullptr);
  EXPECT_EQ(sa->AnimationName(), "");
  // Bad data leaves the component without a skeleton, and updates do nothing.
  LogCapture log;
  // Without bones the load gives null, so this hands the component a null asset; the two updates
  // that follow must get by with no skeleton.
  sa->set_skeletonDataAsset(SkeletonData::FromJson("{}"));
  EXPECT_FALSE(sa->valid());
  sa->Update(0.1f);
  engine.Step(0.02f);
}

}  // namespace

TEST_F(ComponentTest, FollowerDropsTheBoneOfAReplacedSkeleton) {
  SkeletonAnimation* sa = MakeSkeleton(skeleton_test::kChain);
  BoneFollower* f = MakeFollower(sa, "lower");
  engine.Step(0.02f);
  GameObject* go = sa->gameObject();
  // Only the component goes; the object and its transform stay, and with them the follower that is
  // its child.
  Object::DestroyImmediate(sa);
  // The replacement starts at the same generation; the old bone must not be used.
  auto* again = go->AddComponent<SkeletonAnimation>();
  again->set_skeletonDataAsset(Load(skeleton_test::kChain));
  // Gives the new skeleton a different pose, so a stale bone would show as (12, 8) instead of (17,
  // 3).
  again->skeleton()->FindBone("upper")->rotation = 0;
  engine.Step(0.02f);
  ASSERT_NE(f->bone(), nullptr);
  EXPECT_EQ(&f->bone()->skeleton(), again->skeleton());
  EXPECT_NEAR(f->transform()->localPosition().x, 17, 1e-4f);
  EXPECT_NEAR(f->transform()->localPosition().y, 3, 1e-4f);
}
