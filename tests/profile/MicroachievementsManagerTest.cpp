/*
 * Checks how a reported type and value turn into a reached achievement.
 * CheckLevelAchievementReaching looks the type up in the loaded table, snaps the value down to a
 * level, compares it with the stored record, then writes count and value to CustomPlayerPrefs and
 * appends an entry to a queue. The queue outlives a match and is emptied by whoever shows and pays
 * the entries, while ResetReachedLevelAchievements marks the start of the next match. Reports can
 * also be refused because of the mode or the character whose turn it is.
 */
#include "profile/MicroachievementsManager.h"

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "combat/fighter/Character.h"
#include "engine/resources/Resources.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "match/Level.h"
#include "match/LevelsManager.h"

namespace {

// Replaces the content table with a small one, so that awards and levels in the tests don't depend
// on the game's balancing.
class MicroachievementsManagerTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // The entries differ in the rules they follow: ImAPro has levels and does not repeat, Win
    // repeats once per match, Headshot repeats on every report, GreatHunt repeats and has levels,
    // and Fatality has only an award. Sniper is left out on purpose for the test of unknown types.
    ASSERT_TRUE(achievements->LoadTable(R"({"achievements":[
      {"type":"ImAPro","award":50,"targetValues":[10,50,100],"iconSpriteName":["pro1","pro2","pro3"],
       "localisationName":"pro_name","achievementPostfix":"pro_"},
      {"type":"Win","award":25,"isRepeating":true,"localisationName":"win_name","iconSpriteName":["win"]},
      {"type":"Headshot","award":30,"isRepeating":true,"isEveryTimeAchieved":true},
      {"type":"GreatHunt","award":10,"isRepeating":true,"targetValues":[5,7,10]},
      {"type":"Fatality","award":7}
    ]})"));
    // The event is static and the handler writes into this fixture, so the subscription is held in
    // a member rather than a local that would end with SetUp.
    reached = MicroachievementsManager::OnReachedAchievement.Add(
        [this](std::deque<MicroachievementInfo>& queue) { raisedWithSize.push_back(queue.size()); });
  }

  // Keeps queue order, so a comparison with a list checks both which levels were reached and in
  // what sequence.
  std::vector<int> QueuedValues(MicroachievementType type) {
    std::vector<int> values;
    for (const MicroachievementInfo& info : achievements->QueueAhievements()) {
      if (info.type == type) values.push_back(info.currentValue);
    }
    return values;
  }

  engine::Subscription reached;
  // Queue length seen by the handler at each raise. It shows that the new entry is already queued
  // when the event fires.
  std::vector<size_t> raisedWithSize;
};

// The literals pin the stored spelling. Values saved under these keys would no longer be found if
// either fixed part or a type name changed.
TEST_F(MicroachievementsManagerTest, KeysAreTheTypeNameBetweenFixedParts) {
  EXPECT_EQ(MicroachievementInfo::CountKey(MicroachievementType::Headshot), "achievemnt_Headshot_key");
  EXPECT_EQ(MicroachievementInfo::ValueKey(MicroachievementType::TournamentWinHard),
            "achievemnt_TournamentWinHard_value");
  achievements->CheckLevelAchievementReaching(MicroachievementType::ImAPro, 12);
  EXPECT_EQ(CustomPlayerPrefs::GetInt("achievemnt_ImAPro_key"), 1);
  // The level is stored, not the reported number: 12 snaps down to 10.
  EXPECT_EQ(CustomPlayerPrefs::GetInt("achievemnt_ImAPro_value"), 10);
}

