#include <gtest/gtest.h>

#include "combat/FighterWorld.h"

// A fighter in the game's match: what the match makes of its news (the HUD's bars and banner, the
// damage statistics, the camera's darkening) and the turn passing to it.
namespace fighter_test {
namespace {

using FighterInMatch = FighterWorld;

TEST_F(FighterInMatch, HealthGoesBelowZeroAndTheBarFollows) {
  second->ApplyDamage(Hit("head", 4));  // 3 health, 7 lost
  EXPECT_FLOAT_EQ(second->Health(), -4);
  EXPECT_FLOAT_EQ(hud->SecondPlayerHealthFill(), -4.0f / 3.0f);
  EXPECT_EQ(second->HealthPercents(), -133);
  EXPECT_FLOAT_EQ(hud->FirstPlayerHealthFill(), 1);
  EXPECT_FALSE(second->IsFinishHim());  // decided when its turn begins
}

TEST_F(FighterInMatch, TheComputerFightersLossesCountAsDamageApplied) {
  second->ApplyDamage(Hit("body", 1.5f));
  first->ApplyDamage(Hit("body", 1));  // the player's own losses do not count
  EXPECT_FLOAT_EQ(stats->TotalDamageApplied(), 1.5f);
  level->gameType = GameType::VSHuman;
  second->ApplyDamage(Hit("body", 1));
  EXPECT_FLOAT_EQ(stats->TotalDamageApplied(), 1.5f);
}

TEST_F(FighterInMatch, ZeroHealthEntersTheFinishHimStateAtTheTurnStartAndAHitEndsTheMatch) {
  second->ApplyDamage(Hit("head", 2));  // 3 - 3.5
  ASSERT_LE(second->Health(), 0);
  StepSeconds(12);  // it stands up again
  ASSERT_EQ(second->RootRigidBody(), nullptr);

  level->isWeaponReleased = true;
  level->cameraSettings.isMoving = false;  // its turn begins without the camera's move to it
  level->NextTurn(true);                   // the turn passes to it
  EXPECT_EQ(level->ActiveCharacter(), second);
  EXPECT_FLOAT_EQ(second->Health(), -0.5f);
  EXPECT_TRUE(second->IsFinishHim());
  EXPECT_TRUE(camera->IsBlurred());
  EXPECT_EQ(hud->FinishHimText(), GameScreen::kFinishHerText);  // no text table: its key
  Steps(3);
  EXPECT_EQ(Playing("finish_her"), 1);
  EXPECT_TRUE(level->IsMainBattleFinished());

  // 2.5 s later the turn passes back to the player.
  StepSeconds(2.4f);
  EXPECT_EQ(level->ActiveCharacter(), second);
  StepSeconds(0.2f);
  EXPECT_EQ(level->ActiveCharacter(), first);

  // A finishing blow: it holds no stand-up, and the fatality's end reports the death.
  CollisionInfo blow = Hit("body", 5);
  EXPECT_TRUE(second->OnCollision(blow));
  EXPECT_FALSE(second->IsFinishHim());
  EXPECT_TRUE(level->IsLevelFinished());
}

TEST_F(FighterInMatch, AFighterStillInTheFinishHimStateAtItsNextTurnIsKnockedOut) {
  second->health = 0;
  level->activeCharacter = second;
  second->set_IsActive(true);
  ASSERT_TRUE(second->IsFinishHim());
  ASSERT_TRUE(camera->IsBlurred());
  level->UpdateCameraFinished();  // its next turn begins
  EXPECT_NE(second->RootRigidBody(), nullptr);
  EXPECT_FALSE(second->IsRestoreNeeded());  // it stays down
  EXPECT_EQ(level->TurnActiveActions(), 0);
  EXPECT_TRUE(level->IsLevelFinished());
  EXPECT_TRUE(second->IsKnockoutSoundPlayed());
  EXPECT_FALSE(camera->IsBlurred());
  Steps(2);
  EXPECT_EQ(Playing("knockout"), 1);
  EXPECT_GT(second->RootRigidBody()->velocity().x, 0);  // knocked towards +x
}

TEST_F(FighterInMatch, ASecondLifeLeavesTheFinishHimStateWithItsShareOfHealth) {
  second->health = 0;
  level->activeCharacter = second;
  second->set_IsActive(true);
  second->Revive(50);
  EXPECT_FALSE(second->IsFinishHim());
  EXPECT_FLOAT_EQ(second->Health(), -0.5f + 1.5f);
  EXPECT_FLOAT_EQ(hud->SecondPlayerHealthFill(), 1.0f / 3.0f);
}

TEST_F(FighterInMatch, TheRagdollFallsRestsAndStandsUpWithOneTurnAction) {
  level->isWeaponReleased = true;
  int switches = 0;
  engine::Subscription s = Level::OnPlayerChanged.Add([&](int) { ++switches; });

  second->ApplyDamage(Hit("body", 1));
  ASSERT_NE(second->RootRigidBody(), nullptr);
  EXPECT_TRUE(second->IsRestoreNeeded());
  EXPECT_EQ(level->TurnActiveActions(), 1);
  second->ApplyDamage(Hit("head", 1));  // a second hit adds no second action
  second->ApplyCharacterRagdoll(true);  // nor does a fall while lying
  EXPECT_EQ(level->TurnActiveActions(), 1);

  const float took = SecondsUntil([&] { return second->RootRigidBody() == nullptr; }, 12);
  ASSERT_GT(took, 0);
  EXPECT_LT(took, 10);  // it came to rest before the forced stand-up
  EXPECT_EQ(level->TurnActiveActions(), 0);
  EXPECT_FALSE(second->IsRestoreNeeded());
  EXPECT_EQ(Track(*second, 0), "stand_up");
  EXPECT_EQ(Track(*second, 1), "face_ko");
  EXPECT_NEAR(second->transform()->position().y, 0, 1e-3f);  // moved onto the floor under it

  // The count back at zero after the release ends the turn half a second later, once.
  StepSeconds(0.4f);
  EXPECT_EQ(switches, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(level->ActiveCharacter(), second);
  StepSeconds(2);
  EXPECT_EQ(switches, 1);
}

}  // namespace
}  // namespace fighter_test
