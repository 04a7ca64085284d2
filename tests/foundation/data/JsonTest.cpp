/*
 * Pins down the JSON text the serializer writes and the rules by which the reader accepts,
 * converts or refuses text. Most write tests compare exact strings, so member order, number format
 * and escapes are part of what is checked. Read tests start from targets with known contents,
 * which tells a stored value from one that was left alone. Log captures are opened before the call
 * whose messages they check. The enum-as-text switch is static state shared by the whole process,
 * and a serialize call resets it.
 */
#include "foundation/data/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>

#include "JsonTestTypes.h"
#include "engine/core/Log.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(JsonWrite, NoneFieldsLeftOut) {
  // b is never set and so has no member in the text. This goes for empty optionals, not for zero
  // values: an int of 0 is still written, as the "rec":{"a":0} in the TypeRule defaults shows.
  Sample s;
  s.a = 1;
  s.c = "x";
  EXPECT_EQ(Json::Serialize(s), R"({"a":1,"c":"x"})");
}

TEST(JsonWrite, OwnFieldsBeforeBaseFields) {
  DerivedRecord d;
  d.x = 1;
  d.y = 2;
  EXPECT_EQ(Json::Serialize(d), R"({"y":2,"x":1})");
  DerivedRecord back;
  // Members are matched by name, so the base field may come first here although the writer puts it
  // last.
  ASSERT_TRUE(Json::Deserialize(R"({"x":5,"y":6})", back));
  EXPECT_EQ(back.x, 5);
  EXPECT_EQ(back.y, 6);
}

