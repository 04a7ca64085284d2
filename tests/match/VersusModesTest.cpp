/*
 * Drives the duel controllers against the computer, a second human and a tournament enemy, and
 * checks who may drag, when the computer throws, how the revive popup holds the game, and how
 * battles move the ladder. ModeWorld hands its own controller to FighterWorld through AddLevel, so
 * the tests can use the level both as a Level and as its concrete type. A typical test picks whose
 * turn it is with MakeActive, calls EnableDragging and steps the clock. Tests that depend on Init
 * call SetUpMatch, which puts new fighters in the level in place of the fixture's first and
 * second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../combat/FighterWorld.h"
#include "combat/aim/LevelAimer.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/gui/GUIPopup.h"
#include "foundation/gui/GUIPopupManager.h"
#include "match/LevelTournament.h"
#include "match/LevelVSComputer.h"
#include "match/LevelVSHuman.h"
#include "match/ObjectsSpawner.h"
#include "match/TournamentManager.h"
#include "match/tutorial/TutorialManager.h"
#include "offers/ProposalManager.h"
#include "profile/ShopManager.h"
#include "support/CaseNames.h"

namespace fighter_test {
namespace {

// An aimer that only remembers whether dragging is on.
class SwitchAimer : public LevelAimer {
 public:
  void Init(Arena* /*arena*/, ArenaCamera* /*cameraController*/) override {}
  void UpdateAimer(float /*deltaTime*/) override {}
  void SetDraggingEnabled(bool enabled) override { draggingEnabled = enabled; }
  bool IsDraggingEnabled() const override { return draggingEnabled; }
  void CancelTouch() override {}

 private:
  bool draggingEnabled = false;
};

// Records when the computer aims and throws, and what it was told of the player's health.
class RecordingVSComputer : public LevelVSComputer {
 public:
  // Entries are added before the real method runs, so the list keeps call order and the controller
  // still behaves as it does in a match.
  std::vector<std::string> calls;
  std::vector<bool> playerLoses;
  void EnemyShooting() override {
    calls.emplace_back("aim");
    LevelVSComputer::EnemyShooting();
  }
  void ReleaseWeapon() override {
    calls.emplace_back("release");
    LevelVSComputer::ReleaseWeapon();
  }
  ShootingInfo ComputerShot(Character& computer, const Character& opponent, bool isPlayerLoses) override {
    playerLoses.push_back(isPlayerLoses);
    return LevelVSComputer::ComputerShot(computer, opponent, isPlayerLoses);
  }
};

// The duel of FighterWorld with the match controller of a mode, and an aimer.
template <class L>
class ModeWorld : public FighterWorld {
 protected:
  // The base set-up has to come first, because the aimer is parented to the level and then stored
  // in it.
  void SetUp() override {
    FighterWorld::SetUp();
    aimer = engine::GameObject::Create("Aimer", level->transform())->AddComponent<SwitchAimer>();
    level->arrowDragger = aimer;
  }
  // Keeps the concrete pointer in mode, which gives tests the recording members that Level does
  // not have.
  Level* AddLevel(engine::GameObject& object) override {
    mode = object.AddComponent<L>();
    return mode;
  }
  // Dragging is cleared along with the change of fighter, so an aimer found enabled later was
  // enabled by the code under test and not left over from an earlier turn.
  void MakeActive(Character* fighter) {
    level->activeCharacter = fighter;
    aimer->SetDraggingEnabled(false);
  }

  // Sets the match up as the levels manager would, with brawlers for both sides.
  void SetUpMatch() {
    stats->set_MathesCount(100);  // past every beginner's rule
    auto* spawner = engine::GameObject::Create("ObjectsSpawner")->AddComponent<ObjectsSpawner>();
    spawner->charactersTemplates = {FighterTemplate("Player", CharacterVoiceType::ManNormal),
                                    FighterTemplate("Enemy", CharacterVoiceType::Woman)};
    // The two indices differ so that each side gets its own template from the list above.
    spawner->FirstSelectedCharacter = 0;
    spawner->SecondSelectedCharacter = 1;
    level->isSecondArcherEnabled = true;  // as every duel's template has it
    level->Init(game, spawner, camera, nullptr);
    ASSERT_NE(level->CharacterFirst(), nullptr);
    ASSERT_NE(level->CharacterSecond(), nullptr);
    // The spawned fighters must be new ones. After this call a test has to ask the level for its
    // fighters, since first and second still point to the fixture's own pair.
    ASSERT_NE(level->CharacterFirst(), first);
    ASSERT_NE(level->CharacterSecond(), second);
  }

