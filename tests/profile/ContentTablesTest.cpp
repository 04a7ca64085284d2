// The profile's authored tables (the catalogue and the achievements): a value that does not fit
// its field is an error naming the file, the field and the value, and the field keeps its default.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/core/Log.h"

namespace {

class ContentTablesTest : public ProfileTest {
 protected:
  // A missing character gives -1, which matches no expected price, so a catalogue that lost its
  // entry fails the check and does not crash the test.
  int VikingPrice() { return shop->CharacterByID("viking") ? shop->CharacterByID("viking")->priceCoins : -1; }
  MicroachievementInfo Win() { return achievements->InfoByType(MicroachievementType::Win); }
};

// Each case loads a table with a single entry that has a single bad member, then checks the
// message and the field.
TEST_F(ContentTablesTest, BadValuesAreReportedAndKeepTheirDefaults) {
  enum Table { Catalogue, Achievements };
  struct Case {
    Table table;
    const char* members;          // of the table's first entry
    const char* error;            // after the file's name
    std::function<void()> check;  // the field kept its default
  };
  // 500 is the price a character has when the catalogue gives none, so seeing it means the bad
  // value was not stored, not even clamped.
  auto defaultPrice = [this] { EXPECT_EQ(VikingPrice(), 500); };
  auto defaultAward = [this] { EXPECT_EQ(Win().award, 0); };
  // The messages are searched for as parts of the log line, so some cases stop before the value.
  // In a list only the bad element is lost: [5,99999999999] becomes [5].
  const Case cases[] = {
      {Catalogue, R"("priceCoins":"cheap")",
       R"(field 'availibleInApps[0].priceCoins' is not a 32-bit integer: "cheap"; the default is kept)",
       defaultPrice},
      {Catalogue, R"("priceCoins":1e300)",
       "field 'availibleInApps[0].priceCoins' is out of range for a 32-bit integer", defaultPrice},
      {Catalogue, R"("priceCoins":-5)",
       "field 'availibleInApps[0].priceCoins' is below the least allowed value, 0", defaultPrice},
      {Catalogue, R"("isPremium":1)", "field 'availibleInApps[0].isPremium' is not true or false: 1",
       [this] { EXPECT_FALSE(shop->CharacterByID("viking")->isPremium); }},
      {Achievements, R"("award":"lots")", R"(field 'achievements[0].award' is not a 32-bit integer: "lots")",
       defaultAward},
      {Achievements, R"("award":1e300)",
       "field 'achievements[0].award' is out of range for a 32-bit integer: 1e300", defaultAward},
      {Achievements, R"("award":-10)",
       "field 'achievements[0].award' is below the least allowed value, 0: -10", defaultAward},
      {Achievements, R"("targetValues":[5,99999999999])",
       "field 'achievements[0].targetValues[1]' is out of range for a 32-bit integer: 99999999999; it is "
       "left out",
       [this] { EXPECT_EQ(Win().targetValues, std::vector<int>{5}); }},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so the count below cannot include errors of an earlier load.
    engine::LogCapture log;
    std::string file;
    if (c.table == Catalogue) {
      file = ShopManager::catalogueResource;
      // Loading still succeeds: a bad field costs its own value, not the entry or the table.
      ASSERT_TRUE(shop->LoadCatalogue(std::string(R"({"availibleInApps":[{"shopItemID":"viking",)") +
                                      c.members + "}]}"))
          << c.members;
    } else {
      file = MicroachievementsManager::tableResource;
      ASSERT_TRUE(
          achievements->LoadTable(std::string(R"({"achievements":[{"type":"Win",)") + c.members + "}]}"))
          << c.members;
    }
    // Exactly one, so a bad value is neither reported twice nor followed by further errors.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.members;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file + ": " + c.error)) << c.members;
    c.check();
  }
}

}  // namespace