TEST(JsonWrite, StringEscapes) {
  struct Case {
    std::string text, json;
  };
  const Case cases[] = {
      {"a\tb", R"("a\tb")"},
      {"\x7f", R"("\u007f")"},
      {"\xC3\xBC", R"("\u00fc")"},
      {"\xC3\xA9", R"("\u00e9")"},
      {"a/b", R"("a/b")"},
      {"\v", R"("\u000b")"},
      {"q\"b\\", R"("q\"b\\")"},
      {"\b\f\n\r", R"("\b\f\n\r")"},
      {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
      {std::string("\0", 1), R"("\u0000")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Json::Serialize(c.text), c.json) << c.json;
    std::string back;
    ASSERT_TRUE(Json::Deserialize(c.json, back)) << c.json;
    EXPECT_EQ(back, c.text) << c.json;
  }
}

TEST(JsonWrite, FloatText) {
  struct Case {
    float value;
    const char* text;
  };
  // The text has to name the same float again, with no more digits than that takes. 123456789 has
  // no exact float: neighbours are 8 apart at that size, so the stored value is 123456792. The
  // largest float needs nine digits. Exponents have a sign and at least two digits, and 0.0001 is
  // still written without one while 1e-7 is not.
  const Case cases[] = {{0.1f, "0.1"},
                        {1.0f, "1"},
                        {1e-7f, "1E-07"},
                        {123456789.0f, "123456792"},
                        {1e20f, "1E+20"},
                        {1.5e-7f, "1.5E-07"},
                        {-2.25f, "-2.25"},
                        {100.0f, "100"},
                        {1.5f, "1.5"},
                        {0.0f, "0"},
                        {0.0001f, "0.0001"},
                        {1234567.0f, "1234567"},
                        {12345678.0f, "12345678"},
                        {3.4028235e38f, "3.40282347E+38"}};
  for (const Case& c : cases) {
    EXPECT_EQ(JSONSerializer::FloatText(c.value), c.text) << c.text;
    // -1 is none of the case values, so a read that returned true without storing anything would
    // fail the comparison, even for 0.
    float back = -1;
    ASSERT_TRUE(Json::Deserialize(c.text, back));
    EXPECT_EQ(back, c.value) << c.text;
  }
  EXPECT_EQ(JSONSerializer::FloatText(NAN), "NaN");
  EXPECT_EQ(JSONSerializer::FloatText(INFINITY), "Infinity");
  EXPECT_EQ(JSONSerializer::FloatText(-INFINITY), "-Infinity");
}

TEST(JsonWrite, DoubleText) {
  EXPECT_EQ(JSONSerializer::DoubleText(0.1), "0.1");
  // One third needs 17 digits to come back as the same double, whereas 0.1 is already exact with
  // one. The next two lines mark the switch to an exponent: fifteen digits stay plain, 1e15 with
  // its sixteen does not.
  EXPECT_EQ(JSONSerializer::DoubleText(1.0 / 3.0), "0.33333333333333331");
  EXPECT_EQ(JSONSerializer::DoubleText(1e15), "1E+15");
  EXPECT_EQ(JSONSerializer::DoubleText(123456789012345.0), "123456789012345");
  EXPECT_EQ(JSONSerializer::DoubleText(1e-5), "1E-05");
  double back = 0;
  ASSERT_TRUE(Json::Deserialize("0.33333333333333331", back));
  EXPECT_EQ(back, 1.0 / 3.0);
}

// The writer puts NaN and the infinities as words; they must read back rather than lose the record.
TEST(JsonRead, NanAndInfinityReadBack) {
  std::vector<float> values = {NAN, INFINITY, -INFINITY, 2.5f};
  std::string text = Json::Serialize(values);
  EXPECT_EQ(text, "[NaN,Infinity,-Infinity,2.5]");
  std::vector<float> back;
  ASSERT_TRUE(Json::Deserialize(text, back));
  ASSERT_EQ(back.size(), 4u);
  // NaN is unequal to itself, so EXPECT_EQ would fail here even after a correct read.
  EXPECT_TRUE(std::isnan(back[0]));
  EXPECT_EQ(back[1], INFINITY);
  EXPECT_EQ(back[2], -INFINITY);
  EXPECT_EQ(back[3], 2.5f);
}

TEST(JsonRoundTrip, NestedRecordListsDictionariesEnumsDates) {
  Nested n;
  n.sample.a = 7;
  n.sample.b = "bee";
  n.list = {1, -2, 3};
  n.dict = {{1, "a"}, {2, "b"}};
  n.scores = {{"k", 0.5f}};
  n.fruit = Fruit::Pear;
  n.children = std::vector<DerivedRecord>(1);
  (*n.children)[0].x = 4;
  (*n.children)[0].y = 5;
  n.when = DateTime(2024, 5, 1, 13, 4, 9, 0, DateTimeKind::Utc);
  n.pos = {1, 2.5f};
  n.precise = 0.1;
  n.flag = true;
  n.s = "hi";
  // An integer key is written without quotes, the enum as its number 3, and the date as a tagged
  // object. The unset c of the sample has no member. The derived record puts its own y before the
  // inherited x.
  const std::string expected =
      R"({"sample":{"a":7,"b":"bee"},"list":[1,-2,3],"dict":{1:"a",2:"b"},"scores":{"k":0.5},"fruit":3,)"
      R"("children":[{"y":5,"x":4}],"when":{"__type":"DateTime","iso":"2024-05-01T13:04:09Z"},)"
      R"("pos":{"x":1,"y":2.5},"precise":0.1,"flag":true,"s":"hi"})";
  EXPECT_EQ(Json::Serialize(n), expected);

  Nested back;
  ASSERT_TRUE(Json::Deserialize(expected, back));
  EXPECT_EQ(back.sample.a, 7);
  EXPECT_EQ(back.sample.b, "bee");
  EXPECT_FALSE(back.sample.c.has_value());
  EXPECT_EQ(back.list, n.list);
  EXPECT_EQ(back.dict, n.dict);
  EXPECT_EQ(back.scores, n.scores);
  EXPECT_EQ(back.fruit, Fruit::Pear);
  ASSERT_TRUE(back.children.has_value());
  EXPECT_EQ((*back.children)[0].x, 4);
  EXPECT_EQ((*back.children)[0].y, 5);
  // A UTC date comes back with kind Local, so the ticks are compared after converting to UTC;
  // comparing them directly would fail on a machine whose zone is not UTC.
  EXPECT_EQ(back.when.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back.when.ToUniversalTime().Ticks(), n.when.Ticks());
  EXPECT_EQ(back.pos, n.pos);
  EXPECT_EQ(back.precise, 0.1);
  EXPECT_TRUE(back.flag);
  // Writing the record again gives the same text, which also shows that the now local date is
  // turned back into UTC when written.
  EXPECT_EQ(Json::Serialize(back), expected);
}

TEST(JsonRoundTrip, ListOfDatesKeepsTheDates) {
  std::vector<DateTime> dates = {DateTime(2001, 2, 3, 4, 5, 6, 0, DateTimeKind::Utc)};
  std::string text = Json::Serialize(dates);
  EXPECT_EQ(text, R"([{"__type":"DateTime","iso":"2001-02-03T04:05:06Z"}])");
  std::vector<DateTime> back;
  ASSERT_TRUE(Json::Deserialize(text, back));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].ToUniversalTime().Ticks(), dates[0].Ticks());
}