  L* mode = nullptr;
  SwitchAimer* aimer = nullptr;
};

using VersusComputerTest = ModeWorld<RecordingVSComputer>;

// The two delays are measured one after the other: the first from EnableDragging to the aim, the
// second from the aim to the throw. Each may be off by two steps.
TEST_F(VersusComputerTest, TheComputerAimsASecondAfterItsDrawAndThrowsASecondLater) {
  second->set_IsAI(true);
  MakeActive(second);
  level->EnableDragging();
  EXPECT_FALSE(level->IsDraggingEnabled());
  EXPECT_FALSE(aimer->IsDraggingEnabled());
  const float aimed = SecondsUntil([&] { return !mode->calls.empty(); }, 3);
  EXPECT_NEAR(aimed, 1, 2 * kStep);
  const float released = SecondsUntil([&] { return mode->calls.size() == 2; }, 3);
  EXPECT_NEAR(released, 1, 2 * kStep);
  EXPECT_EQ(mode->calls, (std::vector<std::string>{"aim", "release"}));
  // Two more seconds are longer than either delay, so a second aim would show up as a third entry.
  StepSeconds(2);
  EXPECT_EQ(mode->calls.size(), 2u);
}

TEST_F(VersusComputerTest, AMatchThatEndsWhileTheComputerAimsThrowsNothing) {
  MakeActive(second);
  level->EnableDragging();
  // One and a half seconds falls between the aim at about one second and the throw at about two.
  StepSeconds(1.5f);
  ASSERT_EQ(mode->calls, std::vector<std::string>{"aim"});
  level->isLevelFinished = true;
  // Brings the total to three seconds, well past the moment the throw was due.
  StepSeconds(1.5f);
  EXPECT_EQ(mode->calls, std::vector<std::string>{"aim"});
}

TEST_F(VersusComputerTest, TheSecondFighterIsTheComputers) {
  // Nothing in SetUpMatch marks a fighter as AI, so the flags checked here come from the
  // controller's own Init.
  SetUpMatch();
  EXPECT_FALSE(level->CharacterFirst()->IsAI());
  EXPECT_TRUE(level->CharacterSecond()->IsAI());
}

TEST_F(VersusComputerTest, ThePlayerDragsOnItsOwnTurnAndTheComputerStaysStill) {
  MakeActive(first);
  level->EnableDragging();
  EXPECT_TRUE(level->IsDraggingEnabled());
  EXPECT_TRUE(aimer->IsDraggingEnabled());
  // Long enough for both the aim and the throw, had a computer's turn been started by mistake.
  StepSeconds(3);
  EXPECT_TRUE(mode->calls.empty());
}

// The limit itself counts as losing: 60 gives true and 61 gives false.
TEST_F(VersusComputerTest, TheComputerAimsLooselyOnlyWhenThePlayerIsAtMostSixtyPercent) {
  struct Row {
    int percent;
    bool loses;
  };
  const Row rows[] = {{100, false}, {61, false}, {60, true}, {20, true}};
  for (const Row& row : rows) {
    // Half a percent above, so the truncated percent is exactly the row's.
    first->health = first->InitialHealth() * (static_cast<float>(row.percent) + 0.5f) / 100;
    // Guards the row's set-up. With an initial health of 200, the 60 row sets 121, which is 60.5
    // percent and truncates to 60.
    ASSERT_EQ(first->HealthPercents(), row.percent);
    MakeActive(second);
    // Called directly, without the one-second wait, so each row adds its own entry and back() is
    // the one for this row.
    mode->EnemyShooting();
    ASSERT_FALSE(mode->playerLoses.empty());
    EXPECT_EQ(mode->playerLoses.back(), row.loses) << row.percent;
  }
}

