/*
 * Checks the IK constraints by geometry: the tests place a target bone, let the skeleton work out
 * its world transforms, and measure where the chain ends up. The two-bone cases run over bend
 * direction, flip and target position. The single tests cover a target out of reach, the mix, and
 * a one-bone chain that can only aim. Throughout, the constraint writes appliedRotation and leaves
 * the animated rotation alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonTestData.h"
#include "engine/skeleton/Skeleton.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

using namespace engine;
using skeleton_test::Load;

namespace {

struct IkCase {
  const char* what;
  int bend;
  bool flipX;
  float goalX, goalY;
};
void PrintTo(const IkCase& c, std::ostream* os) { *os << c.what; }

class TwoBoneIk : public testing_support::WorldTest, public ::testing::WithParamInterface<IkCase> {};

// Positive when b lies counter-clockwise of a, negative when clockwise.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

TEST_P(TwoBoneIk, ChainReachesTheTargetBendingTheAskedWay) {
  const IkCase c = GetParam();
  auto data = Load(skeleton_test::IkArm(c.bend));
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  skeleton.flipX = c.flipX;
  Bone* goal = skeleton.FindBone("goal");
  goal->x = c.goalX;
  goal->y = c.goalY;
  skeleton.UpdateWorldTransform();
  const Bone* upper = skeleton.FindBone("upper");
  const Bone* lower = skeleton.FindBone("lower");
  const Vector2 tip = lower->LocalToWorld({lower->length(), 0});
  // Compared with the goal's world position, since flipX turns a goal at x 12 into world x -12.
  EXPECT_NEAR(tip.x, goal->worldX(), 1e-3f) << c.what;
  EXPECT_NEAR(tip.y, goal->worldY(), 1e-3f) << c.what;
  // Both links keep their lengths.
  EXPECT_NEAR(Vector2::Distance(upper->worldPosition(), lower->worldPosition()), 10, 1e-3f);
  EXPECT_NEAR(Vector2::Distance(lower->worldPosition(), tip), 10, 1e-3f);
  // bend 1 puts the joint clockwise of the line to the target (in the unflipped skeleton);
  // a horizontal flip mirrors that.
  const float side =
      Cross(goal->worldPosition() - upper->worldPosition(), lower->worldPosition() - upper->worldPosition());
  // For "bend positive" the joint falls near (8.9, -4.5), clockwise of the line to (12, 5), and
  // the cross product is about -99. The expected sign is -1, so their product is positive. With
  // bend -1 and a flip the result is -1 again.
  const float expectedSign = (c.bend > 0 ? -1.0f : 1.0f) * (c.flipX ? -1.0f : 1.0f);
  EXPECT_GT(side * expectedSign, 0) << c.what;
  // The animated rotations stay; only the applied ones are bent.
  EXPECT_EQ(upper->rotation, 0);
  EXPECT_EQ(lower->rotation, 0);
}

// The links are 10 long, so targets within 20 can be reached; the farthest here, (3, -14), is
// about 14.3 away.
INSTANTIATE_TEST_SUITE_P(Cases, TwoBoneIk,
                         ::testing::Values(IkCase{"bend positive", 1, false, 12, 5},
                                           IkCase{"bend negative", -1, false, 12, 5},
                                           IkCase{"target behind", 1, false, -6, 9},
                                           IkCase{"flipped", 1, true, 12, 5},
                                           IkCase{"flipped negative", -1, true, 3, -14}),
                         testing_support::NameFromWhat());

TEST(IkConstraint, UnreachableTargetStretchesTheChainTowardIt) {
  auto data = Load(skeleton_test::IkArm(1));
  Skeleton skeleton(data);
  Bone* goal = skeleton.FindBone("goal");
  goal->x = 30;
  goal->y = 30;
  skeleton.UpdateWorldTransform();
  const Bone* lower = skeleton.FindBone("lower");
  const Vector2 tip = lower->LocalToWorld({10, 0});
  // (30, 30) is 42.4 away, more than the 20 the links span, so both line up at 45 degrees and the
  // tip stops at 20 / sqrt(2) = 14.1 on each axis.
  EXPECT_NEAR(skeleton.FindBone("upper")->worldRotation(), 45, 1e-3f);
  EXPECT_NEAR(lower->worldRotation(), 45, 1e-3f);
  EXPECT_NEAR(tip.x, 20 / std::sqrt(2.0f), 1e-3f);
}

TEST(IkConstraint, MixBlendsAndZeroLeavesTheAnimatedPose) {
  auto full = Load(skeleton_test::IkArm(1, 1));
  Skeleton a(full);
  // The constructor has already run the constraints, so no update is needed before reading.
  const float bent = a.FindBone("upper")->appliedRotation;
  // With a bend near 0 the half-mix check below would pass without proving a thing.
  ASSERT_GT(std::fabs(bent), 1);

  auto half = Load(skeleton_test::IkArm(1, 0.5f));
  Skeleton b(half);
  EXPECT_NEAR(b.FindBone("upper")->appliedRotation, bent * 0.5f, 1e-3f);

  // The ragdoll switches IK off through the constraint's mix.
  Skeleton c(full);
  // Changes the mix on this skeleton only; SetToSetupPose below brings back the 1 from the shared
  // data.
  c.FindIkConstraint("arm")->mix = 0;
  c.UpdateWorldTransform();
  EXPECT_EQ(c.FindBone("upper")->appliedRotation, 0);
  EXPECT_NEAR(c.FindBone("lower")->LocalToWorld({10, 0}).x, 20, 1e-4f);
  c.SetToSetupPose();
  EXPECT_EQ(c.FindIkConstraint("arm")->mix, 1);
}

TEST(IkConstraint, OneBonePointsAtTheTarget) {
  auto data = Load(
      R"({"bones": [{"name": "root", "rotation": 30}, {"name": "gun", "parent": "root", "x": 1, "length": 4},
    {"name": "aim", "parent": "root", "x": 1, "y": 5}],
    "ik": [{"name": "point", "bones": ["gun"], "target": "aim"}]})");
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  const Bone* gun = skeleton.FindBone("gun");
  const Bone* aim = skeleton.FindBone("aim");
  const Vector2 dir = (aim->worldPosition() - gun->worldPosition()).normalized();
  const Vector2 tip = (gun->LocalToWorld({1, 0}) - gun->worldPosition()).normalized();
  EXPECT_NEAR(dir.x, tip.x, 1e-4f);
  EXPECT_NEAR(dir.y, tip.y, 1e-4f);
  // Aim sits straight above gun in root's space, (1, 5) over (1, 0). The applied rotation is
  // local, so root's 30 degrees do not count: 90 here is 120 in the world.
  EXPECT_NEAR(gun->appliedRotation, 90, 1e-3f);  // straight along root's y
}

}  // namespace
