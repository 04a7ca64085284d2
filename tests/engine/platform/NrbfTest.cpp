/*
 * Checks that streams built by WriteString and WriteClass read back unchanged, and that damaged
 * ones are refused with a stated reason. SampleRecord feeds the round trip, truncation and
 * corruption tests, so a change to its members moves bytes that some of them search for. Streams
 * with references to an earlier string are put together by hand. The corruption table alters one
 * spot of a good stream per case, then compares the reader's error text and the log.
 */
#include "engine/platform/Nrbf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::nrbf {
namespace {

using Bytes = std::vector<uint8_t>;

// A stand-in for the older cloud-save class record: every wire type it uses.
ClassRecord SampleRecord() {
  ClassRecord record;
  record.className = "GameCenterManager+CloudSaveDataObject";
  record.libraryName = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  // Order and values matter to the corruption cases: coins comes first, so its bytes follow the
  // library id, and title comes last and is empty, so its record ends right before the closing
  // byte. -5000000000 does not fit in 32 bits, which shows that the 64-bit type survives.
  record.members = {
      {"coins", int32_t{500}},
      {"totalDamageApplied", 1234.5f},
      {"totalGameTime", TimeSpan(1, 2, 3, 4, 5)},
      {"lastCharacterKey", std::string("ninja")},
      {"doubleCoinsKey", true},
      {"defeatedCharacters", int64_t{-5000000000}},
      {"ratio", 0.25},
      {"nickname", nullptr},
      {"title", std::string("")},
  };
  return record;
}

// Uses EXPECT because the ASSERT macros can't stand in a function that returns a value. A failed
// write is recorded and yields empty bytes.
Bytes Write(const ClassRecord& record) {
  auto bytes = WriteClass(record);
  EXPECT_TRUE(bytes);
  return bytes.value_or(Bytes{});
}

TEST(NrbfTest, StringStreamHasTheStandardLayout) {
  // The corruption cases index into this layout: root id at 1, major version at 9, record type at
  // 17, object id at 18, length at 22 and text from 23.
  const Bytes expected = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00,
                          0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x03, 'a',  'b',  'c',  0x0B};
  EXPECT_EQ(WriteString("abc"), expected);
}

TEST(NrbfTest, StringsRoundTrip) {
  // The sizes cross the widths of the length prefix, which holds seven bits per byte: up to 127
  // takes one byte, 200 takes two and 20000, above 16383, takes three.
  for (const std::string& text : {std::string(), std::string("{\"coins\":5}"), std::string(200, 'x'),
                                  std::string(20000, 'y'), std::string("\xD0\x9F\xD1\x80\xD0\xB8")}) {
    const auto bytes = WriteString(text);
    ASSERT_TRUE(bytes);
    const auto back = ReadString(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, text);
  }
  // Two-byte length prefix for 200 characters: 0xC8 0x01.
  const auto bytes = WriteString(std::string(200, 'x'));
  // 200 is 1 * 128 + 72, so the low group is 0x48 with the continue bit 0x80 set, and the next
  // byte holds the 1.
  EXPECT_EQ((*bytes)[22], 0xC8);
  EXPECT_EQ((*bytes)[23], 0x01);
}

