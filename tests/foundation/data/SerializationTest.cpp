#include "foundation/data/Serialization.h"

#include <gtest/gtest.h>

#include "JsonTestTypes.h"
#include "engine/core/Log.h"

namespace {

using namespace Serialization;

struct Tuned : BaseRecord {
  int power = 1;
  std::string label = "a";
  float hidden_ = 0.5f;  // not a JSON member, but described by name
  int scratch = 0;       // described as not serialised
  static const JsonRecordInfo& JsonDescription() {
    static const JsonRecordInfo info =
        JsonRecord<Tuned>("Tuned")
            .Field("power", &Tuned::power, {.attributes = {"Tweak"}})
            .Field("label", &Tuned::label, {.attributes = {"Tweak"}})
            .Field("hidden", &Tuned::hidden_, {.jsonMember = false, .attributes = {"Tweak"}})
            .Field("scratch", &Tuned::scratch, {.nonSerialized = true, .attributes = {}})
            .Base<BaseRecord>()
            .Build();
    return info;
  }
};

TEST(SerializedValue, KindsAndValues) {
  SerializedValue v(5, "count");
  EXPECT_EQ(v.parameterType, SerializedType::Integer);
  EXPECT_EQ(std::get<int>(v.Value()), 5);
  SerializedValue vec(engine::Vector2(1, 2), "at");
  EXPECT_EQ(std::get<engine::Vector2>(vec.Value()), engine::Vector2(1, 2));
  SerializedValue s = SerializedValue::OfType<std::string>("name");
  EXPECT_EQ(s.parameterType, SerializedType::String);
  s.SetValue(std::string("x"));
  EXPECT_EQ(std::get<std::string>(s.Value()), "x");

  SerializedValue rect;
  rect.parameterType = SerializedType::Rect;
  rect.SetValue(3);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(rect.Value()));
  EXPECT_EQ(rect.intValue, 0);
}

TEST(SerializeUtility, FieldsByName) {
  const JsonRecordInfo& type = Tuned::JsonDescription();
  ASSERT_NE(SerializeUtility::GetDeepField(type, "x"), nullptr);  // from the base
  EXPECT_EQ(SerializeUtility::GetDeepField(type, "nope"), nullptr);
  std::vector<std::string> names;
  for (const JsonFieldInfo* f : SerializeUtility::GetDeepFields(type)) names.push_back(f->name);
  EXPECT_EQ(names, (std::vector<std::string>{"power", "label", "hidden", "x"}));
  EXPECT_EQ(Json::Serialize(Tuned{}), R"({"power":1,"label":"a","scratch":0,"x":0})");

  Tuned t;
  auto found = SerializeUtility::FindFields(t, "Tweak");
  EXPECT_EQ(found,
            (std::map<std::string, std::string>{{"power", "1"}, {"label", "\"a\""}, {"hidden", "0.5"}}));
}

TEST(SerializeUtility, DiffFields) {
  Tuned original, instance;
  EXPECT_TRUE(SerializeUtility::DiffFields(original, instance, "Tweak").empty());
  instance.power = 9;
  instance.hidden_ = 2;
  instance.x = 7;  // not attributed
  auto diffs = SerializeUtility::DiffFields(original, instance, "Tweak");
  ASSERT_EQ(diffs.size(), 2u);
  EXPECT_EQ(diffs[0].field, "hidden");
  EXPECT_EQ(diffs[0].jsonValue, "2");
  EXPECT_EQ(diffs[1].field, "power");
  EXPECT_EQ(diffs[1].jsonValue, "9");
  for (const SerializedField& d : diffs) EXPECT_TRUE(d.ApplyValue(original));
  EXPECT_EQ(original.power, 9);
  EXPECT_EQ(original.hidden_, 2);
}

TEST(SerializedField, ApplyValueChangesOnlyDescribedFieldsOfTheRightType) {
  Tuned t;
  engine::LogCapture log;
  EXPECT_FALSE((SerializedField{"missing", "5"}.ApplyValue(t)));
  EXPECT_FALSE((SerializedField{"power", "\"5\""}.ApplyValue(t)));
  EXPECT_FALSE((SerializedField{"power", "{"}.ApplyValue(t)));
  EXPECT_EQ(Json::Serialize(t), Json::Serialize(Tuned{}));
  EXPECT_TRUE((SerializedField{"x", "3"}.ApplyValue(t)));
  EXPECT_EQ(t.x, 3);
}

TEST(JSONSerializedValue, SavesAndRestoresRegisteredTypes) {
  JSONSerializedValue::RegisterType<Sample>("Sample");
  Sample s;
  s.a = 4;
  JSONSerializedValue v;
  ASSERT_TRUE(v.SetValue(s));
  EXPECT_EQ(v.type, "Sample");
  EXPECT_EQ(v.json, R"({"a":4})");

  JSONSerializedValue loaded;
  loaded.type = v.type;
  loaded.json = v.json;
  loaded.OnAfterDeserialize();
  ASSERT_NE(loaded.GetValue<Sample>(), nullptr);
  EXPECT_EQ(loaded.GetValue<Sample>()->a, 4);

  JSONSerializedValue plain;
  plain.json = "[1,2.5]";
  plain.OnAfterDeserialize();
  ASSERT_NE(plain.GetValue<JsonValue>(), nullptr);

  engine::LogCapture log;
  JSONSerializedValue unknown;
  unknown.type = "System.Diagnostics.Process";
  unknown.json = "{}";
  unknown.OnAfterDeserialize();
  EXPECT_FALSE(unknown.HasValue());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown type"));
  EXPECT_FALSE(unknown.SetValue(DerivedRecord{}));  // not registered

  JSONSerializedValue broken;
  broken.type = "Sample";
  broken.json = "{\"a\":";
  broken.OnAfterDeserialize();
  EXPECT_FALSE(broken.HasValue());
}

}  // namespace
