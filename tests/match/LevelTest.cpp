/*
 * Drives a Level through turns and checks who is active and when that changes. Open actions raise
 * a count, directly or through TurnAction scopes; once the weapon is released, a return to zero
 * starts a delay and then the other fighter's turn. The fixture collects the numbers sent by
 * OnPlayerChanged, 1 for the first fighter and 2 for the second, so a test sees both which changes
 * came and that no others did. Tests step the time themselves, to just before and just after a
 * delay.
 */
#include "match/Level.h"

#include <gtest/gtest.h>

#include "../combat/FighterWorld.h"
#include "combat/TurnAction.h"

namespace fighter_test {
namespace {

class LevelTest : public FighterWorld {
 protected:
  void SetUp() override {
    // The base set-up comes first because it provides the level and the fighters; changes sent
    // during it are not recorded.
    FighterWorld::SetUp();
    players = Level::OnPlayerChanged.Add([this](int p) { changes.push_back(p); });
  }
  std::vector<int> changes;
  engine::Subscription players;
};

TEST_F(LevelTest, TheCountEndsTheTurnHalfASecondAfterItReturnsToZeroAfterTheRelease) {
  level->TurnActionsChangeCount(1);
  level->TurnActionsChangeCount(0);   // no change
  level->TurnActionsChangeCount(-1);  // back to zero before the release: the turn goes on
  StepSeconds(1);
  EXPECT_TRUE(changes.empty());

  level->isWeaponReleased = true;
  // The count runs 2, 0, 1, 0 with no time between, so two returns to zero fall into one delay.
  // Nothing has happened after 0.4 s, one change has come after 0.6 s, and the further second
  // shows that the second return queued no change of its own.
  level->TurnActionsChangeCount(2);
  level->TurnActionsChangeCount(-2);
  level->TurnActionsChangeCount(1);  // a second return to zero within the delay
  level->TurnActionsChangeCount(-1);
  StepSeconds(0.4f);
  EXPECT_TRUE(changes.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_EQ(level->ActiveCharacter(), second);
  StepSeconds(1);
  EXPECT_EQ(changes, std::vector<int>{2});  // one next turn only
}

TEST_F(LevelTest, WithCountingOffTheCountStaysAtZero) {
  // False is the value that turns counting off. The count then never leaves zero, so it never
  // returns to zero either, and the turn does not end by itself although the weapon is released.
  level->isForceTurnsChangeDisabled = false;
  level->isWeaponReleased = true;
  level->TurnActionsChangeCount(3);
  EXPECT_EQ(level->TurnActiveActions(), 0);
  TurnAction action;
  action.Open(level);
  action.Close();
  EXPECT_EQ(level->TurnActiveActions(), 0);
  StepSeconds(1);
  EXPECT_TRUE(changes.empty());
}

TEST_F(LevelTest, AShooterThatKnockedItselfOutWaitsTwoAndAHalfSeconds) {
  level->isWeaponReleased = true;
  first->health = 0.5f;
  first->ApplyDamage(Hit("head", 1));  // its own weapon
  ASSERT_LE(first->Health(), 0);
  EXPECT_GT(SecondsUntil([&] { return first->RootRigidBody() == nullptr; }, 12), 0);
  EXPECT_TRUE(first->IsSuicide());  // its stand-up began its turn again
  EXPECT_TRUE(first->IsFinishHim());
  EXPECT_EQ(level->TurnActiveActions(), 0);
  // The wait is measured from the moment the root rigid body is gone: no change after 2.4 s, one
  // after 2.6 s. The usual half second would have ended the turn well before the first check.
  StepSeconds(2.4f);
  EXPECT_TRUE(changes.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(LevelTest, ActionsStillOpenAfterTheTimeOutAreForcedToZeroAndNotClosedTwice) {
  TurnAction stuck;
  stuck.Open(level);
  level->isWeaponReleased = true;
  // Starting the timer at zero makes the time-out measurable from here: the action still counts at
  // 14.9 s and is forced to zero by 15.1 s. The 0.6 s after that covers the normal half-second
  // delay before the change.
  level->activeTurnTimeoutTimer = 0;
  StepSeconds(14.9f);
  EXPECT_EQ(level->TurnActiveActions(), 1);
  StepSeconds(0.2f);
  EXPECT_EQ(level->TurnActiveActions(), 0);
  StepSeconds(0.6f);
  EXPECT_EQ(changes, std::vector<int>{2});
  // The scope still holds its action, so lowering the count here would give -1.
  stuck.Close();  // too late: the forced zero stands
  EXPECT_EQ(level->TurnActiveActions(), 0);
}

TEST_F(LevelTest, ATurnActionClosesExactlyOnceOnEveryPath) {
  {
    TurnAction a;
    EXPECT_TRUE(a.Open(level));
    EXPECT_TRUE(a.Open(level));  // already open
    EXPECT_EQ(level->TurnActiveActions(), 1);
    TurnAction b = std::move(a);
    // The moved-from scope is what is tested here.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_FALSE(a.IsOpen());
    a.Close();
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(level->TurnActiveActions(), 1);
    TurnAction c;
    c.Open(level);
    // Two actions are open before this line, one in b and one in c. The assignment closes the one
    // in c and takes over the other, which leaves a count of 1.
    c = std::move(b);  // c's own action closes first
    EXPECT_EQ(level->TurnActiveActions(), 1);
  }  // destroyed open: closed
  EXPECT_EQ(level->TurnActiveActions(), 0);

  TurnAction none;
  EXPECT_FALSE(none.Open(nullptr));
  TurnAction late;
  late.Open(level);
  engine::Object::Destroy(level->gameObject());
  Steps(1);
  late.Close();  // the match is gone: nothing to close on
  EXPECT_FALSE(late.IsOpen());
}

TEST_F(LevelTest, EachTurnBeginsAnewForTheFighterWhoseTurnItIs) {
  // The change is checked with no step in between, so NextTurn(true) has to switch at once.
  level->NextTurn(true);
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_TRUE(second->IsActive());
  EXPECT_EQ(Track(*second, 0), "spawn");  // the first turn greets
  level->NextTurn(true);
  EXPECT_FALSE(second->IsActive());
  EXPECT_TRUE(first->IsActive());
  second->set_LastTurnDamageAmount(5);
  level->NextTurn(true);  // its turn-begin emote reads and resets the damage of the last turn
  EXPECT_TRUE(second->IsActive());
  EXPECT_FLOAT_EQ(second->LastTurnDamageAmount(), 0);
  EXPECT_EQ(changes, (std::vector<int>{2, 1, 2}));
}

TEST_F(LevelTest, TheTerrainSettingsAreTheLastReachedByTheDuelsCount) {
  auto entry = [](int wins, int maxHeight) {
    FloorSettings f;
    f.winsCount = wins;
    f.maxHeight = maxHeight;
    return f;
  };
  level->floorSettings = {entry(0, 1), entry(3, 2), entry(3, 3), entry(7, 4)};
  // Five wins reach the entries for 0, 3 and 3 but not 7. Of the two entries with the same count
  // the earlier one is taken, hence a maxHeight of 2 and not 3.
  EXPECT_EQ(level->CurrentFloorSettings(5)->maxHeight, 2);
  EXPECT_EQ(level->CurrentFloorSettings(0)->maxHeight, 1);
  EXPECT_EQ(level->CurrentFloorSettings(9)->maxHeight, 4);
  engine::LogCapture log;
  level->floorSettings = {entry(3, 2)};
  EXPECT_FALSE(level->CurrentFloorSettings(1).has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FloorSettings array in Level is empty or wrong!"));
}

TEST_F(LevelTest, WithoutASecondFighterTheFirstKeepsTheTurn) {
  level->characterSecond.reset();
  level->SwitchActiveArcher();
  EXPECT_EQ(level->ActiveCharacter(), first);
  EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(LevelTest, FightersAndBounds) {
  EXPECT_EQ(level->InactiveArcher(), second);
  EXPECT_EQ(level->AnotherCharacter(first), second);
  EXPECT_EQ(level->AnotherCharacter(second), first);
  level->activeCharacter = second;
  EXPECT_EQ(level->InactiveArcher(), first);

  level->weaponDeactivationDistance = 100;
  // The fighters stand at -500 and 500. Each side adds the deactivation distance of 100 and a
  // margin of 600, so the bounds run from -1200 to 1200.
  const engine::Rect bounds = level->Bounds();
  EXPECT_FLOAT_EQ(bounds.xMin(), -500 - 100 - 600);
  EXPECT_FLOAT_EQ(bounds.xMax(), 500 + 100 + 600);
  EXPECT_FLOAT_EQ(bounds.yMin(), -600);
  EXPECT_FLOAT_EQ(bounds.yMax(), 2000);

  level->cameraSettings.characterOffset = {10, 20};
  const engine::Vector2 look = level->DefaultCameraPositionForCharacter(*first);
  EXPECT_FLOAT_EQ(look.x, -500 + 10);
  EXPECT_FLOAT_EQ(look.y, 2 + 120 + 20);
  EXPECT_FALSE(level->IsMainBattleFinished());
}

TEST_F(LevelTest, ShotStatisticsCountHeadAndBodyHits) {
  using Part = BodyPartsHelper::BodyPartsType;
  for (Part p : {Part::BodyPartsTypeHead, Part::BodyPartsTypeBody, Part::BodyPartsTypeBody,
                 Part::BodyPartsTypeLegs, Part::BodyPartsTypeNone})
    level->IncreaseShotStatisticsForBodyType(p);
  EXPECT_EQ(level->bodyShotsStatistics.headShots, 1);
  EXPECT_EQ(level->bodyShotsStatistics.bodyShots, 2);
  EXPECT_EQ(level->bodyShotsStatistics.legShots, 0);

  // The player's hits on the computer count through the fighter.
  CollisionInfo hit = Hit("head", 0);
  second->OnCollision(hit);
  EXPECT_EQ(level->bodyShotsStatistics.headShots, 2);
}

class EndRecordingLevel : public Level {
 public:
  std::vector<Character*> losers;
  // Only records the loser: the base class's own ending does not run, so the fighters can still be
  // examined afterwards.
  void EndLevel(Character* loser) override { losers.push_back(loser); }
};

TEST_F(LevelTest, ADeathFinishesTheMatchTheWinnerCheersAndTheMatchEnds) {
  auto* recording = level->gameObject()->AddComponent<EndRecordingLevel>();
  recording->characterFirst = first;
  recording->characterSecond = second;
  // The fighter about to die holds the turn, so its death has to hand the turn to the winner,
  // which is the single change expected below.
  recording->activeCharacter = second;
  second->set_IsAI(true);
  recording->OnCharacterDead(second);
  EXPECT_TRUE(recording->IsLevelFinished());
  EXPECT_EQ(recording->ActiveCharacter(), first);  // away from the computer
  EXPECT_EQ(changes, std::vector<int>{1});
  recording->TurnFinished(0.5f);      // nothing more after the match finished
  recording->OnCharacterDead(first);  // a later report changes nothing
  // The steps add up from the death: no cheer at 1.4 s but one at 1.6 s, no end at 4.9 s but one
  // at 5.1 s. The cheer thus comes after about 1.5 s and EndLevel after about 5 s.
  StepSeconds(1.4f);
  EXPECT_NE(Track(*first, 0), "win");
  StepSeconds(0.2f);
  EXPECT_EQ(Track(*first, 0), "win");
  StepSeconds(3.3f);
  EXPECT_TRUE(recording->losers.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(recording->losers, std::vector<Character*>{second});
  EXPECT_EQ(changes, std::vector<int>{1});
}

}  // namespace
}  // namespace fighter_test
