// Authored content read through the typed records: every value that does not fit is a logged error
// naming the file, the field and the value, and the field keeps its default.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "JsonTestTypes.h"
#include "engine/core/Log.h"
#include "foundation/data/Json.h"

namespace {

// Serves as the element type of Authored::pieces, to test records inside a list. Its defaults are
// distinctive, so a kept one is easy to recognise.
struct Piece {
  int count = 4;
  std::string label = "piece";
  // Ties each JSON name to a member and its limits. The description is a function-local static, so
  // it is built on the first call and the returned reference stays valid for later ones.
  static const JsonRecordInfo& JsonDescription() {
    static const JsonRecordInfo info = JsonRecord<Piece>("Piece")
                                           .Field("count", &Piece::count, JsonFieldOptions::AtLeast(0))
                                           .Field("label", &Piece::label)
                                           .Build();
    return info;
  }
};

// Has a field for each kind of value the reader handles. Most defaults are non-zero, so a field
// wrongly set to 0 or emptied can be told from one left alone.
struct Authored {
  int i = 11;
  int64_t big = 12;
  int16_t small = 13;
  uint8_t tiny = 14;
  float f = 1.5f;
  double d = 2.5;
  bool b = true;
  std::string s = "keep";
  Fruit fruit = Fruit::Pear;
  std::optional<int> opt;
  float unit = 0.5f;
  std::vector<int> list = {1};
  std::vector<Piece> pieces;
  std::map<std::string, int> scores;

