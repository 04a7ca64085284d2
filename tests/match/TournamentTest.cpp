/*
 * Checks the tournament manager from the building of a ladder of enemies, through won and lost
 * battles, to the stored text that brings the ladder back. The fixture puts small tiers and
 * settings in place of the authored ones, so that ladder lengths, health and aim tables can be
 * worked out by hand. A test generates a ladder for a difficulty and a player, plays it with pairs
 * of start and end calls, and then reads the description in memory or the text in the store. Both
 * must agree, since a resumed ladder is built from the text alone.
 */
#include "match/TournamentManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "match/GameManager.h"
#include "profile/MicroachievementsManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"
#include "profile/StatisticsManager.h"
#include "support/CaseNames.h"
#include "support/TestWorld.h"

namespace {

// The managers a tournament needs (the game manager's statistics and achievements, the authored
// catalogue), and a tournament manager with tiers of the test's own.
class TournamentTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { Build(); }

  // Kept apart from SetUp because Restart needs it too. It gives the manager pointers new targets,
  // so a pointer or reference a test took from the old managers must not be used after a restart.
  void Build() {
    engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
    managerObject->AddComponent<GameManager>();
    stats = engine::GameObject::Create("Statistics", managerObject->transform())
                ->AddComponent<StatisticsManager>();
    achievements = engine::GameObject::Create("Microachievements", managerObject->transform())
                       ->AddComponent<MicroachievementsManager>();
    // Created before the tiers are filled, because Tier looks its characters up in this shop.
    shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();

    // Assigned after the component exists, which has by then read the authored settings, so these
    // lists replace those. No character stands in two tiers, which lets TierOf give one answer per
    // id.
    tournament->easyEnemies = Tier({"robinhood", "viking", "lumberjack", "pirate"});
    tournament->mediumEnemies = Tier({"gamer", "ninja", "gardener"});
    tournament->hardEnemies = Tier({"dj", "mermaid"});
    tournament->bossEnemies = Tier({"zeus", "thor"});
    // The shot counts 1 to 4 differ from tier to tier, so a test can tell from the count which
    // table it was given.
    tournament->easyEnemiesHittingProbability = {{1, 0.1f, 0.2f}};
    tournament->mediumEnemiesHittingProbability = {{2, 0.3f, 0.4f}};
    tournament->hardEnemiesHittingProbability = {{3, 0.5f, 0.6f}};
    tournament->bossEnemiesHittingProbability = {{4, 0.7f, 0.8f}};
    // The four counts are easy, medium, hard and boss enemies, so the ladders have 7, 5 and 4
    // entries. The easy one takes three of four easy characters, just what is left when the player
    // is one of them.
    tournament->availableTournamentSettings = {
        Settings(TournamentDifficultType::Easy, 3, 2, 1, 1, 100, 1.2f),
        Settings(TournamentDifficultType::Medium, 2, 1, 1, 1, 120, 1.1f),
        Settings(TournamentDifficultType::Hard, 1, 1, 1, 1, 150, 1.5f)};
    // The medium and hard values differ from each other and from 1 and 0, so a mix-up of
    // difficulties would show.
    tournament->mediumTournamentHittingOffset = 0.7f;
    tournament->mediumTournamentHittingOffsetProbability = 0.5f;
    tournament->hardTournamentHittingOffset = 0.8f;
    tournament->hardTournamentHittingOffsetProbability = 0.25f;
  }

  // As after a restart of the game: a fresh engine, the store read back from its file.
  void Restart() {
    // The store is read back before the managers are built, so they start from what the file holds
    // and not from what was in memory. If that fails, the ASSERT leaves this helper before the
    // build.
    world.RestartEngine();
    ASSERT_TRUE(world.ReloadStore());
    Build();
  }