TEST_F(MicroachievementsManagerTest, LevelsSnapDownAndANonRepeatingOneIsReachedOnlyHigher) {
  auto& queue = achievements->QueueAhievements();
  achievements->CheckLevelAchievementReaching(MicroachievementType::ImAPro, 9);  // below the first level
  EXPECT_TRUE(queue.empty());

  // 60 lies between the levels 50 and 100, so it counts as 50, which has index 1 in the list. The
  // numeral is the index plus one, hence II, and the index also picks the second sprite.
  achievements->CheckLevelAchievementReaching(MicroachievementType::ImAPro, 60);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.back().currentValue, 50);
  EXPECT_EQ(queue.back().AchievementLevel(), 1);
  EXPECT_EQ(queue.back().LocalisationName(0), "pro_name II");
  // A nonzero argument replaces the entry's own level in the name, while 0 above keeps it.
  EXPECT_EQ(queue.back().LocalisationName(3), "pro_name III");
  EXPECT_EQ(queue.back().CurrentSpriteName(), "pro2");

  // 70 snaps to 50 again, which is not higher than the stored level, so nothing is queued. 120
  // snaps to 100 and is.
  achievements->CheckLevelAchievementReaching(MicroachievementType::ImAPro, 70);
  EXPECT_EQ(queue.size(), 1u);
  achievements->CheckLevelAchievementReaching(MicroachievementType::ImAPro, 120);
  EXPECT_EQ(QueuedValues(MicroachievementType::ImAPro), (std::vector<int>{50, 100}));
  // The count stays at 1 although two levels were reached: for a type that does not repeat, a
  // higher level raises the value only.
  EXPECT_EQ(achievements->InfoByType(MicroachievementType::ImAPro).ReachedCount(), 1);
  EXPECT_EQ(achievements->InfoByType(MicroachievementType::ImAPro).ReachedValue(), 100);
  EXPECT_EQ(raisedWithSize, (std::vector<size_t>{1, 2}));

  // Stored across a restart: a new match does not reach it again at the same level.
  ReloadStore();
  // Clearing the match's list does not clear the stored value of 100, and that value is what
  // refuses the next report. The queue still holds its two entries because it lives in memory, not
  // in the store.
  achievements->ResetReachedLevelAchievements();
  achievements->CheckLevelAchievementReaching(MicroachievementType::ImAPro, 100);
  EXPECT_EQ(queue.size(), 2u);
}

TEST_F(MicroachievementsManagerTest, RepeatingOncePerMatchUnlessEveryTime) {
  // Win has no target values, so a report of 0 is enough. The second one is dropped because Win is
  // already in this match's reached list, whereas isEveryTimeAchieved lets Headshot through both
  // times.
  achievements->CheckLevelAchievementReaching(MicroachievementType::Win, 0);
  achievements->CheckLevelAchievementReaching(MicroachievementType::Win, 0);
  achievements->CheckLevelAchievementReaching(MicroachievementType::Headshot, 0);
  achievements->CheckLevelAchievementReaching(MicroachievementType::Headshot, 0);
  EXPECT_EQ(QueuedValues(MicroachievementType::Win).size(), 1u);
  EXPECT_EQ(QueuedValues(MicroachievementType::Headshot).size(), 2u);
  EXPECT_EQ(achievements->InfoByType(MicroachievementType::Win).ReachedCount(), 1);
  EXPECT_EQ(achievements->InfoByType(MicroachievementType::Headshot).ReachedCount(), 2);

  // Without this call the next Win would still count as a repeat within the same match. The stored
  // count is kept and goes from 1 to 2.
  achievements->ResetReachedLevelAchievements();  // the next match
  achievements->CheckLevelAchievementReaching(MicroachievementType::Win, 0);
  EXPECT_EQ(achievements->InfoByType(MicroachievementType::Win).ReachedCount(), 2);
}

TEST_F(MicroachievementsManagerTest, RepeatingWithLevelsIsReachedAgainOnlyWhenItGrows) {
  // 10 is reached, 5 is lower and is not. 7 is reached although it is below 10, so the refused 5
  // must still become the value that later reports are compared with.
  for (int value : {10, 5, 7})
    achievements->CheckLevelAchievementReaching(MicroachievementType::GreatHunt, value);
  EXPECT_EQ(QueuedValues(MicroachievementType::GreatHunt), (std::vector<int>{10, 7}));
  ASSERT_EQ(achievements->ReachedLevelAchievements().size(), 2u);
  EXPECT_EQ(achievements->ReachedLevelAchievements()[0].currentValue, 10);
  EXPECT_EQ(achievements->ReachedLevelAchievements()[1].currentValue, 7);
  EXPECT_EQ(achievements->InfoByType(MicroachievementType::GreatHunt).ReachedCount(), 2);
  // The stored value is the latest one and not the best one: it ends at 7, not 10.
  EXPECT_EQ(achievements->InfoByType(MicroachievementType::GreatHunt).ReachedValue(), 7);
}