  // The limits belong to the field descriptions, not to the members, so code that assigns a member
  // directly is not checked. On a list the limit applies to its elements.
  static const JsonRecordInfo& JsonDescription() {
    using A = Authored;
    static const JsonRecordInfo info = JsonRecord<A>("Authored")
                                           .Field("i", &A::i)
                                           .Field("big", &A::big)
                                           .Field("small", &A::small)
                                           .Field("tiny", &A::tiny)
                                           .Field("f", &A::f)
                                           .Field("d", &A::d)
                                           .Field("b", &A::b)
                                           .Field("s", &A::s)
                                           .Field("fruit", &A::fruit)
                                           .Field("opt", &A::opt)
                                           .Field("unit", &A::unit, JsonFieldOptions::Between(0, 1))
                                           .Field("list", &A::list, JsonFieldOptions::AtLeast(0))
                                           .Field("pieces", &A::pieces)
                                           .Field("scores", &A::scores)
                                           .Build();
    return info;
  }
};

constexpr const char* kFile = "test/authored.json";

// Pairs a text holding one unsuitable value with the error it must cause.
struct BadValue {
  const char* json;
  const char* error;  // the whole error after the file name
};

TEST(JsonContent, EveryValueThatDoesNotFitIsReportedAndKeepsTheDefault) {
  // Covers wrong types, fractions in whole-number fields, numbers beyond the type and numbers
  // beyond a field's own limits. Texts are not converted, so "7" is no integer. Several numbers
  // lie one step outside the range: -2147483649 is one below the least 32-bit integer, and
  // 9223372036854775808 one above the greatest 64-bit one.
  const BadValue cases[] = {
      {R"({"i":"7"})", R"(field 'i' is not a 32-bit integer: "7"; the default is kept)"},
      {R"({"i":true})", "field 'i' is not a 32-bit integer: true; the default is kept"},
      {R"({"i":null})", "field 'i' is not a 32-bit integer: null; the default is kept"},
      {R"({"i":[1]})", "field 'i' is not a 32-bit integer: [...]; the default is kept"},
      {R"({"i":1.5})", "field 'i' is not a whole number: 1.5; the default is kept"},
      {R"({"i":1e300})", "field 'i' is out of range for a 32-bit integer: 1e300; the default is kept"},
      {R"({"i":3000000000})",
       "field 'i' is out of range for a 32-bit integer: 3000000000; the default is kept"},
      {R"({"i":-2147483649})", "field 'i' is out of range for a 32-bit integer: -2147483649"},
      {R"({"big":9223372036854775808})", "field 'big' is out of range for a 64-bit integer"},
      {R"({"big":1e19})", "field 'big' is out of range for a 64-bit integer: 1e19"},
      {R"({"small":40000})", "field 'small' is out of range for a 16-bit integer: 40000"},
      {R"({"tiny":-1})", "field 'tiny' is out of range for an unsigned 8-bit integer: -1"},
      {R"({"tiny":256})", "field 'tiny' is out of range for an unsigned 8-bit integer: 256"},
      {R"({"f":1e39})", "field 'f' is out of range for a 32-bit float: 1e39; the default is kept"},
      {R"({"f":NaN})", "field 'f' is not a finite number: NaN"},
      {R"({"f":"fast"})", R"(field 'f' is not a number: "fast")"},
      {R"({"d":1e400})", "field 'd' is out of range for a 64-bit float: 1e400"},
      {R"({"d":-Infinity})", "field 'd' is not a finite number: -Infinity"},
      {R"({"b":1})", "field 'b' is not true or false: 1"},
      {R"({"s":5})", "field 's' is not a text: 5"},
      {R"({"fruit":"Plum"})", R"(field 'fruit' is not a member of the enumeration: "Plum")"},
      {R"({"fruit":2})", "field 'fruit' is not a member of the enumeration: 2"},
      {R"({"opt":"x"})", R"(field 'opt' is not a 32-bit integer: "x")"},
      {R"({"unit":1.25})", "field 'unit' is above the greatest allowed value, 1: 1.25; the default is kept"},
      {R"({"unit":-0.5})", "field 'unit' is below the least allowed value, 0: -0.5"},
      {R"({"list":{"a":1}})", "field 'list' is not a list: {...}"},
      {R"({"list":[1,-3]})", "field 'list' is below the least allowed value, 0: -3; the default is kept"},
      {R"({"pieces":7})", "field 'pieces' is not a list: 7"},
      {R"({"scores":[1]})", "field 'scores' is not a dictionary: [...]"},
  };
  for (const BadValue& c : cases) {
    // A new capture and a new record for each case keep the error count and the comparison with a
    // default Authored free of earlier cases.
    engine::LogCapture log;
    Authored a;
    // An unsuitable field does not make the read fail. The result is still true, so a caller
    // learns of the problem from the log only.
    ASSERT_TRUE(Json::ReadContent(c.json, a, kFile)) << c.json;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.json;
    // Looks for the text within the logged message, so an entry of the table may stop before the
    // message ends.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(kFile) + ": " + c.error))
        << c.json << "\n  logged: " << (log.entries().empty() ? "" : log.entries().back().text);
    // Every field still holds its default.
    EXPECT_EQ(Json::Serialize(a), Json::Serialize(Authored{})) << c.json;
  }
}

TEST(JsonContent, ValuesThatFitAreTakenWhateverTheirSpelling) {
  engine::LogCapture log;
  Authored a;
  // Many values sit on a limit that is still allowed: -2147483648 for 32 bits, 255 for 8 unsigned
  // bits, 1 for unit and 0 in the list. 2.0 and 1e18 are accepted as integers because they are
  // whole. The unknown name is passed over without an error or a warning.
  ASSERT_TRUE(Json::ReadContent(
      R"({"i":-2147483648,"big":1e18,"small":2.0,"tiny":255,"f":2,"d":1E-3,"b":false,"s":"new",
          "fruit":"Apple","opt":null,"unit":1,"list":[0,5],"scores":{"x":3},"unknown":"ignored"})",
      a, kFile));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(a.i, INT32_MIN);
  // The exponent form must arrive without losing a digit, hence the comparison with the full
  // integer.
  EXPECT_EQ(a.big, 1'000'000'000'000'000'000);
  EXPECT_EQ(a.small, 2);
  EXPECT_EQ(a.tiny, 255);
  EXPECT_EQ(a.f, 2.0f);
  // An exact comparison works here because 1E-3 and 0.001 are the same number and round to the
  // same double.
  EXPECT_EQ(a.d, 0.001);
  EXPECT_FALSE(a.b);
  EXPECT_EQ(a.s, "new");
  EXPECT_EQ(a.fruit, Fruit::Apple);
  EXPECT_FALSE(a.opt.has_value());  // null is none, where the field can be none
  EXPECT_EQ(a.unit, 1.0f);
  EXPECT_EQ(a.list, (std::vector<int>{0, 5}));
  EXPECT_EQ(a.scores, (std::map<std::string, int>{{"x", 3}}));
}

