/*
 * Checks how an animation curve and a single keyframe are written as JSON and read back, alone and
 * as fields of a described record. The first test compares the exact text, then takes the curve
 * through a record and looks at times, values and tangents. The second feeds curve texts of the
 * wrong shape and expects a refusal that leaves the target curve alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/data/Json.h"

namespace {

struct CurveHolder {
  engine::AnimationCurve curve;
  engine::Keyframe key;
  static const JsonRecordInfo& JsonDescription() {
    static const JsonRecordInfo info = JsonRecord<CurveHolder>("CurveHolder")
                                           .Field("curve", &CurveHolder::curve)
                                           .Field("key", &CurveHolder::key)
                                           .Build();
    return info;
  }
};

}  // namespace

TEST(JsonCurveTest, CurveAndKeyframeTextRoundTrips) {
  engine::AnimationCurve curve({engine::Keyframe(0, 1, 0.5f, -2), engine::Keyframe(1.25f, 3)});
  // Keyframe takes time, value, in tangent and out tangent, so (0, 1, 0.5, -2) gives these
  // numbers; the two-argument form leaves both tangents at 0. The comparison is by text, so member
  // order and the leading type tag count too.
  EXPECT_EQ(Json::Serialize(curve),
            R"({"__type":"AnimationCurve","keys":[{"inTangent":0.5,"outTangent":-2,"tangentMode":0,"time":0,)"
            R"("value":1},{"inTangent":0,"outTangent":0,"tangentMode":0,"time":1.25,"value":3}]})");

  CurveHolder holder{curve, engine::Keyframe(2, 4, 1, 1)};
  CurveHolder back;
  ASSERT_TRUE(Json::Deserialize(Json::Serialize(holder), back));
  ASSERT_EQ(back.curve.length(), 2);
  EXPECT_FLOAT_EQ(back.curve[0].inTangent, 0.5f);
  EXPECT_FLOAT_EQ(back.curve[0].outTangent, -2);
  EXPECT_FLOAT_EQ(back.curve[1].time, 1.25f);
  EXPECT_FLOAT_EQ(back.curve[1].value, 3);
  EXPECT_FLOAT_EQ(back.curve.Evaluate(1.25f), 3);
  EXPECT_FLOAT_EQ(back.key.time, 2);
  EXPECT_FLOAT_EQ(back.key.value, 4);

  // A tangent mode other than 0 reads back and is dropped.
  engine::Keyframe key;
  ASSERT_TRUE(Json::Deserialize(R"({"inTangent":1,"outTangent":2,"tangentMode":7,"time":3,"value":4})", key));
  EXPECT_FLOAT_EQ(key.outTangent, 2);
  EXPECT_EQ(Json::Serialize(key), R"({"inTangent":1,"outTangent":2,"tangentMode":0,"time":3,"value":4})");
}

TEST(JsonCurveTest, MalformedCurvesAreRejected) {
  engine::LogCapture capture;
  const char* bad[] = {
      R"({"__type":"AnimationCurve"})",
      R"({"__type":"AnimationCurve","keys":{}})",
      R"({"__type":"AnimationCurve","keys":[1]})",
      R"({"__type":"AnimationCurve","keys":[{"time":1,"value":2}]})",
      R"({"__type":"AnimationCurve","keys":[{"inTangent":"a","outTangent":0,"tangentMode":0,"time":0,"value":0}]})",
      R"({"keys":[]})",  // no tag: a dictionary, not a curve
  };
  for (const char* text : bad) {
    // The target starts with one key at time 9, so a read that cleared the curve or stored part of
    // it before failing would show up in the length or the time.
    engine::AnimationCurve curve({engine::Keyframe(9, 9)});
    EXPECT_FALSE(Json::Deserialize(text, curve)) << text;
    ASSERT_EQ(curve.length(), 1) << text;  // left as it was
    EXPECT_FLOAT_EQ(curve[0].time, 9) << text;
  }
}