// Win serves as the probe because it needs no value and repeats in every match, so a refusal can
// come only from the mode or the turn, provided the reached list is reset before each report.
TEST_F(MicroachievementsManagerTest, ReportsAreRefusedInTheOpponentsTurnAndInTwoPlayerModes) {
  engine::GameObject* levelObject = engine::GameObject::Create("Level");
  Level* level = levelObject->AddComponent<Level>();
  LevelsManager* levels = engine::GameObject::Create("LevelsManager")->AddComponent<LevelsManager>();
  levels->currentLevel = level;
  Character* player = engine::GameObject::Create("Player")->AddComponent<Character>();
  Character* computer = engine::GameObject::Create("Computer")->AddComponent<Character>();
  computer->set_IsAI(true);

  struct Case {
    GameType mode;
    bool opponentsTurn;
    bool taken;
  };
  const Case cases[] = {{GameType::VSComputer, false, true}, {GameType::VSComputer, true, false},
                        {GameType::Tournament, false, true}, {GameType::BirdsHunt, false, true},
                        {GameType::VSHuman, false, false},   {GameType::Multiplayer, false, false},
                        {GameType::Tournament, true, false}};
  // The queue grows over the cases, so each one compares the size before and after its own report.
  // Without the reset, the second case that should be taken would be refused as a repeat.
  for (const Case& c : cases) {
    level->gameType = c.mode;
    level->activeCharacter = c.opponentsTurn ? computer : player;
    achievements->ResetReachedLevelAchievements();
    const size_t before = achievements->QueueAhievements().size();
    achievements->CheckLevelAchievementReaching(MicroachievementType::Win, 0);
    EXPECT_EQ(achievements->QueueAhievements().size() - before, c.taken ? 1u : 0u)
        << static_cast<int>(c.mode);
  }

  // The mode is still Tournament from the last case, which takes reports in the player's turn.
  // With the AI flag cleared, only IsMultiplayerEnemy is left to refuse this one.
  level->activeCharacter = computer;
  computer->set_IsAI(false);
  computer->IsMultiplayerEnemy = true;  // the online opponent's turn counts for nobody either
  achievements->ResetReachedLevelAchievements();
  size_t before = achievements->QueueAhievements().size();
  achievements->CheckLevelAchievementReaching(MicroachievementType::Win, 0);
  EXPECT_EQ(achievements->QueueAhievements().size(), before);

  // The active character is still the online opponent, so this report passes only because no level
  // is current.
  levels->currentLevel = nullptr;  // outside a match (menu, roulette) reports are taken
  achievements->ResetReachedLevelAchievements();
  before = achievements->QueueAhievements().size();
  achievements->CheckLevelAchievementReaching(MicroachievementType::Win, 0);
  EXPECT_EQ(achievements->QueueAhievements().size(), before + 1);

  // The match's answer leaves with the levels manager: a two-person match no longer vetoes.
  levels->currentLevel = level;
  level->gameType = GameType::VSHuman;
  // Destroyed at once rather than at the end of the frame, since the report follows in the same
  // frame. The level itself survives with a mode and an active character that would both refuse.
  engine::Object::DestroyImmediate(levels->gameObject());
  achievements->ResetReachedLevelAchievements();
  before = achievements->QueueAhievements().size();
  achievements->CheckLevelAchievementReaching(MicroachievementType::Win, 0);
  EXPECT_EQ(achievements->QueueAhievements().size(), before + 1);
}

TEST_F(MicroachievementsManagerTest, UnknownTypesAreIgnored) {
  achievements->CheckLevelAchievementReaching(MicroachievementType::Sniper, 0);
  EXPECT_TRUE(achievements->QueueAhievements().empty());
  EXPECT_FALSE(CustomPlayerPrefs::HasKey("achievemnt_Sniper_key"));
  // A type without a record yields an info of type None, which callers can test for.
  EXPECT_EQ(achievements->InfoByType(MicroachievementType::Sniper).type, MicroachievementType::None);
}