TEST(JsonContent, BadElementsAreLeftOutAndNestedFieldsNameTheirPlace) {
  engine::LogCapture log;
  Authored a;
  // Holds five faults, each at a different place. An element of the wrong type is left out and the
  // rest of its list is kept, whereas a list element below the limit, as in the table of bad
  // values, is reported for the list as a whole, which keeps its default.
  ASSERT_TRUE(Json::ReadContent(
      R"({"i":5,"pieces":[{"count":-1,"label":"a"},"b",{"count":2,"label":3}],"scores":{"x":1,"y":"two"},
          "list":[1,"x",2]})",
      a, kFile));
  const std::string file = std::string(kFile) + ": ";
  // The path leads through the list index to the nested field. Only count falls back to its
  // default, and the element stays in the list with its label.
  EXPECT_TRUE(log.Contains(
      engine::LogLevel::Error,
      file + "field 'pieces[0].count' is below the least allowed value, 0: -1; the default is kept"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           file + R"(field 'pieces[1]' is not a record: "b"; it is left out)"));
  // The index is the position in the JSON text. This element is still number 2 there, although
  // leaving out "b" moves it to position 1 in the vector.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file + "field 'pieces[2].label' is not a text: 3"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           file + R"(field 'scores[y]' is not a 32-bit integer: "two"; it is left out)"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           file + R"(field 'list[1]' is not a 32-bit integer: "x"; it is left out)"));
  // One error for each fault, so none is reported a second time by the list or dictionary around
  // it.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
  // The rest of the file is read.
  EXPECT_EQ(a.i, 5);
  // Three elements less the one that is no record.
  ASSERT_EQ(a.pieces.size(), 2u);
  EXPECT_EQ(a.pieces[0].count, 4);
  EXPECT_EQ(a.pieces[0].label, "a");
  EXPECT_EQ(a.pieces[1].count, 2);
  EXPECT_EQ(a.pieces[1].label, "piece");
  EXPECT_EQ(a.scores, (std::map<std::string, int>{{"x", 1}}));
  EXPECT_EQ(a.list, (std::vector<int>{1, 2}));
}

TEST(JsonContent, TextThatIsNoObjectIsRejectedAsAWhole) {
  // A list, a cut-off object, an empty text and a bare number: two are valid JSON but none is an
  // object.
  for (const char* text : {"[1,2]", "{\"i\":", "", "7"}) {
    engine::LogCapture log;
    Authored a;
    // Differs from the default of 11, so the check below shows that a rejected text leaves the
    // record untouched instead of resetting it.
    a.i = 99;
    EXPECT_FALSE(Json::ReadContent(text, a, kFile)) << text;
    EXPECT_EQ(a.i, 99) << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(kFile) + " is not")) << text;
  }
}

// Stored data keeps its own, fixed rules: the same texts read leniently as they always did.
TEST(JsonContent, StoredDataIsStillReadLeniently) {
  engine::LogCapture log;
  Authored a;
  // The text in i and the number in s are passed over and the read still succeeds, whereas
  // ReadContent() would log an error for each.
  ASSERT_TRUE(Json::Deserialize(R"({"i":"7","s":5,"small":5,"f":1e39})", a));
  EXPECT_EQ(a.i, 11);
  EXPECT_EQ(a.s, "keep");
  EXPECT_EQ(a.small, 13);  // a number never has the type of a 16-bit field
  EXPECT_EQ(a.f, 0.0f);    // a word the float can't hold reads as 0, with a warning
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // The one warning belongs to f; the other mismatches leave no trace in the log.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  // A list element that does not fit still rejects the whole text.
  EXPECT_FALSE(Json::Deserialize(R"({"list":[1,"x"]})", a));
}

}  // namespace