  // Keeps the order of the ids. An id missing from the shop fails the test and names itself, but
  // still adds an entry.
  TournamentManager::CharacterList Tier(std::initializer_list<const char*> ids) const {
    TournamentManager::CharacterList list;
    for (const char* id : ids) {
      ShopItemCharacter* character = shop->CharacterByID(id);
      EXPECT_NE(character, nullptr) << id;
      list.emplace_back(character);
    }
    return list;
  }
  static TournamentSettings Settings(TournamentDifficultType type, int easy, int medium, int hard, int boss,
                                     float health, float coeff) {
    TournamentSettings s;
    s.difficultType = type;
    // One floor entry is enough to show that the nested list survives being stored and read back.
    s.floorSettings = {FloorSettings{0, 2, -2, 1, 3}};
    s.easyEnemiesCount = easy;
    s.mediumEnemiesCount = medium;
    s.hardEnemiesCount = hard;
    s.bossEnemiesCount = boss;
    s.health = health;
    s.healthIncreaseCoeff = coeff;
    return s;
  }
  ShopItemCharacter* Character(const char* id) const { return shop->CharacterByID(id); }
  // Ladders hold full product ids, so a short id needs the prefix before it can be compared.
  static std::string Id(const char* shopItemID) { return std::string(ShopItem::kProductPrefix) + shopItemID; }
  // The tier of an id: 0 easy to 3 boss, -1 none.
  int TierOf(const std::string& id) const {
    const TournamentManager::CharacterList* tiers[] = {&tournament->easyEnemies, &tournament->mediumEnemies,
                                                       &tournament->hardEnemies, &tournament->bossEnemies};
    // Searches from easy to boss and returns the first tier that holds the id. The numbers rise
    // with the tier, so the order of a ladder can be checked by sorting.
    for (int t = 0; t < 4; ++t)
      for (const auto& c : *tiers[t])
        if (c->ProductID() == id) return t;
    return -1;
  }
  static std::string Stored() { return CustomPlayerPrefs::GetString(TournamentManager::TOURNAMENT_KEY); }

  // Plays the ladder from its start: `wins` battles won.
  void Win(int wins) {
    // Goes on from the enemy the ladder has reached, so Win(ladder - 1) and then Win(1) beat the
    // last one. Each battle is started before it is ended.
    for (int i = 0; i < wins; ++i) {
      tournament->StartTournamentLevel();
      tournament->EndTournamentLevel(true);
    }
  }

  StatisticsManager* stats = nullptr;
  MicroachievementsManager* achievements = nullptr;
  ShopManager* shop = nullptr;
  TournamentManager* tournament = nullptr;
};

// The text names the case in the test output; the size is the sum of the four counts in that
// difficulty's settings.
struct LadderCase {
  const char* what;
  TournamentDifficultType difficulty;
  size_t enemies;
};

class TournamentLadderTest : public TournamentTest, public testing::WithParamInterface<LadderCase> {};