TEST(JsonEnum, IntegerOrMemberName) {
  EXPECT_EQ(Json::Serialize(Fruit::Pear), "3");
  Fruit f = Fruit::None;
  ASSERT_TRUE(Json::Deserialize("\"Pear\"", f));
  EXPECT_EQ(f, Fruit::Pear);
  ASSERT_TRUE(Json::Deserialize("1", f));
  EXPECT_EQ(f, Fruit::Apple);
  engine::LogCapture log;
  // f holds Apple from the read before, so the next check proves that a refused name leaves the
  // old value in place.
  EXPECT_FALSE(Json::Deserialize("\"pear\"", f));  // names are case-sensitive
  EXPECT_EQ(f, Fruit::Apple);

  // The switch holds for one call. The first Serialize below writes the name and resets it, so the
  // second writes the number again; code that wants names must set it before each call.
  JSONSerializer::SerializeEnumAsString = true;
  EXPECT_EQ(Json::Serialize(Fruit::Pear), "\"Pear\"");
  EXPECT_FALSE(JSONSerializer::SerializeEnumAsString);  // every call clears it
  EXPECT_EQ(Json::Serialize(Fruit::Pear), "3");
}

TEST(JsonRead, UnknownMembersSkipped) {
  Sample s;
  // The unknown member holds a list with an object inside, so skipping must go over the nested
  // brackets and the null to find the comma before "c".
  ASSERT_TRUE(Json::Deserialize(R"({"a":1,"zzz":[1,2,{"q":null}],"c":"x"})", s));
  EXPECT_EQ(s.a, 1);
  EXPECT_FALSE(s.b.has_value());
  EXPECT_EQ(s.c, "x");
}

// A field is set only when the value read has exactly the field's type.
struct TypeRule {
  // The numeric defaults differ from each other and from 0, so the written record shows whether a
  // field was kept, set to 0 or mixed up with a neighbour.
  int i = 11;
  int64_t big = 12;
  float f = 13;
  bool b = true;
  std::string s = "keep";
  uint8_t small = 14;
  uint32_t u = 15;
  std::optional<std::string> opt = "keep";
  Sample rec;
  JsonValue any;
  static const JsonRecordInfo& JsonDescription() {
    static const JsonRecordInfo info = JsonRecord<TypeRule>("TypeRule")
                                           .Field("i", &TypeRule::i)
                                           .Field("big", &TypeRule::big)
                                           .Field("f", &TypeRule::f)
                                           .Field("b", &TypeRule::b)
                                           .Field("s", &TypeRule::s)
                                           .Field("small", &TypeRule::small)
                                           .Field("u", &TypeRule::u)
                                           .Field("opt", &TypeRule::opt)
                                           .Field("rec", &TypeRule::rec)
                                           .Field("any", &TypeRule::any)
                                           .Build();
    return info;
  }
};