TEST(NrbfTest, ClassRecordRoundTripsWithAndWithoutLibrary) {
  ClassRecord system = SampleRecord();
  system.libraryName.clear();
  for (const ClassRecord& record : {SampleRecord(), system}) {
    const auto back = ReadClass(Write(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->className, record.className);
    EXPECT_EQ(back->libraryName, record.libraryName);
    ASSERT_EQ(back->members.size(), record.members.size());
    for (size_t i = 0; i < record.members.size(); ++i) {
      EXPECT_EQ(back->members[i].name, record.members[i].name);
      EXPECT_EQ(back->members[i].value, record.members[i].value) << record.members[i].name;
    }
  }
  const auto back = ReadClass(Write(SampleRecord()));
  ASSERT_TRUE(back);
  ASSERT_NE(back->Get<TimeSpan>("totalGameTime"), nullptr);
  EXPECT_EQ(*back->Get<TimeSpan>("totalGameTime"), TimeSpan(1, 2, 3, 4, 5));
  // Asking for the wrong type gives null and no conversion, so callers have to test the pointer.
  EXPECT_EQ(back->Get<int32_t>("totalGameTime"), nullptr);
  EXPECT_EQ(back->Find("missing"), nullptr);
}

TEST(NrbfTest, ReadsAStringMemberThatRefersToAnEarlierOne) {
  // Header, system class "C" with two string members, the second a reference to the first.
  Bytes b = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  // The string record gives "hi" the id 2, and the record that fills b carries only that id, so
  // the reader has to remember strings by id.
  const Bytes tail = {0x04, 1,    0, 0, 0, 1, 'C', 2,   0,   0,    0, 1, 'a', 1, 'b', 1,
                      1,    0x06, 2, 0, 0, 0, 2,   'h', 'i', 0x09, 2, 0, 0,   0, 0x0B};
  b.insert(b.end(), tail.begin(), tail.end());
  const auto record = ReadClass(b);
  ASSERT_TRUE(record);
  ASSERT_NE(record->Get<std::string>("b"), nullptr);
  EXPECT_EQ(*record->Get<std::string>("b"), "hi");
}

// A system class "C" whose first string member holds `text` and whose other members refer to it.
Bytes RepeatedString(size_t textBytes, int references) {
  Bytes b = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x04, 1, 0, 0, 0, 1, 'C'};
  // One member holds the text itself, so 3 references make 4 members, m0 to m3.
  const int32_t count = references + 1;
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(count >> (8 * i)));
  for (int32_t m = 0; m < count; ++m) {
    const std::string name = "m" + std::to_string(m);
    b.push_back(static_cast<uint8_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
  }
  b.insert(b.end(), static_cast<size_t>(count), 0x01);  // every member a string
  b.insert(b.end(), {0x06, 2, 0, 0, 0});
  // The low seven bits go first, with 0x80 set while more follow: 1000 gives 0xE8 then 0x07. The
  // exit test comes after the push so that length 0 still writes one byte.
  for (size_t length = textBytes;; length >>= 7) {  // 7-bit length prefix
    b.push_back(static_cast<uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
    if (length <= 0x7F) break;
  }
  b.insert(b.end(), textBytes, 'z');
  for (int r = 0; r < references; ++r) b.insert(b.end(), {0x09, 2, 0, 0, 0});
  b.push_back(0x0B);
  return b;
}

TEST(NrbfTest, DecodedTextIsBoundedAcrossReferences) {
  // 4,096 references to one 1 MiB string once decoded into 4 GiB of copies.
  LogCapture capture;
  std::string error;
  // One string and 4095 references make 4096 members of 1 MiB, from a stream of little more than 1
  // MiB. The limit therefore has to count decoded text and not input size.
  EXPECT_FALSE(Read(RepeatedString(1 << 20, 4095), &error));
  EXPECT_NE(error.find("decoded text exceeds"), std::string::npos) << error;
  EXPECT_FALSE(Read(RepeatedString(kMaxDecodedBytes + 1, 0), &error));
  EXPECT_NE(error.find("decoded text exceeds"), std::string::npos) << error;

  const auto small = ReadClass(RepeatedString(1000, 3));
  ASSERT_TRUE(small);
  ASSERT_EQ(small->members.size(), 4u);
  EXPECT_EQ(*small->Get<std::string>("m3"), std::string(1000, 'z'));
  EXPECT_FALSE(WriteString(std::string(kMaxDecodedBytes + 1, 'x')))
      << "nothing is written that can't be read";
  EXPECT_TRUE(ReadString(*WriteString(std::string(kMaxDecodedBytes - 1000, 'x'))));
}

TEST(NrbfTest, RootOfTheWrongKindIsRejected) {
  LogCapture capture;
  std::string error;
  EXPECT_FALSE(ReadString(Write(SampleRecord()), &error));
  EXPECT_EQ(error, "root object is not a string");
  EXPECT_FALSE(ReadClass(*WriteString("x"), &error));
  EXPECT_EQ(error, "root object is not a class record");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nrbf: root object is not"));
}

TEST(NrbfTest, EveryTruncationIsRejected) {
  LogCapture capture;
  for (const Bytes& full : {*WriteString("hello"), Write(SampleRecord())}) {
    // Runs from the empty stream to the one that lacks just its last byte.
    for (size_t length = 0; length < full.size(); ++length) {
      const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
      EXPECT_FALSE(Read(cut)) << "length " << length;
    }
  }
}

struct Corruption {
  const char* name;
  bool classStream;  // else the string stream of "hello"
  std::function<void(Bytes&)> change;
  // Matched as a part of the error text, so it has to tell this cause from the others.
  const char* reason;
};

// memcpy copes with an unaligned offset and writes the host's byte order, which equals the
// stream's on a little-endian machine. The caller keeps at + 4 within b.
void Put32(Bytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// Offsets in the class stream written for SampleRecord(): header 0..16, library record at 17.
constexpr size_t kLibraryRecord = 17;
// Steps over a type byte, four id bytes, a length byte and the name. The sample's library name has
// 59 bytes, so the class record starts at 17 + 5 + 1 + 59 = 82. This holds while the name is under
// 128 bytes and its length fits in one byte.
size_t ClassRecordOffset(const Bytes& b) { return kLibraryRecord + 5 + 1 + b[kLibraryRecord + 5]; }

TEST(NrbfTest, CorruptedStreamsAreRejected) {
  const Corruption cases[] = {
      {"not a header", false, [](Bytes& b) { b[0] = 0x07; }, "not a serialization header"},
      {"major version", false, [](Bytes& b) { Put32(b, 9, 2); }, "unsupported format version"},
      {"root id zero", false, [](Bytes& b) { Put32(b, 1, 0); }, "no root object"},
      {"root id mismatch", false, [](Bytes& b) { Put32(b, 1, 7); }, "does not match"},
      {"array as root", false, [](Bytes& b) { b[17] = 0x07; }, "unsupported record type 7"},
      {"object id zero", false, [](Bytes& b) { Put32(b, 18, 0); }, "object id 0"},
      {"length past end", false, [](Bytes& b) { b[22] = 0x7F; }, "past the end"},
      {"length of six bytes", false,
       [](Bytes& b) {
         // The prefix becomes FF FF FF FF 7F: five groups of seven one bits, 35 in all.
         b[22] = 0xFF;
         b.insert(b.begin() + 23, {0xFF, 0xFF, 0xFF, 0x7F});
       },
       "31 bits"},
      {"missing end", false, [](Bytes& b) { b.back() = 0x06; }, "unsupported record type 6"},
      {"trailing bytes", false, [](Bytes& b) { b.push_back(0x00); }, "after the message end"},
      {"end replaced by null", false, [](Bytes& b) { b.back() = 0x0A; }, "unsupported record type 10"},
      {"library without class", true, [](Bytes& b) { b[ClassRecordOffset(b)] = 0x04; }, "not followed"},
      {"library id mismatch", true,
       [](Bytes& b) {
         // The class record's library id sits just before the first member value (coins = 500).
         const uint8_t coins[] = {0xF4, 0x01, 0x00, 0x00};
         auto at = std::search(b.begin(), b.end(), std::begin(coins), std::end(coins));
         Put32(b, static_cast<size_t>(at - b.begin()) - 4, 9);
       },
       "unknown library"},
      {"negative member count", true,
       [](Bytes& b) {
         // Skips the type byte and four id bytes to the length of the class name; the member count
         // follows the name.
         const size_t at = ClassRecordOffset(b) + 5;
         Put32(b, at + 1 + b[at], -1);
       },
       "bad member count"},
      {"huge member count", true,
       [](Bytes& b) {
         const size_t at = ClassRecordOffset(b) + 5;
         Put32(b, at + 1 + b[at], 1000000);
       },
       "bad member count"},
      {"object member type", true,
       [](Bytes& b) {
         // Member types follow the member names; the first is Primitive (0) then Primitive.
         const char name[] = "title";
         auto at = std::search(b.begin(), b.end(), name, name + 5);
         b[static_cast<size_t>(at - b.begin()) + 5] = 0x02;
       },
       "other than primitive or string"},
      {"decimal primitive", true,
       [](Bytes& b) {
         const char name[] = "title";
         auto at = std::search(b.begin(), b.end(), name, name + 5);
         // Nine type bytes, one per member, lie between the last name and the primitive codes,
         // hence the 9.
         b[static_cast<size_t>(at - b.begin()) + 5 + 9] = 0x05;  // first primitive type code
       },
       "unsupported primitive"},
      {"duplicate string id", true,
       [](Bytes& b) {
         const char text[] = "ninja";
         auto at = std::search(b.begin(), b.end(), text, text + 5);
         // A string record is a type byte, four id bytes, a length byte and the text, so the id
         // starts 5 bytes before the text and the type byte sits 6 before it.
         Put32(b, static_cast<size_t>(at - b.begin()) - 5, 1);
       },
       "used twice"},
      {"string member holds an int record", true,
       [](Bytes& b) {
         const char text[] = "ninja";
         auto at = std::search(b.begin(), b.end(), text, text + 5);
         b[static_cast<size_t>(at - b.begin()) - 6] = 0x08;
       },
       "string member holds another record"},
      {"reference to unknown string", true,
       [](Bytes& b) {
         // The last seven bytes are the empty title's type byte, four id bytes and zero length,
         // then the end byte.
         b[b.size() - 7] = 0x09;  // the "title" string record becomes a reference to its own, unread id
       },
       "unknown string"},
  };
  const Bytes stringStream = *WriteString("hello");
  const Bytes classStream = Write(SampleRecord());
  // Shows that the untouched stream is good, so a refusal below comes from the change.
  ASSERT_TRUE(Read(classStream));
  for (const Corruption& c : cases) {
    Bytes b = c.classStream ? classStream : stringStream;
    c.change(b);
    LogCapture capture;
    std::string error;
    EXPECT_FALSE(Read(b, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Nrbf: ")) << c.name;
  }
}

}  // namespace
}  // namespace engine::nrbf