TEST_P(TournamentLadderTest, TheLadderRunsThroughTheTiersWithoutThePlayersCharacter) {
  const LadderCase& c = GetParam();
  // Viking is himself in the easy tier, so leaving him out is a real condition and not true by
  // accident.
  tournament->GenerateTournament(c.difficulty, Character("viking"));
  const TournamentDescription& d = tournament->CurrentTournament();
  EXPECT_EQ(d.settings.difficultType, c.difficulty);
  EXPECT_EQ(d.playerCharacterID, Id("viking"));
  EXPECT_EQ(d.currentEnemyNumber, 0);
  ASSERT_EQ(d.enemiesID.size(), c.enemies);
  EXPECT_EQ(std::count(d.enemiesID.begin(), d.enemiesID.end(), Id("viking")), 0);
  // A set drops repeats, so an equal size means that no enemy comes twice.
  EXPECT_EQ(std::set<std::string>(d.enemiesID.begin(), d.enemiesID.end()).size(), c.enemies);
  std::vector<int> tiers;
  for (const std::string& id : d.enemiesID) tiers.push_back(TierOf(id));
  // Tiers may repeat but never go back, as in 0, 0, 0, 1, 1, 2, 3 for the easy ladder. The order
  // within a tier is left open, as it is drawn.
  EXPECT_TRUE(std::is_sorted(tiers.begin(), tiers.end()));
  EXPECT_EQ(std::count(tiers.begin(), tiers.end(), -1), 0);
  // Saved at once, the description as it is in memory.
  TournamentDescription stored;
  // Nothing but the generation has run so far, so the text found here was saved by it.
  ASSERT_TRUE(Json::Deserialize(Stored(), stored));
  EXPECT_EQ(stored.enemiesID, d.enemiesID);
  EXPECT_EQ(stored.settings.floorSettings.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, TournamentLadderTest,
                         testing::Values(LadderCase{"Easy", TournamentDifficultType::Easy, 7},
                                         LadderCase{"Medium", TournamentDifficultType::Medium, 5},
                                         LadderCase{"Hard", TournamentDifficultType::Hard, 4}),
                         testing_support::NameFromWhat());

TEST_F(TournamentTest, TheStoredTextHasTheMembersInOrder) {
  tournament->GenerateTournament(TournamentDifficultType::Hard, Character("viking"));
  const std::string text = Stored();
  // Pieces of the text in the order they must appear. The first one also fixes the nesting and the
  // number 3 for the hard difficulty; the last one ends with the closing brace, so no member
  // follows it.
  const char* members[] = {"\"settings\":{\"difficultType\":3,\"floorSettings\":[{\"winsCount\":0",
                           "\"easyEnemiesCount\":1",
                           "\"bossEnemiesCount\":1,\"health\":150",
                           "\"enemiesID\":[",
                           "\"currentEnemyNumber\":0",
                           "\"playerCharacterID\":",
                           "\"canBeContinued\":false}"};
  size_t at = 0;
  for (const char* member : members) {
    // Each search begins where the previous piece was found. A piece that stands earlier in the
    // text is therefore not found, and the order is checked along with the presence.
    const size_t found = text.find(member, at);
    ASSERT_NE(found, std::string::npos) << member << " in " << text;
    at = found;
  }
}

TEST_F(TournamentTest, ThePermutationIsAShuffleOfItsSeed) {
  for (int n : {0, 1, 2, 7}) {
    // Sorted, a permutation of n must read 0 to n - 1, with nothing missing or doubled. For 0 both
    // lists are empty.
    std::vector<int> p = tournament->GenerateRandomPermutation(n);
    std::sort(p.begin(), p.end());
    std::vector<int> identity(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) identity[static_cast<size_t>(i)] = i;
    EXPECT_EQ(p, identity) << n;
  }
  // Seeding again with the same number must bring back the same order.
  tournament->random.Seed(5);
  const std::vector<int> first = tournament->GenerateRandomPermutation(8);
  tournament->random.Seed(5);
  EXPECT_EQ(tournament->GenerateRandomPermutation(8), first);
  // A shuffle that ignored its seed would leave one order in the set, so two among six seeds are
  // enough.
  std::set<std::vector<int>> orders;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    tournament->random.Seed(seed);
    orders.insert(tournament->GenerateRandomPermutation(8));
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(TournamentTest, TooFewCandidatesGiveAShorterLadderAndAnError) {
  // Asks for four easy enemies, but with Viking playing three are left. With the two bosses that
  // makes five entries where six were wanted.
  tournament->availableTournamentSettings = {Settings(TournamentDifficultType::Easy, 4, 0, 0, 2, 100, 1)};
  // Must exist before the ladder is generated, or the error would not be captured.
  engine::LogCapture log;
  tournament->GenerateTournament(TournamentDifficultType::Easy, Character("viking"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Incorrect tournament settings for characters count!"));
  // Three easy candidates besides the player, both bosses.
  EXPECT_EQ(tournament->CurrentTournament().enemiesID.size(), 5u);
}

TEST_F(TournamentTest, ADifficultyWithoutSettingsKeepsThePreviousOnesAndNoneSavesNothing) {
  tournament->GenerateTournament(TournamentDifficultType::Medium, Character("viking"));
  tournament->availableTournamentSettings.pop_back();  // no Hard
  // No settings match, so the ladder is built again from the medium ones still held: 2 + 1 + 1 + 1
  // = 5 enemies.
  tournament->GenerateTournament(TournamentDifficultType::Hard, Character("robinhood"));
  EXPECT_EQ(tournament->CurrentTournament().settings.difficultType, TournamentDifficultType::Medium);
  EXPECT_EQ(tournament->CurrentTournament().enemiesID.size(), 5u);

  const std::string before = Stored();
  // None clears the ladder in memory but leaves the stored text alone, which the comparison with
  // the earlier text shows.
  tournament->GenerateTournament(TournamentDifficultType::None, Character("viking"));
  EXPECT_EQ(tournament->CurrentTournament().settings.difficultType, TournamentDifficultType::None);
  EXPECT_TRUE(tournament->CurrentTournament().enemiesID.empty());
  EXPECT_EQ(Stored(), before);
}

TEST_F(TournamentTest, WinsAdvanceTheLadderAndTheHealthGrows) {
  tournament->GenerateTournament(TournamentDifficultType::Easy, Character("viking"));
  EXPECT_FLOAT_EQ(tournament->CurrentEnemyHealth(), 100);
  // The health grows by the coefficient with each win: 100, then 120, then 144.
  Win(2);
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, 2);
  EXPECT_FLOAT_EQ(tournament->CurrentEnemyHealth(), 144);
  EXPECT_TRUE(tournament->CurrentTournament().canBeContinued);
  // The enemy number counts from 0, so after two wins it points at the third entry. The character
  // list and the id list must agree on that index.
  EXPECT_EQ(tournament->EnemyCharacter(), tournament->Enemies()[2].get());
  EXPECT_EQ(tournament->EnemyCharacter()->ProductID(), tournament->CurrentTournament().enemiesID[2]);
  EXPECT_FALSE(tournament->IsTournamentSuccessfullyEnded());
  EXPECT_EQ(tournament->PlayerCharacter(), Character("viking"));
}

TEST_F(TournamentTest, ALostBattleStopsTheLadderWhereItWas) {
  tournament->GenerateTournament(TournamentDifficultType::Easy, Character("viking"));
  Win(1);
  // A battle that was started but not ended can be resumed, so loading succeeds until the loss
  // below.
  tournament->StartTournamentLevel();
  EXPECT_TRUE(tournament->LoadTournament());
  tournament->EndTournamentLevel(false);
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, 1);
  // After a loss loading refuses to resume, yet the description still shows how far the player
  // came: the number stays 1.
  EXPECT_FALSE(tournament->LoadTournament());
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, 1);
  EXPECT_EQ(stats->TournamentEasyWin(), 0);
}

// One case per difficulty. Just the counter of the difficulty played may be 1 at the end.
struct EndCase {
  const char* what;
  TournamentDifficultType difficulty;
  int easy, medium, hard;  // the counters afterwards
};

class TournamentEndTest : public TournamentTest, public testing::WithParamInterface<EndCase> {};

TEST_P(TournamentEndTest, BeatingTheLastEnemyCountsTheTournamentOfItsDifficulty) {
  const EndCase& c = GetParam();
  EXPECT_FALSE(tournament->IsMediumTournamentUnlocked());
  EXPECT_FALSE(tournament->IsHardTournamentUnlocked());
  tournament->GenerateTournament(c.difficulty, Character("viking"));
  const int ladder = static_cast<int>(tournament->CurrentTournament().enemiesID.size());
  // Stops one short of the end: six wins of seven on the easy ladder. No counter may have moved
  // yet.
  Win(ladder - 1);
  EXPECT_EQ(stats->TournamentEasyWin() + stats->TournamentMediumWin() + stats->TournamentHardWin(), 0);
  Win(1);
  EXPECT_EQ(stats->TournamentEasyWin(), c.easy);
  EXPECT_EQ(stats->TournamentMediumWin(), c.medium);
  EXPECT_EQ(stats->TournamentHardWin(), c.hard);
  EXPECT_TRUE(tournament->IsTournamentSuccessfullyEnded());
  // The enemy number now equals the length of the ladder, so there is no enemy to give.
  EXPECT_EQ(tournament->EnemyCharacter(), nullptr);
  EXPECT_FALSE(tournament->LoadTournament());
  // An easy win opens the medium tournament and a medium win the hard one. The hard case opens
  // neither, since no easy or medium win was counted.
  EXPECT_EQ(tournament->IsMediumTournamentUnlocked(), c.easy > 0);
  EXPECT_EQ(tournament->IsHardTournamentUnlocked(), c.medium > 0);
  // An end reported again neither advances nor counts again.
  Win(1);
  // The number stays at the length of the ladder, 7 for the easy one, and does not run past it.
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, ladder);
  EXPECT_EQ(stats->TournamentEasyWin() + stats->TournamentMediumWin() + stats->TournamentHardWin(), 1);

  // Resetting goes back to the first enemy, and with that the ladder no longer counts as beaten.
  tournament->ResetTournament();
  EXPECT_FALSE(tournament->IsTournamentSuccessfullyEnded());
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, 0);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, TournamentEndTest,
                         testing::Values(EndCase{"Easy", TournamentDifficultType::Easy, 1, 0, 0},
                                         EndCase{"Medium", TournamentDifficultType::Medium, 0, 1, 0},
                                         EndCase{"Hard", TournamentDifficultType::Hard, 0, 0, 1}),
                         testing_support::NameFromWhat());