TEST(JsonRead, TypeRule) {
  struct Case {
    const char* json;
    std::string expected;  // the record written after reading into a default instance
  };
  const std::string defaults =
      R"({"i":11,"big":12,"f":13,"b":true,"s":"keep","small":14,"u":15,"opt":"keep","rec":{"a":0}})";
  // Gives the defaults text with one fragment swapped: from "i":11 to "i":7 yields
  // {"i":7,"big":12,...}. The fragment must occur in the defaults, otherwise find returns npos and
  // replace throws std::out_of_range.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string out = defaults;
    out.replace(out.find(from), from.size(), to);
    return out;
  };
  // There are three outcomes. A matching value is stored; a value of another kind, such as "1" or
  // true for an int, keeps the default; a number that the integer field cannot hold as written,
  // such as 1.5 or 1E+07, becomes 0. The uint8_t, uint32_t and JsonValue fields keep their
  // defaults even for a plain 5.
  const Case cases[] = {
      {R"({"i":"1"})", defaults},
      {R"({"i":true})", defaults},
      {R"({"i":null})", defaults},
      {R"({"i":7})", with(R"("i":11)", R"("i":7)")},
      {R"({"i":1.5})", with(R"("i":11)", R"("i":0)")},
      {R"({"i":1E+07})", with(R"("i":11)", R"("i":0)")},
      {R"({"big":3000000000})", with(R"("big":12)", R"("big":3000000000)")},
      {R"({"f":2})", with(R"("f":13)", R"("f":2)")},
      {R"({"f":"2"})", defaults},
      {R"({"b":1})", defaults},
      {R"({"b":false})", with(R"("b":true)", R"("b":false)")},
      {R"({"s":5})", defaults},
      {R"({"s":"new"})", with(R"("s":"keep")", R"("s":"new")")},
      {R"({"small":5})", defaults},
      {R"({"u":5})", defaults},
      {R"({"opt":null})", defaults},
      {R"({"opt":"o"})", with(R"("opt":"keep")", R"("opt":"o")")},
      {R"({"rec":5})", defaults},
      {R"({"rec":{"a":3}})", with(R"("rec":{"a":0})", R"("rec":{"a":3})")},
      {R"({"any":5})", defaults},
      {R"({"i":undefined})", defaults},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    TypeRule r;
    // The read succeeds in each case: a field of the wrong kind does not make the record fail.
    ASSERT_TRUE(Json::Deserialize(c.json, r)) << c.json;
    EXPECT_EQ(Json::Serialize(r), c.expected) << c.json;
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'1.5' is not a 32-bit integer"));
}

TEST(JsonRead, Lists) {
  std::vector<int> list;
  ASSERT_TRUE(Json::Deserialize("[1,2,3]", list));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  JsonValue any;
  ASSERT_TRUE(Json::Deserialize("[1,2,3]", any));
  const JsonValue::List* items = any.Get<JsonValue::List>();
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(*(*items)[static_cast<size_t>(i)].Get<int32_t>(), i + 1);
}

TEST(JsonRead, UntypedNumbers) {
  engine::LogCapture log;
  JsonValue any;
  ASSERT_TRUE(Json::Deserialize(
      R"({"f":1.5,"i":3,"big":3000000000,"e":1E+07,"d":{"__type":"DateTime","iso":"2020-01-02T03:04:05Z"}})",
      any));
  // With no field type to go by, the full stop decides: 1.5 becomes a float, and a number without
  // one is read as a 32-bit integer. 3000000000 is above 2147483647 and 1E+07 is not written as an
  // integer, so both become 0. The same 3000000000 survives in an int64_t field.
  EXPECT_EQ(*any.Find("f")->Get<float>(), 1.5f);
  EXPECT_EQ(*any.Find("i")->Get<int32_t>(), 3);
  EXPECT_EQ(*any.Find("big")->Get<int32_t>(), 0);
  EXPECT_EQ(*any.Find("e")->Get<int32_t>(), 0);
  ASSERT_NE(any.Find("d")->Get<DateTime>(), nullptr);
  EXPECT_EQ(Json::Serialize(*any.Find("d")), R"({"__type":"DateTime","iso":"2020-01-02T03:04:05Z"})");
}

