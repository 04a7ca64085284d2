/*
 * Checks single animations and the loader at exact values, without an AnimationState. The pose
 * tests load the shared data, apply an animation to a fresh skeleton at a chosen time, and read
 * the local values of a bone or slot straight back, with no world transform update in between. The
 * malformed data cases feed small texts to SkeletonData::FromJson and expect null plus a logged
 * error. The last tests cover lookups by name, a missing file and an attachment whose region the
 * atlas lacks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonTestData.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

using namespace engine;
using skeleton_test::Load;

namespace {

// The bezier of the "pose" translate key from 2 s to 3 s, sampled by its own parameter.
Vector2 BezierPoint(float s) {
  // These must equal the control points of that key in the data. The curve runs from (0, 0) to (1,
  // 1), so the u^3 term drops out and s^3 stands alone. Starting from s gives a time and its
  // progress together, with no solving for x: s = 0.3 gives x 0.1278 and y 0.5688.
  const float cx1 = 0.1f, cy1 = 0.8f, cx2 = 0.3f, cy2 = 1.0f;
  const float u = 1 - s;
  return {3 * u * u * s * cx1 + 3 * u * s * s * cx2 + s * s * s,
          3 * u * u * s * cy1 + 3 * u * s * s * cy2 + s * s * s};
}

struct PoseCase {
  const char* what;
  float time;
  float x, y;  // translate of "arm"
};
// googletest finds PrintTo through the type's namespace and uses it to show the parameter; without
// it the struct would be printed as raw bytes.
void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.what; }

class TranslateCurve : public testing_support::WorldTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(TranslateCurve, FollowsItsCurve) {
  const PoseCase c = GetParam();
  auto data = Load(skeleton_test::kMoves);
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  // The false turns looping off, so the case at 5 s, past the 3 s duration, holds the last key.
  data->FindAnimation("pose")->Apply(skeleton, c.time, false);
  const Bone* arm = skeleton.FindBone("arm");
  EXPECT_NEAR(arm->x, c.x, 1e-3f) << c.what;
  EXPECT_NEAR(arm->y, c.y, 1e-3f) << c.what;
}

// Stepped holds the key's value until the next key; linear goes straight; the bezier key maps
// its x (time) to its y (progress).
const Vector2 kB1 = BezierPoint(0.3f), kB2 = BezierPoint(0.8f);
// With kB1 the "bezier early" case applies time 2.1278 and expects 20 + 10 * 0.5688 = 25.688 for x
// and 20 + 20 * 0.5688 = 31.376 for y. The stepped cases sit just before and exactly on the key at
// 1 s, since a key's value takes hold at its own time.
INSTANTIATE_TEST_SUITE_P(
    Curves, TranslateCurve,
    ::testing::Values(PoseCase{"stepped start", 0.0f, 0, 0}, PoseCase{"stepped holds", 0.99f, 0, 0},
                      PoseCase{"stepped reaches next key", 1.0f, 10, 20},
                      PoseCase{"linear quarter", 1.25f, 12.5f, 20}, PoseCase{"linear middle", 1.5f, 15, 20},
                      PoseCase{"bezier early", 2 + kB1.x, 20 + 10 * kB1.y, 20 + 20 * kB1.y},
                      PoseCase{"bezier late", 2 + kB2.x, 20 + 10 * kB2.y, 20 + 20 * kB2.y},
                      PoseCase{"after last key", 5.0f, 30, 40}),
    testing_support::NameFromWhat());

TEST(Animation, BezierEasesAheadOfLinearForAFastStart) {
  // cy1 0.8 at cx1 0.1: well ahead of linear early on.
  const Curve c = Curve::Bezier(0.1f, 0.8f, 0.3f, 1.0f);
  // Apply takes time and gives progress; the true value here is about 0.7, so 0.5 leaves room and
  // still rules out a straight line.
  EXPECT_GT(c.Apply(0.2f), 0.5f);
  EXPECT_NEAR(c.Apply(0), 0, 1e-6f);
  EXPECT_NEAR(c.Apply(1), 1, 1e-5f);
  const Curve ease = Curve::Bezier(0.42f, 0, 0.58f, 1);
  // The control points mirror each other about (0.5, 0.5), so the middle stays put.
  EXPECT_NEAR(ease.Apply(0.5f), 0.5f, 1e-4f);  // symmetric
  EXPECT_LT(ease.Apply(0.25f), 0.25f);
}

TEST(Animation, RotationTakesTheShortWayScaleMultipliesColourBlends) {
  auto data = Load(skeleton_test::kMoves);
  Skeleton skeleton(data);
  const Animation* pose = data->FindAnimation("pose");
  pose->Apply(skeleton, 0.5f, false);
  const Bone* arm = skeleton.FindBone("arm");
  // 170 to -170 passes 180, not 0.
  EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(0, arm->rotation)), 180, 1e-3f);
  EXPECT_NEAR(arm->scaleX, 2, 1e-4f);
  EXPECT_NEAR(arm->scaleY, 0.75f, 1e-4f);
  const Color c = skeleton.FindSlot("hand")->color;
  EXPECT_NEAR(c.r, 0.5f, 1e-3f);
  EXPECT_NEAR(c.b, 0.5f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(pose->duration(), 3);
}

TEST(Animation, AlphaBlendsFromTheCurrentPose) {
  auto data = Load(skeleton_test::kMoves);
  Skeleton skeleton(data);
  Bone* arm = skeleton.FindBone("arm");
  arm->x = 100;
  // Pose alone would put x at 15. An alpha of 0.25 goes a quarter of the way there from the 100
  // already on the bone: 100 - 85 * 0.25 = 78.75.
  data->FindAnimation("pose")->Apply(skeleton, 1.5f, false, 0.25f);
  EXPECT_NEAR(arm->x, 100 + (15 - 100) * 0.25f, 1e-3f);
}

TEST(Animation, AttachmentKeysAreSteppedAndNullHides) {
  auto data = Load(skeleton_test::kMoves);
  Skeleton skeleton(data);
  const Animation* shot = data->FindAnimation("shot");
  const Slot* hand = skeleton.FindSlot("hand");
  // The last attachment key at or before the time decides; by 0.45 s that is one without an
  // attachment, which empties the slot.
  shot->Apply(skeleton, 0.2f, false);
  ASSERT_NE(hand->attachment(), nullptr);
  EXPECT_EQ(hand->attachment()->name(), "fist");
  shot->Apply(skeleton, 0.45f, false);
  EXPECT_EQ(hand->attachment(), nullptr);
}

TEST(Animation, LoopingWrapsTime) {
  auto data = Load(skeleton_test::kMoves);
  Skeleton skeleton(data);
  const Animation* walk = data->FindAnimation("walk");
  // Looping turns 2.25 s into 0.25 s of the 1 s walk, a quarter of its 40 degrees. Without looping
  // the time stops at 1 s.
  walk->Apply(skeleton, 2.25f, true);
  EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 10, 1e-3f);
  walk->Apply(skeleton, 2.25f, false);  // holds the last pose
  EXPECT_NEAR(skeleton.FindBone("arm")->rotation, 40, 1e-3f);
}

struct BadCase {
  const char* what;
  const char* json;
  const char* message;  // part of the logged error
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class MalformedData : public testing_support::WorldTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MalformedData, IsRejectedWithALoggedError) {
  const BadCase c = GetParam();
  // Must exist before the load, as the error is logged during it.
  LogCapture log;
  EXPECT_EQ(SkeletonData::FromJson(c.json, "bad.json"), nullptr) << c.what;
  EXPECT_TRUE(log.Contains(LogLevel::Error, c.message))
      << c.what << ": " << (log.entries().empty() ? "" : log.entries()[0].text);
  // The name passed to FromJson has to appear in an error, so that a broken file can be found from
  // the log.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.json")) << c.what;
}

// Several numbers probe range checks. The region [4, 4, 8, 8] ends at 12 in an atlas of 8. A
// region starting at 2147483647 with width 10 would wrap to a negative end in 32-bit arithmetic
// and seem to fit. 4294967300 is 2^32 + 4, which cut to 32 bits becomes a plausible 4. 1e300 fits
// a double but not a float, whose limit is about 3.4e38. In the IK case b and c are siblings, so
// they form no chain.
INSTANTIATE_TEST_SUITE_P(
    Loader, MalformedData,
    ::testing::Values(
        BadCase{"not json", "{bones: [", "not a skeleton file"},
        BadCase{"an image", "\x89PNG\r\n\x1a\n", "not a skeleton file"},
        BadCase{"not an object", "[1, 2]", "not a skeleton file"}, BadCase{"no bones", "{}", "root bone"},
        BadCase{"two roots", R"({"bones": [{"name": "a"}, {"name": "b"}]})", "only the first bone"},
        BadCase{"parent after child",
                R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}, {"name": "c", "parent": "a"}]})",
                "unknown bone"},
        BadCase{"duplicate bone", R"({"bones": [{"name": "a"}, {"name": "a", "parent": "a"}]})",
                "duplicate bone"},
        BadCase{"number as text", R"({"bones": [{"name": "a", "x": "1"}]})", "expected a number"},
        BadCase{"slot on unknown bone",
                R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "unknown bone"},
        BadCase{"bad colour",
                R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "fffzzzff"}]})",
                "hex digit"},
        BadCase{
            "short bounding box",
            R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"b": {"type": "boundingbox", "vertices": [0, 0, 1, 1]}}}}})",
            "three x, y pairs"},
        BadCase{
            "unknown attachment type",
            R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"b": {"type": "mesh"}}}}})",
            "unknown attachment type"},
        BadCase{
            "ik chain not parent and child",
            R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a"}, {"name": "c", "parent": "a"}], "ik": [{"name": "k", "bones": ["b", "c"], "target": "a"}]})",
            "child of the first"},
        BadCase{
            "keys out of order",
            R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
            "out of time order"},
        BadCase{
            "bezier x outside the key",
            R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 0, "curve": [1.5, 0, 0, 1]}]}}}}})",
            "x controls"},
        BadCase{
            "event of unknown kind",
            R"({"bones": [{"name": "a"}], "animations": {"x": {"events": [{"time": 0, "name": "boom"}]}}})",
            "unknown event"},
        BadCase{
            "region outside atlas",
            R"({"atlas": {"image": "a.png", "width": 8, "height": 8, "regions": {"r": [4, 4, 8, 8]}}, "bones": [{"name": "a"}]})",
            "outside the atlas"},
        BadCase{
            "region whose end overflows",
            R"({"atlas": {"image": "a.png", "width": 8, "height": 8, "regions": {"r": [2147483647, 0, 10, 8]}}, "bones": [{"name": "a"}]})",
            "outside the atlas"},
        BadCase{
            "region past the integer range",
            R"({"atlas": {"image": "a.png", "width": 8, "height": 8, "regions": {"r": [4294967300, 0, 1, 18446744073709551615]}}, "bones": [{"name": "a"}]})",
            "outside the atlas"},
        BadCase{
            "atlas width that wraps",
            R"({"atlas": {"image": "a.png", "width": 18446744073709551615, "height": 8}, "bones": [{"name": "a"}]})",
            "integer out of range"},
        BadCase{
            "bezier control too large for a float",
            R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [{"time": 0, "curve": [0.5, 1e300, 0.5, 1]}]}}}}})",
            "out of range"},
        BadCase{
            "bounding box vertex too large for a float",
            R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"b": {"type": "boundingbox", "vertices": [0, 0, 1, 1, 1e300, 0]}}}}})",
            "out of range"},
        BadCase{"infinite-ish number", R"({"bones": [{"name": "a", "x": 1e300}]})", "out of range"}),
    testing_support::NameFromWhat());

TEST(SkeletonData, LoadsNamesDurationsAndEventKinds) {
  auto data = Load(skeleton_test::kMoves);
  ASSERT_TRUE(data);
  EXPECT_FLOAT_EQ(data->FindAnimation("walk")->duration(), 1);
  EXPECT_FLOAT_EQ(data->FindAnimation("shot")->duration(), 0.5f);
  EXPECT_EQ(data->FindAnimation("run"), nullptr);
  const EventData* step = data->FindEvent("step");
  ASSERT_NE(step, nullptr);
  // This is the value on the event kind itself; a key can carry another, as walk's second step
  // arrives with 2.
  EXPECT_EQ(step->intValue, 1);
  EXPECT_EQ(data->FindEvent("fire")->stringValue, "bang");
  EXPECT_EQ(data->FindBone("arm")->length, 3);
  EXPECT_EQ(data->FindBone("arm")->parent, data->FindBone("root"));
}

TEST(SkeletonData, MissingFilesAndRegionsAreReported) {
  LogCapture log;
  EXPECT_EQ(SkeletonData::LoadFile("/nonexistent/skeleton.json"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/skeleton.json: missing"));
  // A region the atlas lacks keeps the attachment (drawn as nothing) and warns.
  auto data = Load(R"({"atlas": {"image": "a.png", "width": 8, "height": 8, "regions": {"r": [0, 0, 4, 4]}},
    "bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "q"}],
    "skins": {"default": {"s": {"q": {}, "r": {}}}}})");
  ASSERT_TRUE(data);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no atlas region \"q\""));
  // Index 0 is slot "s", the one slot. The cast is unchecked and relies on an attachment without a
  // type being a region.
  auto* r = static_cast<RegionAttachment*>(data->defaultSkin()->GetAttachment(0, "r"));
  ASSERT_NE(r->region, nullptr);
  EXPECT_EQ(r->width, 4);  // size taken from the region
}

}  // namespace