TEST_F(TournamentTest, TheLadderIsRestoredFromTheStoreAfterARestart) {
  tournament->GenerateTournament(TournamentDifficultType::Medium, Character("viking"));
  Win(2);
  tournament->StartTournamentLevel();
  // A copy and not a reference, because the restart replaces the manager that owns the
  // description.
  const TournamentDescription before = tournament->CurrentTournament();
  Restart();
  EXPECT_TRUE(tournament->LoadTournament());
  const TournamentDescription& after = tournament->CurrentTournament();
  EXPECT_EQ(after.settings.difficultType, TournamentDifficultType::Medium);
  EXPECT_EQ(after.enemiesID, before.enemiesID);
  EXPECT_EQ(after.currentEnemyNumber, 2);
  EXPECT_EQ(after.playerCharacterID, Id("viking"));
  // Two wins at a growth of 1.1 give 120 * 1.1 * 1.1 = 145.2, so the settings came back along with
  // the enemy number.
  EXPECT_FLOAT_EQ(tournament->CurrentEnemyHealth(), 120 * 1.1f * 1.1f);
  ASSERT_NE(tournament->EnemyCharacter(), nullptr);
  EXPECT_EQ(tournament->EnemyCharacter()->ProductID(), before.enemiesID[2]);
  // Looked up in the shop built after the restart, so the stored id has been turned into a
  // character of the new catalogue.
  EXPECT_EQ(tournament->PlayerCharacter(), Character("viking"));
}

