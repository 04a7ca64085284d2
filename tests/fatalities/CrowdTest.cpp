/*
 * Checks which sounds play when a fatality starts and ends, and for which deaths the crowd joins
 * in. Each row sets who controls the dying fighter and the type of game, then one finishing blow
 * starts a short break fatality. The sounds are counted right after the blow and again once the
 * manager has no active fatality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FatalityWorld.h"
#include "fatalities/FatalityBreak.h"
#include "fatalities/FatalityManager.h"

namespace fatality_test {
namespace {

// The sounds of a fatality, each with a long silent clip.
const char* kFatalitySounds = R"({
  "AudioCategories": [
    {"Name": "InGame", "volume": 1, "AudioItems": [
      {"Name": "fatality_start", "subItems": [{}]},
      {"Name": "fatality_break", "subItems": [{}]},
      {"Name": "fatality", "subItems": [{}]},
      {"Name": "crowd_glee", "subItems": [{}]},
      {"Name": "crowd_loop", "subItems": [{}]}
    ]}
  ]
})";

// One death: the dying fighter's control and the game type go in, and cheers tells whether both
// crowd sounds are expected.
struct Row {
  const char* name;
  bool dyingIsComputer;
  GameType game;
  bool cheers;
};

class CrowdTest : public FatalityWorld, public testing::WithParamInterface<Row> {
 protected:
  void SetUp() override {
    // The template list is filled before the base SetUp runs, so that it is in place when the
    // fighters' world is set up.
    fatalityTemplates = {MakeFor<FatalityBreak>("Break", WeaponType::Hatchet, 1)};
    FatalityWorld::SetUp();
    SoundsManager* sounds = SoundsManager::Instance();
    ASSERT_TRUE(sounds->LoadConfiguration(kFatalitySounds));
    // Each clip is 8000 x 30 zero samples at 8000 a second, so 30 s of silence. That outlasts the
    // wait of up to 3 s below, and a sound that was started is still playing when it is counted.
    for (const auto& category : sounds->AudioCategories)
      for (const auto& item : category->AudioItems)
        for (const auto& sub : item->subItems)
          sub->set_Clip(engine::AudioClip::FromSamples(item->Name, std::vector<int16_t>(8000 * 30, 0), 1, 8000));
  }
};

// The crowd cheers when the computer's fighter dies and in two-player games, never for the
// player's own fighter against the computer; the fatality sounds play at its start and finish.
TEST_P(CrowdTest, CheersForTheRightDeaths) {
  const Row& row = GetParam();
  second->set_IsAI(row.dyingIsComputer);
  level->gameType = row.game;
  FinishHim();
  second->OnCollision(Blow(WeaponType::Hatchet, "head"));
  // No step runs between the blow and these checks, so the sounds have to start within the
  // OnCollision call itself.
  EXPECT_EQ(Playing("fatality_start"), 1);
  EXPECT_EQ(Playing("fatality_break"), 1);
  EXPECT_EQ(Playing("crowd_glee"), row.cheers ? 1 : 0);
  EXPECT_EQ(Playing("crowd_loop"), row.cheers ? 1 : 0);
  // This sound belongs to the finish, so it must be absent now and present once the fatality is
  // over.
  EXPECT_EQ(Playing("fatality"), 0);
  ASSERT_GE(SecondsUntil([&] { return !Manager()->HasActiveFatality(); }, 3), 0);
  EXPECT_EQ(Playing("fatality"), 1);
}

INSTANTIATE_TEST_SUITE_P(Deaths, CrowdTest,
                         testing::Values(Row{"ComputerDies", true, GameType::VSComputer, true},
                                         Row{"PlayerDies", false, GameType::VSComputer, false},
                                         Row{"TwoPlayers", false, GameType::VSHuman, true}),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fatality_test