TEST_F(VersusComputerTest, AHitDuringTheComputersTurnStartsItsAimTableAgain) {
  second->set_IsAI(true);
  // Starts the count at 3, so that a reset to 0 can be told from a count that was never touched.
  second->ResetHittingSettings(3);
  MakeActive(first);
  first->OnCollision(Hit("body", 0));  // on the player's turn: nothing to reset
  EXPECT_EQ(second->ShotsCount(), 3);
  MakeActive(second);
  // The same hit as before. Only the active fighter has changed, so the turn is what decides
  // whether the count is reset.
  first->OnCollision(Hit("body", 0));
  EXPECT_EQ(second->ShotsCount(), 0);
}

// The second-life offer: the popup over the paused game, then the player's turn check again.
class RevivePopupTest : public VersusComputerTest {
 protected:
  void SetUp() override {
    VersusComputerTest::SetUp();
    popups = engine::GameObject::Create("GUIPopupManager")->AddComponent<GUIPopupManager>();
    // The template is registered under the same type that its popup reports, which lets the tests
    // recognise the offer through TypePopup.
    popups->popupsTemplates.push_back(
        {PopupType::Revieve, engine::MakeTemplate("Revieve", [](engine::GameObject& go) {
           go.AddComponent<GUIPopup>()->typePopup = PopupType::Revieve;
         })});
    offers = engine::GameObject::Create("ProposalManager")->AddComponent<ProposalManager>();
    offers->set_IsAvalaibleMoreLife(true);
    // Takes the number from the tutorial manager, so the fixture follows if that count is changed.
    stats->set_MathesCount(TutorialManager::Instance()->tutorialMatchesCount);
    MakeActive(first);
    // Health is written straight to the field, without a hit. The tests choose when it is noticed
    // by calling PlayersTurnAtZero.
    first->health = 0;
  }
  // The player's fighter begins a turn at zero health.
  void PlayersTurnAtZero() { first->set_IsActive(true); }

  GUIPopupManager* popups = nullptr;
  ProposalManager* offers = nullptr;
};

// finishHim is the state expected once the popup has gone, and what supplies the name of the case.
struct ReviveCase {
  const char* what;
  int revivePercent;  // 0: declined
  bool finishHim;
};

// The parameter is added in a subclass because RevivePopupTest itself also serves plain TEST_F
// tests.
class RevivePopupHideTest : public RevivePopupTest, public testing::WithParamInterface<ReviveCase> {};

TEST_P(RevivePopupHideTest, HidingThePopupResumesTheGameAndChecksThePlayerAgain) {
  PlayersTurnAtZero();
  ASSERT_NE(popups->ActivePopup(), nullptr);
  EXPECT_EQ(popups->ActivePopup()->TypePopup(), PopupType::Revieve);
  EXPECT_TRUE(game->IsGamePaused());
  // The decision waits while the offer is open: zero health alone does not yet put the fighter in
  // this state.
  EXPECT_FALSE(first->IsFinishHim());

  // The revive must come before the popup is hidden, since hiding it checks the player's health
  // again. At 50 percent the fighter plays on; at zero it goes to the finish-him state.
  if (GetParam().revivePercent > 0) first->Revive(GetParam().revivePercent);
  popups->HideActivePopup(false);
  Steps(3);
  EXPECT_EQ(popups->ActivePopup(), nullptr);
  EXPECT_FALSE(game->IsGamePaused());
  EXPECT_EQ(first->IsFinishHim(), GetParam().finishHim);
  // The offer is used up by being shown, whether the player accepted or declined it.
  EXPECT_FALSE(offers->IsAvalaibleMoreLife());
  // No second offer in the same match.
  popups->HideActivePopup(false);
  Steps(3);
  EXPECT_FALSE(game->IsGamePaused());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RevivePopupHideTest,
                         testing::Values(ReviveCase{"declined", 0, true}, ReviveCase{"revived", 50, false}),
                         testing_support::NameFromWhat());