TEST_F(TournamentTest, NothingStoredIsNoTournament) {
  EXPECT_FALSE(tournament->LoadTournament());
  // With nothing stored the description stays blank, which its difficulty None shows.
  EXPECT_EQ(tournament->CurrentTournament().settings.difficultType, TournamentDifficultType::None);
}

struct CorruptCase {
  const char* what;
  const char* stored;
};

class TournamentCorruptTest : public TournamentTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(TournamentCorruptTest, AStoredLadderThatCannotBePlayedStartsANewOne) {
  // A sound ladder is made first, and its enemy list asked for, so that anything left over from it
  // after the failed load would show.
  tournament->GenerateTournament(TournamentDifficultType::Easy, Character("viking"));
  (void)tournament->Enemies();
  // Overwrites the saved ladder directly in the store; the manager learns of it when it loads.
  CustomPlayerPrefs::SetString(TournamentManager::TOURNAMENT_KEY, GetParam().stored, true);
  engine::LogCapture log;
  EXPECT_FALSE(tournament->LoadTournament());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a new tournament starts"));
  const TournamentDescription& d = tournament->CurrentTournament();
  EXPECT_EQ(d.settings.difficultType, TournamentDifficultType::None);
  EXPECT_TRUE(d.enemiesID.empty());
  EXPECT_FALSE(d.canBeContinued);
  // The list was filled before the store was overwritten, so it has to be cleared together with
  // the description.
  EXPECT_TRUE(tournament->Enemies().empty());
  EXPECT_EQ(tournament->EnemyCharacter(), nullptr);
  EXPECT_FALSE(tournament->IsTournamentSuccessfullyEnded());

