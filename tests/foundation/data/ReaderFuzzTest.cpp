// Bounded fuzzing of the JSON and CSV readers with mutated texts (runs under the sanitizers in CI).
// Whatever a reader accepts must write out and read back to the same text (fuzz/ holds the
// coverage-guided targets that run much longer).
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "JsonTestTypes.h"
#include "engine/core/Log.h"
#include "foundation/data/CSVReader.h"
#include "foundation/data/Json.h"
#include "foundation/data/LocalisationManager.h"

namespace {

constexpr int kIterations = 20000;
constexpr auto kTimeLimit = std::chrono::seconds(6);

std::string Mutate(std::string text, std::mt19937& rng) {
  static const std::string alphabet = "{}[],:\"\\u0123456789.eE-+ntrfalsNI\n\r\t x%@";
  auto pick = [&](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  int edits = 1 + static_cast<int>(pick(4));
  for (int e = 0; e < edits; ++e) {
    size_t at = pick(text.size() + 1);
    switch (pick(6)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(pick(256));
        break;
      case 1:
        text.insert(at, 1, alphabet[pick(alphabet.size())]);
        break;
      case 2:
        if (at < text.size()) text.erase(at, 1 + pick(8));
        break;
      case 3:
        if (at < text.size()) text.insert(at, text.substr(at, 1 + pick(16)));
        break;
      case 4:
        text.insert(at, std::string(1 + pick(100), text.empty() ? '[' : text[pick(text.size())]));
        break;
      default:
        text.resize(at);
        break;
    }
  }
  return text;
}

std::vector<std::string> JsonSeeds() {
  Nested n;
  n.sample.a = 3;
  n.sample.c = "c\t\xC3\xBC";
  n.list = {1, 2};
  n.dict = {{1, "a"}};
  n.scores = {{"s", 1.5f}};
  n.fruit = Fruit::Apple;
  n.children = std::vector<DerivedRecord>(2);
  n.when = engine::DateTime(2020, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc);
  return {Json::Serialize(n), R"({"a":1,"zzz":[1,2,{"q":null}],"c":"x"})",
          R"([1,2.5,"x",true,null,{"k":[]}])", R"({"__type":"DateTime","iso":"2024-05-01T13:04:09Z"})",
          R"({"fruit":"Pear","precise":1E-300})",
          // Multi-byte keys, so mutations reach keys that are no longer UTF-8.
          "{\"scores\":{\"\xC3\xBC\":1.5,\"\xC3\xBD\":1E-07}}"};
}

TEST(ReaderFuzz, JsonReaderSurvivesMutations) {
  std::mt19937 rng(20240501);
  std::vector<std::string> seeds = JsonSeeds();
  auto start = std::chrono::steady_clock::now();
  int accepted = 0;
  for (int i = 0; i < kIterations && std::chrono::steady_clock::now() - start < kTimeLimit; ++i) {
    std::string text = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], rng);
    engine::LogCapture quiet;
    Nested record;
    const bool stored = Json::Deserialize(text, record);
    if (stored) {
      ++accepted;
      std::string written = Json::Serialize(record);
      Nested again;
      ASSERT_TRUE(Json::Deserialize(written, again)) << written;
      ASSERT_EQ(Json::Serialize(again), written);
    }
    // Read as authored content (every bad value reported, nothing cast out of range), the same
    // text is refused only where the stored-data rules refuse it too: when it is no object at all.
    Nested authored;
    if (!Json::ReadContent(text, authored, "fuzz.json")) {
      ASSERT_FALSE(stored) << text;
    }
    JsonValue any;
    if (Json::Deserialize(text, any)) {
      // Without a type, a float written with no full stop ("1E-07") reads back as an integer (0):
      // that is the untyped number rule, so the text is fixed from its second writing on.
      std::string written = Json::Serialize(any);
      JsonValue again;
      ASSERT_TRUE(Json::Deserialize(written, again)) << written;
      std::string rewritten = Json::Serialize(again);
      JsonValue third;
      ASSERT_TRUE(Json::Deserialize(rewritten, third)) << rewritten;
      ASSERT_EQ(Json::Serialize(third), rewritten);
    }
  }
  EXPECT_GT(accepted, 0);
}

TEST(ReaderFuzz, CsvReaderSurvivesMutations) {
  std::mt19937 rng(1114);
  const std::vector<std::string> seeds = {"ui.ok,OK\nui.two,Line one%tag_line%Line two\r\n",
                                          "key,Hello\",\" world\n[@comment],x\na,,b,\n,lead",
                                          "k," + CSVReader::GetJsonStringWithCsvFormat(R"({"a":"x,y"})")};
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kIterations && std::chrono::steady_clock::now() - start < kTimeLimit; ++i) {
    std::string text = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], rng);
    CSVGrid grid = CSVReader::SplitCsvGrid(text);
    ASSERT_FALSE(grid.empty());
    for (const auto& column : grid) ASSERT_EQ(column.size(), grid[0].size());
    for (const auto& cell : grid.back()) ASSERT_FALSE(cell.has_value());
    engine::LogCapture quiet;
    LocalisationManager m;
    m.keysFile = text;
    for (const auto& [key, value] : m.AllTexts()) {
      ASSERT_FALSE(key.empty());
      ASSERT_EQ(m.GetTextByKey(key), value);
    }
  }
}

}  // namespace