TEST_F(RevivePopupTest, WithoutAPopupThePlayerGoesStraightToTheFinishHimState) {
  // With no template registered the offer cannot be built, so the turn check has to settle the
  // outcome at once, without a pause.
  popups->popupsTemplates.clear();
  engine::LogCapture log;
  PlayersTurnAtZero();
  EXPECT_FALSE(game->IsGamePaused());
  EXPECT_TRUE(first->IsFinishHim());
}

TEST_F(RevivePopupTest, AQueuedPopupDroppedUnseenDoesNotLeaveTheGamePaused) {
  popups->popupsTemplates.push_back(
      {PopupType::Rate, engine::MakeTemplate("Rate", [](engine::GameObject& go) {
         go.AddComponent<GUIPopup>()->typePopup = PopupType::Rate;
       })});
  // Occupies the screen first, so the revive offer has to wait in the queue.
  ASSERT_NE(popups->ShowPopup(PopupType::Rate), nullptr);
  PlayersTurnAtZero();
  EXPECT_EQ(popups->QueueCount(), 1u);
  // The pause already holds while the offer is only queued, which is why dropping it has to
  // release the game.
  EXPECT_TRUE(game->IsGamePaused());
  // Passing true also discards the queue, so the offer goes without ever being shown. The result
  // is the same as a refusal, as health is still zero.
  popups->HideActivePopup(true);
  Steps(3);
  EXPECT_FALSE(game->IsGamePaused());
  EXPECT_TRUE(first->IsFinishHim());
}

using VersusHumanTest = ModeWorld<LevelVSHuman>;

TEST_F(VersusHumanTest, WhicheverFighterIsActiveItsPlayerDrags) {
  level->gameType = GameType::VSHuman;
  // The second fighter goes first, as that is the side that may not drag against the computer.
  for (Character* fighter : {second, first}) {
    MakeActive(fighter);
    level->EnableDragging();
    EXPECT_TRUE(level->IsDraggingEnabled());
    EXPECT_TRUE(aimer->IsDraggingEnabled());
  }
}

// A tournament battle over a ladder generated from the authored catalogue and tiers.
class TournamentBattleTest : public ModeWorld<LevelTournament> {
 protected:
  void SetUp() override {
    ModeWorld<LevelTournament>::SetUp();
    level->gameType = GameType::Tournament;
    shop = engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
    TournamentSettings easy;
    easy.difficultType = TournamentDifficultType::Easy;
    easy.floorSettings = {FloorSettings{0, 2, -2, 1, 3}, FloorSettings{4, 1, -1, 2, 2}};
    // Two enemies are drawn from the three candidates below, so two wins complete the ladder.
    easy.easyEnemiesCount = 2;
    easy.health = 50;
    // Multiplies the enemy's health after a won battle: 50 in the first, 50 x 2 = 100 in the
    // second.
    easy.healthIncreaseCoeff = 2;
    tournament->availableTournamentSettings = {easy};
    tournament->easyEnemies = {shop->CharacterByID("pirate"), shop->CharacterByID("ninja"),
                               shop->CharacterByID("gamer")};
    // Comes last because generation needs the settings and the enemy list to be in place.
    tournament->GenerateTournament(TournamentDifficultType::Easy, shop->CharacterByID("viking"));
  }
  ShopManager* shop = nullptr;
  TournamentManager* tournament = nullptr;
};

TEST_F(TournamentBattleTest, TheTerrainComesFromTheTournament) {
  // Gives the level a single entry of its own, so a size of 2 proves that the tournament's list
  // was used.
  level->floorSettings = {FloorSettings{}};
  ASSERT_EQ(level->LevelFloorSettings().size(), 2u);
  EXPECT_EQ(level->LevelFloorSettings()[1].winsCount, 4);
}