  // The failed load must not stand in the way of a new ladder. Its four enemies are saved over the
  // broken text, which can then be read again.
  tournament->GenerateTournament(TournamentDifficultType::Hard, Character("robinhood"));
  EXPECT_EQ(tournament->CurrentTournament().enemiesID.size(), 4u);
  TournamentDescription stored;
  EXPECT_TRUE(Json::Deserialize(Stored(), stored));
}

// The first four texts are cut off, no JSON, a list or hold elements of the wrong kind. The others
// are well formed but carry values no ladder can have: enemy 9 in a ladder of one, enemy -1,
// difficulty 7, health 0 and a growth of -2.
INSTANTIATE_TEST_SUITE_P(
    Values, TournamentCorruptTest,
    testing::Values(CorruptCase{"CutOff", R"({"settings":{"difficultType":1},"enemiesID":["a")"},
                    CorruptCase{"NotJson", "tournament"}, CorruptCase{"AList", "[1,2,3]"},
                    CorruptCase{"WrongElement", R"({"enemiesID":[1,{"x":2}],"canBeContinued":true})"},
                    CorruptCase{"EnemyBeyondLadder",
                                R"({"enemiesID":["a"],"currentEnemyNumber":9,"canBeContinued":true})"},
                    CorruptCase{"NegativeEnemy", R"({"enemiesID":["a"],"currentEnemyNumber":-1})"},
                    CorruptCase{"UnknownDifficulty", R"({"settings":{"difficultType":7},"enemiesID":["a"]})"},
                    CorruptCase{"NoHealth", R"({"settings":{"health":0},"enemiesID":["a"]})"},
                    CorruptCase{"NegativeGrowth",
                                R"({"settings":{"healthIncreaseCoeff":-2},"enemiesID":["a"]})"}),
    testing_support::NameFromWhat());

TEST_F(TournamentTest, AFinishedLadderIsNeverOfferedForResuming) {
  CustomPlayerPrefs::SetString(
      TournamentManager::TOURNAMENT_KEY,
      R"({"settings":{"difficultType":2},"enemiesID":["a","b"],"currentEnemyNumber":2,"canBeContinued":true})",
      true);
  // Enemy 2 in a ladder of two means both were beaten, so the stored true for continuing does not
  // count. Unlike a number beyond the end, this is a valid state, and the number is kept.
  EXPECT_FALSE(tournament->LoadTournament());
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, 2);
  // Ids the catalogue does not know leave empty entries.
  ASSERT_EQ(tournament->Enemies().size(), 2u);
  // The empty entries keep the list as long as the ids, so the enemy number still fits as an index
  // into it.
  EXPECT_EQ(tournament->Enemies()[0].get(), nullptr);
}

