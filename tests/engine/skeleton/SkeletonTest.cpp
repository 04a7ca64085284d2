/*
 * Checks how a Skeleton built from inline JSON works out bone world transforms, goes back to its
 * setup pose and finds attachments through skins. The tests parse their text with Load, build a
 * Skeleton over the resulting data, change bones, slots or skins through it, and compare with
 * values worked out by hand. The transform tests set their flips first and call
 * UpdateWorldTransform before reading a world value. Where a call is meant to fail, a LogCapture
 * is created beforehand so that the error message can be checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SkeletonTestData.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "support/TestWorld.h"

using namespace engine;
using skeleton_test::Load;

namespace {

struct FlipCase {
  bool flipX, flipY;
};
// The condition is the whole of flipX || flipY, so the two parts are joined when at least one flag
// is set: both set gives "FlipXFlipY". The unflipped case needs a word of its own because gtest
// does not accept an empty test name.
std::string FlipName(const FlipCase& c) {
  return c.flipX || c.flipY ? std::string(c.flipX ? "FlipX" : "") + (c.flipY ? "FlipY" : "") : "Upright";
}
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of FlipCase.
// Failures then show the flip's name instead of the raw bytes of the struct.
void PrintTo(const FlipCase& c, std::ostream* os) { *os << FlipName(c); }

class ChainFlips : public testing_support::WorldTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(ChainFlips, WorldTransformsMatchHandComputedValues) {
  const FlipCase fc = GetParam();
  auto data = Load(skeleton_test::kChain);
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  skeleton.flipX = fc.flipX;
  skeleton.flipY = fc.flipY;
  skeleton.UpdateWorldTransform();
  // The signs go onto the expected positions. With flipX the root's own offset is mirrored too, so
  // the root is expected at (-2, 3) and lower at (-12, 8).
  const float sx = fc.flipX ? -1.0f : 1.0f, sy = fc.flipY ? -1.0f : 1.0f;
  // 8 units at 45 degrees are 8 x 0.7071 = 5.657 along both axes, so the unflipped tip lies at
  // about (17.657, 13.657).
  const float r = 4.0f * std::sqrt(2.0f);  // lower's tip: length 4, scale 2, at 45 degrees
  // By hand: root at (2,3); upper 10 along root's x: (12,3); lower 5 along upper's x, which
  // points up: (12,8); the tip of lower 8 units at 45 degrees from there. A flip mirrors each
  // point across that axis.
  struct Expect {
    const char* bone;
    float x, y, rotation;
  } expected[] = {{"root", 2, 3, 0}, {"upper", 12, 3, 90}, {"lower", 12, 8, 45}};
  for (const Expect& e : expected) {
    const Bone* b = skeleton.FindBone(e.bone);
    ASSERT_NE(b, nullptr) << e.bone;
    EXPECT_NEAR(b->worldX(), sx * e.x, 1e-4f) << e.bone;
    EXPECT_NEAR(b->worldY(), sy * e.y, 1e-4f) << e.bone;
    // The angle carries no sign: upper reports 90 in all four cases, and the mirroring shows in
    // the two world flip flags instead.
    EXPECT_NEAR(b->worldRotation(), e.rotation, 1e-4f) << e.bone;
    EXPECT_EQ(b->worldFlipX(), fc.flipX) << e.bone;
    EXPECT_EQ(b->worldFlipY(), fc.flipY) << e.bone;
  }
  const Bone* lower = skeleton.FindBone("lower");
  EXPECT_NEAR(lower->worldScaleX(), 2, 1e-5f);
  // The applied rotation is relative to the parent: upper's 90 plus this -45 gives lower's world
  // rotation of 45.
  EXPECT_NEAR(lower->appliedRotation, -45, 1e-5f);
  const Vector2 tip = lower->LocalToWorld({lower->length(), 0});
  EXPECT_NEAR(tip.x, sx * (12 + r), 1e-4f);
  EXPECT_NEAR(tip.y, sy * (8 + r), 1e-4f);
  // The way back has to divide out the scale of 2 as well as undo the flip, so the result is the
  // local length 4 and not the 8 units covered in the world.
  const Vector2 back = lower->WorldToLocal(tip);
  EXPECT_NEAR(back.x, 4, 1e-4f);
  EXPECT_NEAR(back.y, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Flips, ChainFlips,
                         ::testing::Values(FlipCase{false, false}, FlipCase{true, false},
                                           FlipCase{false, true}, FlipCase{true, true}),
                         [](const ::testing::TestParamInfo<FlipCase>& info) { return FlipName(info.param); });

TEST(Skeleton, BoneOwnFlipMirrorsOnlyItsSubtree) {
  auto data = Load(skeleton_test::kChain);
  Skeleton skeleton(data);
  Bone* upper = skeleton.FindBone("upper");
  upper->flipX = true;
  skeleton.UpdateWorldTransform();
  // upper itself stays at (12,3); its x axis now points the mirrored way of straight up (still up),
  // and lower's offset along it is mirrored around upper's origin in world x.
  EXPECT_TRUE(upper->worldFlipX());
  EXPECT_FALSE(skeleton.rootBone()->worldFlipX());
  EXPECT_NEAR(upper->worldX(), 12, 1e-4f);
  const Bone* lower = skeleton.FindBone("lower");
  EXPECT_TRUE(lower->worldFlipX());
  EXPECT_NEAR(lower->worldX(), 12, 1e-4f);
  EXPECT_NEAR(lower->worldY(), 8, 1e-4f);
  // Lower turned -45 from straight up, mirrored in x: its tip lies up and to the left.
  const Vector2 tip = lower->LocalToWorld({4, 0});
  // The scale of 2 makes the 4 local units 8 world units, now at 135 degrees: 12 - 5.657 = 6.343
  // across and 8 + 5.657 = 13.657 up.
  EXPECT_NEAR(tip.x, 12 - 4 * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(tip.y, 8 + 4 * std::sqrt(2.0f), 1e-4f);
}

TEST(Skeleton, SetupPoseRestoresBonesAndSlots) {
  auto data = Load(skeleton_test::kMoves);
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  Bone* arm = skeleton.FindBone("arm");
  Slot* hand = skeleton.FindSlot("hand");
  ASSERT_TRUE(arm && hand);
  ASSERT_NE(hand->attachment(), nullptr);
  EXPECT_EQ(hand->attachment()->name(), "open");
  // Bone values, slot colour and attachment are all moved off their setup values first, so the
  // checks after the reset cannot pass by having changed nothing.
  arm->rotation = 30;
  arm->x = 4;
  hand->color = Color::red();
  EXPECT_TRUE(skeleton.SetAttachment("hand", "fist"));
  EXPECT_EQ(hand->attachment()->name(), "fist");
  skeleton.SetToSetupPose();
  EXPECT_EQ(arm->rotation, 0);
  EXPECT_EQ(arm->x, 0);
  EXPECT_EQ(hand->color, Color::white());
  EXPECT_EQ(hand->attachment()->name(), "open");
  EXPECT_EQ(skeleton.rootBone()->name(), "root");
  EXPECT_EQ(skeleton.rootBone()->children().size(), 1u);
  EXPECT_EQ(arm->parent(), skeleton.rootBone());
}

TEST(Skeleton, AttachmentReplacementAndBoundingBoxes) {
  auto data = Load(skeleton_test::kMoves);
  Skeleton skeleton(data);
  LogCapture log;
  EXPECT_FALSE(skeleton.SetAttachment("hand", "missing"));
  EXPECT_FALSE(skeleton.SetAttachment("nope", "open"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(skeleton.SetAttachment("hand", ""));
  EXPECT_EQ(skeleton.FindSlot("hand")->attachment(), nullptr);

  // GetAttachment looks the name up without showing it, so it finds "hit" while the slot itself is
  // empty. The cast confirms that the "boundingbox" type in the JSON chose the class.
  auto* box = dynamic_cast<BoundingBoxAttachment*>(skeleton.GetAttachment("hand", "hit"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->vertices, (std::vector<float>{0, 0, 1, 0, 1, 1}));
  EXPECT_EQ(data->defaultSkin()->GetAttachments(skeleton.FindSlotIndex("hand")).size(), 3u);

  // Replacing an attachment in a skin: the slot then shows the new one.
  auto copy = std::static_pointer_cast<RegionAttachment>(skeleton.GetAttachment("hand", "open")->Copy());
  copy->width = 9;
  // The skin belongs to the skeleton data, so the replacement is made there under the old name.
  // The slot picks it up when SetAttachment looks "open" up again.
  data->defaultSkin()->AddAttachment(skeleton.FindSlotIndex("hand"), "open", copy);
  ASSERT_TRUE(skeleton.SetAttachment("hand", "open"));
  EXPECT_EQ(static_cast<RegionAttachment*>(skeleton.FindSlot("hand")->attachment())->width, 9);
}

TEST(Skeleton, SkinChangeKeepsShownAttachmentsByName) {
  auto data = Load(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "head", "bone": "root", "attachment": "face"}, {"name": "hat", "bone": "root"}],
    "skins": {
      "default": {"head": {"face": {"width": 1, "height": 1}}},
      "red": {"head": {"face": {"width": 2, "height": 2}}, "hat": {"cap": {"width": 3, "height": 3}}}
    }
  })");
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  // Gives -1 for a slot that shows nothing, since the cast of a null attachment is null. The slot
  // itself must exist, as the result of FindSlot is used unchecked.
  auto width = [&](const char* slot) {
    auto* a = dynamic_cast<RegionAttachment*>(skeleton.FindSlot(slot)->attachment());
    return a ? a->width : -1.0f;
  };
  EXPECT_EQ(width("head"), 1);
  // The slot keeps the name "face" and takes the new skin's attachment of that name, so the width
  // goes from 1 to 2.
  ASSERT_TRUE(skeleton.SetSkin("red"));
  EXPECT_EQ(width("head"), 2);
  EXPECT_EQ(width("hat"), -1);  // not shown in the setup pose
  EXPECT_TRUE(skeleton.SetAttachment("hat", "cap"));
  EXPECT_EQ(width("hat"), 3);
  LogCapture log;
  // A failed change must leave the current skin in place, which the last line checks.
  EXPECT_FALSE(skeleton.SetSkin("blue"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "blue"));
  EXPECT_EQ(skeleton.skin()->name(), "red");
}

}  // namespace