TEST(JsonRead, DictionaryKeysConverted) {
  std::map<int, std::string> byInt;
  // Quoted and bare keys are both converted to the map's key type, and a repeated key keeps the
  // later value, so 2 ends up as "c".
  ASSERT_TRUE(Json::Deserialize(R"({"1":"a",2:"b",2:"c"})", byInt));
  EXPECT_EQ(byInt, (std::map<int, std::string>{{1, "a"}, {2, "c"}}));
  std::map<std::string, int> byText;
  ASSERT_TRUE(Json::Deserialize(R"({1:5,"x":6})", byText));
  EXPECT_EQ(byText, (std::map<std::string, int>{{"1", 5}, {"x", 6}}));
  EXPECT_EQ(Json::Serialize(byInt), R"({1:"a",2:"c"})");
}

TEST(JsonRead, WhitespaceAndTrailingText) {
  Sample s;
  s.a = 9;
  ASSERT_TRUE(Json::Deserialize("   {}", s));
  EXPECT_EQ(s.a, 0);  // a fresh instance with default fields
  // Reading stops at the brace that closes the first value, so the unbalanced bracket after it
  // does no harm.
  ASSERT_TRUE(Json::Deserialize("{\"a\":2} trailing [ text", s));
  EXPECT_EQ(s.a, 2);
  ASSERT_TRUE(Json::Deserialize("\xC2\xA0\n{\"a\":3,,\"c\":\"x\",}", s));  // no-break space; stray commas
  EXPECT_EQ(s.a, 3);
}

TEST(JsonRead, DepthLimit) {
  // A depth of 2 gives "[[]]". The limit itself must still be accepted and one level more refused,
  // which fixes the boundary at exactly 64.
  auto nestedLists = [](int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
  };
  JsonValue any;
  EXPECT_TRUE(Json::Deserialize(nestedLists(JSONParser::kMaxDepth), any));
  engine::LogCapture log;
  EXPECT_FALSE(Json::Deserialize(nestedLists(JSONParser::kMaxDepth + 1), any));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nesting deeper than 64"));
}

TEST(JsonWrite, DuplicateFieldNamesAreAFailure) {
  // The description names x2 "x" and then adds the base, which has an x of its own, so two members
  // would share one name.
  struct Hiding : BaseRecord {
    int x2 = 0;
    static const JsonRecordInfo& JsonDescription() {
      static const JsonRecordInfo info =
          JsonRecord<Hiding>("Hiding").Field("x", &Hiding::x2).Base<BaseRecord>().Build();
      return info;
    }
  };
  engine::LogCapture log;
  // The static description logs its clash only when first built; a fresh build logs it every time.
  EXPECT_FALSE(JsonRecord<Hiding>("Hiding").Field("x", &Hiding::x2).Base<BaseRecord>().Build().valid);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "two fields named x"));
  // A record with such a description is written as empty text and not as an object with a doubled
  // member.
  EXPECT_EQ(Json::Serialize(Hiding{}), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hiding has two fields of the same name"));
}

// Each text is rejected: false, an error logged, the target untouched.
TEST(JsonRead, MalformedInputsRejected) {
  const std::string tooBig(JSONParser::kMaxTextBytes + 1, ' ');
  const std::string veryDeep = std::string(100000, '[') + std::string(100000, ']');
  std::string deepObjects;
  // 65 objects are one past the depth limit. Sample has no member called "sample", so the third
  // object and those inside it lie in a skipped value, and the limit has to count there as well.
  for (int i = 0; i < 65; ++i) deepObjects += "{\"sample\":";
  deepObjects += "1" + std::string(65, '}');
  // Unlike a plain field of the wrong kind, a wrong element in a list, a dictionary key that
  // cannot be converted or an unknown enum name refuses the whole text.
  const std::string cases[] = {
      "",
      "   \n\t ",
      R"({"list":[1,2,3)",
      R"({"s":)",
      R"({"s")",
      R"({"s" "x"})",
      R"({"s":})",
      R"({"list":[1,"x"]})",
      R"({"fruit":"Banana"})",
      R"({"when":{"__type":"DateTime"}})",
      R"({"when":{"__type":"DateTime","iso":"not a date"}})",
      R"({"s":"\u12"})",
      veryDeep,
      deepObjects,
      R"({"flag":true:false})",
      R"({"list":[1:2]})",
      R"({true:1})",
      R"({"flag":true])",
      tooBig,
      R"({"dict":{"x":"a"}})",
      R"({"flag":true nonsense})",
      "}",
      R"({"list":[1,2})",
      "null",
      "[1,2]",
      R"({"dict":{1:"a"},"list":[null]})",
  };
  Nested target;
  target.list = {42};
  target.s = "untouched";
  // The whole record is compared as text, so a partial store shows up in whichever field it
  // happens. The last case has a good dict ahead of a bad list, and the dict must not be kept
  // either.
  const std::string before = Json::Serialize(target);
  int i = 0;
  for (const std::string& text : cases) {
    // A capture for each text keeps an error logged for one case from satisfying the count of the
    // next.
    engine::LogCapture log;
    EXPECT_FALSE(Json::Deserialize(text, target)) << "case " << i;
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << "case " << i;
    EXPECT_EQ(Json::Serialize(target), before) << "case " << i;
    ++i;
  }
}