TEST_F(TournamentBattleTest, SetUpGivesBothFightersTheEnemysHealthAndOpensTheBattle) {
  tournament->EndTournamentLevel(true);  // the second battle: 50 x 2
  // Withdraws the resume, so that LoadTournament succeeding at the end shows that setting up the
  // match opened it again.
  tournament->SetCanBeContinued(false);
  ASSERT_FLOAT_EQ(tournament->CurrentEnemyHealth(), 100);
  SetUpMatch();
  for (const Character* fighter : {level->CharacterFirst(), level->CharacterSecond()}) {
    EXPECT_FLOAT_EQ(fighter->Health(), 100);
    EXPECT_FLOAT_EQ(fighter->InitialHealth(), 100);
  }
  EXPECT_TRUE(level->CharacterSecond()->IsAI());
  EXPECT_TRUE(tournament->LoadTournament());
}

TEST_F(TournamentBattleTest, TheBattlesEndAdvancesOrStopsTheLadder) {
  tournament->StartTournamentLevel();
  // EndLevel takes the fighter who lost, so passing second moves the ladder from enemy 0 to enemy
  // 1.
  level->EndLevel(second);  // the player won
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, 1);
  EXPECT_TRUE(tournament->CurrentTournament().canBeContinued);
  EXPECT_FLOAT_EQ(tournament->CurrentEnemyHealth(), 100);
  level->EndLevel(first);  // then lost
  EXPECT_EQ(tournament->CurrentTournament().currentEnemyNumber, 1);
  // A loss leaves the enemy number at 1 but closes the ladder, so there is nothing to load.
  EXPECT_FALSE(tournament->LoadTournament());
}

TEST_F(TournamentBattleTest, LeavingMidBattleTakesBackTheResumeUntilTheGameReturns) {
  tournament->StartTournamentLevel();
  level->OnApplicationPause(true);
  EXPECT_FALSE(tournament->LoadTournament());
  level->OnApplicationPause(false);
  EXPECT_TRUE(tournament->LoadTournament());

  // After the last enemy has fallen, coming back offers nothing to resume.
  level->isLevelFinished = true;
  // Two wins for two enemies: the ladder is complete before the pause and return that follow.
  tournament->EndTournamentLevel(true);
  tournament->EndTournamentLevel(true);
  level->OnApplicationPause(true);
  level->OnApplicationPause(false);
  EXPECT_FALSE(tournament->LoadTournament());
  EXPECT_TRUE(tournament->IsTournamentSuccessfullyEnded());
}

struct ModeTemplateCase {
  const char* what;
  const char* name;
  GameType type;
};

// Needs only the plain test world, because the template brings its own level and transforms.
class ModeTemplateTest : public testing_support::WorldTest,
                         public testing::WithParamInterface<ModeTemplateCase> {};

TEST_P(ModeTemplateTest, EachDuelsTemplateBuildsItsControllerWithTwoFighters) {
  const ModeTemplateCase& c = GetParam();
  engine::TemplateRef tmpl = engine::Templates::Find(c.name);
  ASSERT_NE(tmpl, nullptr);
  Level* built = engine::Instantiate<Level>(*tmpl);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->gameType, c.type);
  EXPECT_TRUE(built->isSecondArcherEnabled);
  EXPECT_FALSE(built->floorSettings.empty());
  EXPECT_NE(built->charactersTransfrom.get(), nullptr);
  EXPECT_NE(built->weaponsTransform.get(), nullptr);
  EXPECT_NE(built->FXsTransform(), nullptr);
  // A tournament controller is also a versus-computer one, so this cast succeeds for two of the
  // three cases and fails only for VSHuman.
  const bool versusComputer = dynamic_cast<LevelVSComputer*>(built) != nullptr;
  EXPECT_EQ(versusComputer, c.type != GameType::VSHuman);
  EXPECT_EQ(dynamic_cast<LevelTournament*>(built) != nullptr, c.type == GameType::Tournament);
  EXPECT_EQ(dynamic_cast<LevelVSHuman*>(built) != nullptr, c.type == GameType::VSHuman);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTemplateTest,
    testing::Values(ModeTemplateCase{"VSComputer", "Level_VSComputer", GameType::VSComputer},
                    ModeTemplateCase{"VSHuman", "Level_VSHuman", GameType::VSHuman},
                    ModeTemplateCase{"Tournament", "Level_Tournament", GameType::Tournament}),
    testing_support::NameFromWhat());

}  // namespace
}  // namespace fighter_test