TEST_F(TournamentTest, TheAimTableFollowsTheTierOfTheCurrentEnemy) {
  // Robin Hood plays: the ladder is two easy enemies, then one of each other tier.
  tournament->availableTournamentSettings = {Settings(TournamentDifficultType::Hard, 2, 1, 1, 1, 100, 1)};
  // Robin Hood is in the easy tier, which leaves three candidates for the two easy places.
  tournament->GenerateTournament(TournamentDifficultType::Hard, Character("robinhood"));
  // The shot counts expected per enemy: 1 marks the easy table, up to 4 for the boss table.
  const int expected[] = {1, 1, 2, 3, 4};
  for (int shotCount : expected) {
    const std::vector<HittingPobability>& table = tournament->CurrentEnemyHittingProbability();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].shotCount, shotCount) << tournament->CurrentTournament().currentEnemyNumber;
    // Moves on after the check, so the first round sees the ladder before any win. After five
    // rounds no enemy is left.
    Win(1);
  }
  // No enemy left: the easy table.
  EXPECT_EQ(tournament->CurrentEnemyHittingProbability()[0].shotCount, 1);
}

TEST_F(TournamentTest, TheOffsetsAndAwardsFollowTheDifficulty) {
  struct Row {
    TournamentDifficultType difficulty;
    float offset, probability;
    MicroachievementType award;
  };
  // None and easy share the neutral offset 1 and probability 0; the other two rows repeat the
  // values set in Build. The difficulties differ in their award, and None has none.
  const Row rows[] = {
      {TournamentDifficultType::None, 1, 0, MicroachievementType::None},
      {TournamentDifficultType::Easy, 1, 0, MicroachievementType::TournamentWinEasy},
      {TournamentDifficultType::Medium, 0.7f, 0.5f, MicroachievementType::TournamentWinMedium},
      {TournamentDifficultType::Hard, 0.8f, 0.25f, MicroachievementType::TournamentWinHard}};
  for (const Row& row : rows) {
    tournament->GenerateTournament(row.difficulty, Character("viking"));
    EXPECT_FLOAT_EQ(tournament->HittingOffset(), row.offset);
    EXPECT_FLOAT_EQ(tournament->HittingOffsetProbability(), row.probability);
    // The award is asked for by difficulty, while the two offsets above come from the tournament
    // just generated.
    const std::optional<std::string> award = tournament->TournamentCoinsAward(row.difficulty);
    if (row.award == MicroachievementType::None) {
      EXPECT_FALSE(award.has_value());
    } else {
      ASSERT_TRUE(award.has_value());
      EXPECT_EQ(*award, achievements->InfoByType(row.award).AwardString());
      EXPECT_EQ(award->front(), '+');
    }
  }
}

TEST_F(TournamentTest, TheAuthoredSettingsNameCatalogueCharacters) {
  // The manager read them when it was created.
  ASSERT_TRUE(tournament->LoadSettings(*engine::Resources::LoadText(TournamentManager::kSettingsResource)));
  // Loading the authored settings has replaced the tiers and settings of the fixture, so the
  // checks from here on concern the game's own data.
  EXPECT_EQ(tournament->availableTournamentSettings.size(), 3u);
  for (const auto* tier : {&tournament->easyEnemies, &tournament->mediumEnemies, &tournament->hardEnemies,
                           &tournament->bossEnemies}) {
    EXPECT_FALSE(tier->empty());
  }
  for (const TournamentSettings& s : tournament->availableTournamentSettings) {
    tournament->GenerateTournament(s.difficultType, Character("viking"));
    // A shorter ladder would mean that a tier has too few characters once the player is taken out.
    EXPECT_EQ(tournament->CurrentTournament().enemiesID.size(), static_cast<size_t>(s.CharactersCount()));
  }

  engine::LogCapture log;
  // An unknown id is reported and left out, and the load still succeeds with the one character it
  // knows.
  EXPECT_TRUE(tournament->LoadSettings(R"({"easyEnemies":["viking","nobody"]})"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'nobody' is not in the catalogue"));
  EXPECT_EQ(tournament->easyEnemies.size(), 1u);
  // A list where an object is expected is refused, and the tier loaded before stays as it was.
  EXPECT_FALSE(tournament->LoadSettings("[]"));
  EXPECT_EQ(tournament->easyEnemies.size(), 1u);
}

}  // namespace