TEST(JsonRead, InvalidUtf8IsRefusedSoEveryKeyComesBackAsItWas) {
  // Bytes that are not UTF-8 were written as U+FFFD, so {"\xff":1,"\xfe":2} came back as one key.
  const std::string cases[] = {
      "{\"\xff\":1,\"\xfe\":2}",
      "{\"a\":\"\xC3\"}",              // cut-off sequence
      "{\"a\":\"\xC0\xAF\"}",          // overlong '/'
      "{\"a\":\"\xED\xA0\x80\"}",      // a surrogate half in UTF-8
      "{\"a\":\"\xF4\x90\x80\x80\"}",  // past U+10FFFF
      "{\"a\":\"\xF8\x80\x80\x80\"}",  // no UTF-8 lead byte
      "[\"\x80\"]",
  };
  for (const std::string& text : cases) {
    engine::LogCapture log;
    JsonValue any;
    EXPECT_FALSE(Json::Deserialize(text, any)) << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "invalid UTF-8")) << text;
  }
  // Real UTF-8 and escapes keep every key apart, through any number of trips.
  const std::string text = "{\"\xC3\xBC\":1,\"\xF0\x9F\x98\x80\":2,\"\\ud800\":3,\"\\u00fc2\":4}";
  std::map<std::string, int> typed;
  ASSERT_TRUE(Json::Deserialize(text, typed));
  EXPECT_EQ(typed.size(), 4u);
  EXPECT_EQ(typed.at("\xEF\xBF\xBD"), 3) << "a lone surrogate escape reads as U+FFFD";
  const std::string written = Json::Serialize(typed);
  std::map<std::string, int> again;
  ASSERT_TRUE(Json::Deserialize(written, again));
  EXPECT_EQ(again, typed);
  JsonValue any;
  ASSERT_TRUE(Json::Deserialize(text, any));
  JsonValue anyAgain;
  ASSERT_TRUE(Json::Deserialize(Json::Serialize(any), anyAgain));
  EXPECT_EQ(Json::Serialize(anyAgain), Json::Serialize(any));
  EXPECT_EQ(anyAgain.Get<JsonValue::Dictionary>()->size(), 4u);
}

TEST(JsonRead, HugeNumbersAndStrings) {
  engine::LogCapture log;
  TypeRule r;
  std::string digits(100000, '9');
  // The number is out of range for the int, the float and the int64_t alike. Each field becomes 0,
  // the float included, which does not turn into infinity, and the record is still accepted.
  ASSERT_TRUE(Json::Deserialize("{\"i\":" + digits + ",\"f\":" + digits + ",\"big\":-" + digits + "}", r));
  EXPECT_EQ(r.i, 0);
  EXPECT_EQ(r.f, 0);
  EXPECT_EQ(r.big, 0);
  std::string text(1 << 20, 'z');
  ASSERT_TRUE(Json::Deserialize("{\"s\":\"" + text + "\"}", r));
  EXPECT_EQ(r.s.size(), text.size());
}

}  // namespace