TEST_F(MicroachievementsManagerTest, QueuedAwardsArePaidThroughTheWallet) {
  // Loading again replaces the fixture's table, which gives Sniper a record here.
  ASSERT_TRUE(achievements->LoadTable(
      R"({"achievements":[{"type":"Win","award":25,"isRepeating":true},{"type":"Sniper","award":30},
                          {"type":"Fatality","award":7}]})"));
  achievements->CheckLevelAchievementReaching(MicroachievementType::Win, 0);
  achievements->CheckLevelAchievementReaching(MicroachievementType::Sniper, 0);
  // Win's 25 counts as 50 and Sniper's 30 as 60, which makes 110. Fatality's 7 then adds 10 and
  // not 14.
  EXPECT_EQ(achievements->CoinsFromAchievementsQueue(), 110);
  achievements->CheckLevelAchievementReaching(MicroachievementType::Fatality, 0);
  // An award off the fives is shown, counted and paid alike: 7 credits 10.
  EXPECT_EQ(achievements->CoinsFromAchievementsQueue(), 120);
  EXPECT_EQ(achievements->QueueAhievements().back().AwardString(), "+10");

  // What the toasts do: show the head, pay it, take it off.
  std::vector<int> credited;
  auto& queue = achievements->QueueAhievements();
  while (!queue.empty()) {
    // Measures what the wallet really gained instead of trusting the award field, so that a
    // rounding or doubling done in only one place would show up against the text.
    const int before = stats->Coins();
    const std::string shown = queue.front().AwardString();
    stats->AddCoins(queue.front().award);
    credited.push_back(stats->Coins() - before);
    EXPECT_EQ(shown, "+" + std::to_string(credited.back()));  // the toast shows what is paid
    queue.pop_front();
  }
  EXPECT_EQ(credited, (std::vector<int>{50, 60, 10}));
  // 50 + 60 + 10, so the wallet started empty.
  EXPECT_EQ(stats->Coins(), 120);
  EXPECT_EQ(achievements->CoinsFromAchievementsQueue(), 0);
}

TEST_F(MicroachievementsManagerTest, PacksWithoutARecordAreSkipped) {
  // One pack has an achievement in the table below, the other names None. Neither lists members,
  // so both count as complete and only the missing record can hold the second one back.
  ASSERT_TRUE(shop->LoadCatalogue(R"({"availibleInApps":[
    {"kind":"pack","shopItemID":"empty_pack","achievementType":"Music"},
    {"kind":"pack","shopItemID":"no_record","achievementType":"None"}]})"));
  ASSERT_TRUE(achievements->LoadTable(R"({"achievements":[{"type":"Music","award":100}]})"));
  achievements->CheckPackAchievementsReaching();  // a pack without members is complete
  ASSERT_EQ(achievements->QueueAhievements().size(), 1u);
  EXPECT_EQ(achievements->QueueAhievements().front().type, MicroachievementType::Music);
  EXPECT_FALSE(CustomPlayerPrefs::HasKey("achievemnt_None_key"));
  // Music does not repeat, so checking the same complete pack again queues nothing.
  achievements->CheckPackAchievementsReaching();
  EXPECT_EQ(achievements->QueueAhievements().size(), 1u);
}

TEST_F(MicroachievementsManagerTest, RomanNumerals) {
  // Zero and negative numbers give an empty text. The rest cover the subtractive pairs, for
  // example 1994 = M + CM + XC + IV, and 3999 is the largest number written without a numeral
  // above M.
  const std::pair<int, const char*> cases[] = {{0, ""},     {-3, ""},          {1, "I"},           {4, "IV"},
                                               {9, "IX"},   {14, "XIV"},       {40, "XL"},         {90, "XC"},
                                               {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(MicroachievementInfo::ToRoman(number), text) << number;
}

TEST_F(MicroachievementsManagerTest, TheAuthoredTableHasEveryType) {
  ASSERT_TRUE(
      achievements->LoadTable(*engine::Resources::LoadText(MicroachievementsManager::kTableResource)));
  // A type missing from the content table would come back as None and fail here with its number.
  // The upper bound is fixed, so a type added after 32 is not checked until it is raised.
  for (int t = 1; t <= 32; ++t) {
    EXPECT_EQ(achievements->InfoByType(static_cast<MicroachievementType>(t)).type,
              static_cast<MicroachievementType>(t))
        << t;
  }
}

}  // namespace
