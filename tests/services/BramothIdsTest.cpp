/*
 * Pins the exact texts and numbers that the analytics code exchanges with its surroundings. Tables
 * of cases check how a game type and a tournament difficulty become a mode text, and how a plain
 * integer becomes a PostResult. Single tests compare constants with their literal spelling and
 * check that a parameter set keeps its order and writes correct JSON. All of it works on values
 * alone, so no world or manager is created. A failure after a rename means that the text sent has
 * changed, not just a name in the code.
 */
#include "services/BramothIds.h"

#include <gtest/gtest.h>

#include "services/BramothManager.h"
#include "support/CaseNames.h"

namespace {

using Ids = BramothIds;

// One match setup and its expected text. The description supplies the test name.
struct ModeCase {
  const char* what;
  GameType type;
  TournamentDifficultType difficulty;
  const char* text;
};

class GameModeOfAMatch : public testing::TestWithParam<ModeCase> {};

// The text is compared and not the constant, so a changed spelling is caught as well.
TEST_P(GameModeOfAMatch, FollowsTheModeAndTheTournamentsDifficulty) {
  const ModeCase c = GetParam();
  EXPECT_EQ(Ids::GameMode::GameTypeToGameMode(c.type, c.difficulty).ToString(), c.text);
}

using D = TournamentDifficultType;
// Difficulty counts only for a tournament: versus computer with Hard is still "vs robot". The
// texts do not follow the enum names, as Medium gives "normal" and Hard gives "legendary". Game
// types can be combined with |, but a combination is no single mode and is invalid, like a
// tournament without a difficulty.
INSTANTIATE_TEST_SUITE_P(
    Analytics, GameModeOfAMatch,
    testing::Values(
        ModeCase{"versus computer", GameType::VSComputer, D::Hard, "vs robot"},
        ModeCase{"versus human", GameType::VSHuman, D::None, "vs friend"},
        ModeCase{"birds hunt", GameType::BirdsHunt, D::Easy, "birds hunt"},
        ModeCase{"apple shoot", GameType::AppleShoot, D::None, "apple shooting"},
        ModeCase{"tournament easy", GameType::Tournament, D::Easy, "tournament easy"},
        ModeCase{"tournament medium", GameType::Tournament, D::Medium, "tournament normal"},
        ModeCase{"tournament hard", GameType::Tournament, D::Hard, "tournament legendary"},
        ModeCase{"tournament without difficulty", GameType::Tournament, D::None, "invalid game mode"},
        ModeCase{"multiplayer", GameType::Multiplayer, D::None, "invalid game mode"},
        ModeCase{"a combination", GameType::VSComputer | GameType::Tournament, D::Easy, "invalid game mode"}),
    testing_support::NameFromWhat());

// The identifiers and their texts differ in places, so neither can be derived from the other:
// INTERTITIAL is written "interstitial" and CHARACTER is "try_character".
TEST(AnalyticsVocabulary, ValueSetsKeepThePeersSpellings) {
  EXPECT_EQ(Ids::AdType::INTERTITIAL.ToString(), "interstitial");
  EXPECT_EQ(Ids::GameMode::TOURNMENT_EASY.ToString(), "tournament easy");
  EXPECT_EQ(Ids::GameMode::TOURNMENT_NOMAL.ToString(), "tournament normal");
  EXPECT_EQ(Ids::AdReward::CHARACTER.ToString(), "try_character");
  EXPECT_EQ(Ids::Placement::POPUP_PACKAGE.ToString(), "pop-up package");
  EXPECT_EQ(Ids::CustomProductIDs::EXTEND_TIME.ToString(), "extend time");
  EXPECT_EQ(Ids::MatchEndReason::LEFT_MAIN_MENU.ToString(), "left_main_menu");
  EXPECT_EQ(Ids::Param_tarvo_content, "tarvo_content");
  EXPECT_EQ(Ids::Param_wallet_coins_before, "wallet_coins_before");
  EXPECT_EQ(Ids::Evt_currency_flow, "currency_flow");
}

// Covers one value of each type used here: 64-bit and 32-bit integers, a string and a double.
TEST(AnalyticsVocabulary, ParametersKeepTheirOrderAndWriteJson) {
  BramothParameters p;
  p.Set("timestamp", int64_t{1773144000000});
  // The explicit type keeps the full value; a millisecond timestamp of this size does not fit into
  // 32 bits.
  p.Set("game_mode", std::string("vs \"robot\""));
  p.Set("match_duration", int32_t{42});
  p.Set("latitude", 0.5);
  p.Set("timestamp", int64_t{7});  // replaced in place
  // Setting timestamp again changed its value but kept it first, and added no second entry.
  EXPECT_EQ(p.Keys(), (std::vector<std::string>{"timestamp", "game_mode", "match_duration", "latitude"}));
  // Quotes inside a string are escaped, while numbers are written without quotes.
  EXPECT_EQ(p.ToJson(), R"({"timestamp":7,"game_mode":"vs \"robot\"","match_duration":42,"latitude":0.5})");
}

// An integer as the library would return it and the member it must become.
struct ResultCase {
  const char* what;
  int value;
  PostResult expected;
};

class LibraryResult : public testing::TestWithParam<ResultCase> {};

// Numbers without a member must turn into InvalidResult and not into an enum value that no switch
// knows.
TEST_P(LibraryResult, IsAMemberOrInvalid) {
  EXPECT_EQ(castIntToPostResult(GetParam().value), GetParam().expected);
}

// The rows sit at the edges: 25 is the last before the gap, 26 and 32 are its ends, and 33 is the
// first after it. 43 and -1 lie outside the range on either side.
INSTANTIATE_TEST_SUITE_P(Analytics, LibraryResult,
                         testing::Values(ResultCase{"ok", 0, PostResult::Ok},
                                         ResultCase{"last of the first run", 25,
                                                    PostResult::ProductSubFamilyTooBig},
                                         ResultCase{"gap below event id", 26, PostResult::InvalidResult},
                                         ResultCase{"gap top", 32, PostResult::InvalidResult},
                                         ResultCase{"event id", 33, PostResult::EventIdTooBig},
                                         ResultCase{"not implemented", 41, PostResult::NotImplemented},
                                         ResultCase{"invalid result", 42, PostResult::InvalidResult},
                                         ResultCase{"past the end", 43, PostResult::InvalidResult},
                                         ResultCase{"negative", -1, PostResult::InvalidResult}),
                         testing_support::NameFromWhat());

}  // namespace
