// Online duels against a scripted peer that plays the other device: the game as the main player
// (it simulates, the peer mirrors from the messages) and as the secondary player (the peer
// simulates: it answers each throw with the health and the switch its own match would send).
// Either way the duel plays to its end, and both sides' records of health, turns and winner agree.
// Also: a disconnect decides the loser, and the secondary never switches fighters on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "MatchWorld.h"
#include "ScriptedPeer.h"
#include "engine/core/SystemInfo.h"
#include "engine/prefs/PreferencesStore.h"
#include "match/online/LevelMultiplayer.h"
#include "match/online/MultiplayerManager.h"
#include "match/online/TurnTimer.h"
#include "support/TestWorld.h"

namespace {

using online_test::K;
using online_test::ScriptedPeer;

// The online controller with what the tests watch of it.
class WatchedOnlineLevel : public LevelMultiplayer {
 public:
  // Zero until the first turn begins, which the tests use to wait for it.
  int turns = 0;
  int drawnTurn = 0;
  std::vector<Character*>* losers = nullptr;
  // Points at the fixture's array, which outlives the level.
  float* endHealth = nullptr;  // both fighters' health when the match ends (the match goes after)
  void NextTurn(bool switchArcher) override {
    ++turns;
    LevelMultiplayer::NextTurn(switchArcher);
  }
  void EnableDragging() override {
    LevelMultiplayer::EnableDragging();
    // The base may leave dragging off. Such a turn is not marked as drawn, so a local shot goes on
    // waiting rather than throwing a weapon that is not the player's to throw.
    if (isDraggingEnabled) drawnTurn = turns;
  }
  void EndLevel(Character* loser) override {
    if (losers) losers->push_back(loser);
    // Read before the base ends the level, while both fighters can still be asked.
    if (endHealth && CharacterFirst() && CharacterSecond()) {
      endHealth[0] = CharacterFirst()->Health();
      endHealth[1] = CharacterSecond()->Health();
    }
    LevelMultiplayer::EndLevel(loser);
  }
};

class OnlineDuel : public match_test::MatchWorld {
 protected:
  void SetUp() override {
    MatchWorld::SetUp();
    // Both modes: the registry builds anew only when its size changes.
    levels->GetLevelsData()->levelsTemplates = {{GameType::VSComputer, LevelTemplate()},
                                                {GameType::Multiplayer, OnlineTemplate()}};
    levels->GetLevelsData()->Init();
    // A temporary root with one network interface that is up, so the connection state read through
    // SystemInfo comes from these files and not from the machine running the tests.
    root = testing_support::MakeTestFolder();
    std::filesystem::create_directories(root / "sys/class/net/eth0");
    std::ofstream(root / "sys/class/net/eth0/flags") << "0x1003\n";
    std::ofstream(root / "sys/class/net/eth0/operstate") << "up\n";
    engine::SystemInfo::SetSystemRoot(root);
    manager = engine::GameObject::Create("MultiplayerManager")->AddComponent<MultiplayerManager>();
    // A fixed seed keeps the manager's random draws the same in each run.
    manager->SeedRandom(3);
    manager->locationsManager = levels->GetLocationsManager();
    // The menu's part: the fighters of the agreed sides, then the match.
    created = MultiplayerManager::OnMatchCreated.Add([this] { matchCreated = true; });
    // Counts the switches the game itself announces, to be compared with the peer's count. Changes
    // made while the match is being created are left out, as the level pointer is still null then,
    // and so are those after the match is decided.
    switches = Level::OnPlayerChanged.Add([this](int) {
      if (online && !online->IsLevelFinished()) ++deviceSwitches;
    });
  }
  void TearDown() override {
    // The root goes back first, so that later tests do not read from the folder removed below. The
    // error code overload keeps a failed removal from throwing.
    engine::SystemInfo::SetSystemRoot("/");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  // Configured like the fixture's own duel apart from the game type and the controller class. This
  // controller does not set the fighters' places, so the tests must take them from the transforms.
  engine::TemplateRef OnlineTemplate() {
    return engine::MakeTemplate("Online", [](engine::GameObject& root) {
      auto* level = root.AddComponent<WatchedOnlineLevel>();
      level->gameType = GameType::Multiplayer;
      level->isSecondArcherEnabled = true;
      level->floorSettings = {FloorSettings{}};
      level->cameraSettings.minX = -3000;
      level->cameraSettings.maxX = 3000;
      level->weaponsTransform = engine::GameObject::Create("Weapons", root.transform())->transform();
      level->charactersTransfrom = engine::GameObject::Create("Characters", root.transform())->transform();
    });
  }

  // Matchmaking, the election and the way into the match, then the match itself.
  void StartOnline(bool gameIsMain) {
    ASSERT_TRUE(manager->CreateMatch("com.test.local"));
    ZuMultiplayerManager::LocalPlayerAuthenticated("");
    ZuMultiplayerManager::AllOpponentsFound("");
    // The game sends its number once the opponents are found, so it can be read only after that
    // call.
    const float mine =
        peer.Last<MultiplayerMessageMainPlayerIdentifier>(K::MainPlayerIdentifier)->randomNumber;
    peer.role = gameIsMain ? ScriptedPeer::Role::GameIsMain : ScriptedPeer::Role::PeerIsMain;
    // The higher number becomes the main player. If the game drew 0.4, the peer answers 0.2 to
    // lose the election, or 0.7, halfway from 0.4 to 1, to win it.
    peer.SendIdentifier(gameIsMain ? mine * 0.5f : (mine + 1) * 0.5f);
    peer.Deliver();
    if (gameIsMain) {
      peer.SendBare(K::ReadyToStart);
    } else {
      // As the main player the peer chooses the level. The settings are delivered before the order
      // to create the match, so the game has them when that order arrives.
      peer.Send(MultiplayerMessageLevelSettings{K::LevelSettings,
                                                {LocationType::City, {{0, 0}}, -2100, -1000, std::nullopt}});
      peer.Deliver();
      peer.SendBare(K::CreateMatch);
    }
    peer.Deliver();
    ASSERT_TRUE(matchCreated);
    // The seed has to be set before the game starts, as the match is built in StartGame.
    levels->SetMatchSeed(99);
    game->currentGameType = GameType::Multiplayer;
    ASSERT_TRUE(game->StartGame());
    online = dynamic_cast<WatchedOnlineLevel*>(levels->CurrentLevel());
    ASSERT_NE(online, nullptr);
    online->losers = &losers;
    online->endHealth = endHealth;
    first = online->CharacterFirst();
    second = online->CharacterSecond();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(online->IsMultiplayerSecondaryPlayer, !gameIsMain);
    // The peer's record starts from the same health as the game's; from here on it follows the
    // messages or, as the main player, its own reckoning.
    peer.health[0] = first->Health();
    peer.health[1] = second->Health();
  }

  // The local player's throw, once its fighter has drawn.
  bool LocalShot(float angle, float speed) {
    // Before the first turn both counters are 0 and this holds at once, so callers first wait
    // until a turn has begun.
    if (SecondsUntil([&] { return online->drawnTurn == online->turns || online->IsLevelFinished(); }, 10) < 0)
      return false;
    // A match that ended during the wait leaves nothing to throw, which is no failure for the
    // caller.
    if (online->IsLevelFinished()) return true;
    Character* shooter = online->ActiveCharacter();
    if (!shooter || !online->CurrentWeapon()) return false;
    shooter->SetCurrentAngleAndVelocity(ShootingInfo(angle, speed, ShootType::None, false), 1, false);
    online->ReleaseWeapon();
    return true;
  }
  // The peer's throw on its fighter's turn, once that fighter holds its weapon.
  void PeerShot(float angle, float speed) {
    // The result is not needed, since the state is checked again below. A weapon already released
    // belongs to a throw in flight, so the wait goes on until the next one is held.
    SecondsUntil(
        [&] { return (online->CurrentWeapon() && !online->IsWeaponReleased()) || online->IsLevelFinished(); },
        10);
    if (online->IsLevelFinished() || !online->CurrentWeapon()) return;
    // An aim at half the speed comes before the shot, as from a player still drawing the bow.
    peer.Send(MultiplayerMessageShootSettings{K::WeaponAiming, angle, speed * 0.5f});
    peer.Send(MultiplayerMessageShootSettings{K::WeaponShoot, angle, speed});
    peer.Deliver();
  }
  void PeerSwitch() {
    peer.Send(MultiplayerMessageSwitchCharacter{K::SwitchCharacter, 0});
    // The peer is the one deciding here, so it updates its own side and count before the game gets
    // to handle the message.
    peer.leftActive = !peer.leftActive;
    ++peer.switches;
    peer.Deliver();
  }
  float AimAt(const Character& shooter, const Character& target) const {
    const engine::Vector3 to = target.transform()->position();
    const float dx = to.x - shooter.transform()->position().x;
    // Aims 60 units to the shooter's side of the target and 120 above its position, so the weapon
    // meets the body from the front. With fighters at -500 and 500, the left one aims at 440 and
    // the right one at -440.
    const float x = to.x - (dx > 0 ? 60.0f : -60.0f);
    const float a = AngleToHit(shooter.WeaponAnchorTransform()->position(), 1400,
                               WeaponGeneral::GRAVITY_ACCELERATION, x, to.y + 120);
    // Angles are absolute, so a throw to the left is mirrored: 20 becomes 160.
    return dx > 0 ? a : 180 - a;
  }
  // Health below zero counts as zero, so two records that went past it by different amounts still
  // agree, such as -0.75 and -0.5.
  static float Shown(float health) { return std::max(health, 0.0f); }

  std::filesystem::path root;
  MultiplayerManager* manager = nullptr;
  ScriptedPeer peer;
  WatchedOnlineLevel* online = nullptr;
  bool matchCreated = false;
  int deviceSwitches = 0;
  float endHealth[2] = {0, 0};
  engine::Subscription created, switches;
};

TEST_F(OnlineDuel, AsTheMainPlayerTheDuelPlaysToItsEndAndThePeersRecordAgrees) {
  StartOnline(true);
  // The limit of 40 turns stops a duel in which nobody falls from running forever.
  for (int turn = 0; turn < 40 && !online->IsLevelFinished(); ++turn) {
    Character* shooter = online->ActiveCharacter();
    if (SecondsUntil([&] { return online->turns > 0; }, 5) < 0) FAIL() << "no first turn";
    // Read again after the wait, because the fighter on turn is certain only once the first turn
    // has begun.
    shooter = online->ActiveCharacter();
    if (shooter == first) {
      ASSERT_TRUE(LocalShot(AimAt(*first, *second), 1400)) << turn;
    } else {
      PeerShot(60, 500);  // away from the game's fighter
    }
    SecondsUntil([&] { return online->ActiveCharacter() != shooter || online->IsLevelFinished(); }, 40);
  }
  ASSERT_TRUE(online->IsLevelFinished());
  // The match is finished at the death, but EndLevel follows some seconds later, and the loser and
  // the final health are recorded only there.
  ASSERT_GE(SecondsUntil([&] { return !losers.empty(); }, 10), 0);
  EXPECT_EQ(losers, std::vector<Character*>{second});
  // The peer's record from the messages alone.
  EXPECT_EQ(Shown(peer.health[0]), Shown(endHealth[0]));
  EXPECT_EQ(Shown(peer.health[1]), Shown(endHealth[1]));
  EXPECT_LE(peer.health[1], 0) << "the peer saw the opponent fall";
  EXPECT_GT(peer.health[0], 0);
  EXPECT_EQ(peer.switches, deviceSwitches);
  // Three switches mean that the turn went to the peer, came back and went over again, so the duel
  // was not settled by a single throw.
  EXPECT_GE(peer.switches, 3);
  EXPECT_GT(peer.Count(K::WeaponAiming), 0);
  EXPECT_GT(peer.Count(K::ApplyRagdoll), 0);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(peer.problems.empty()) << peer.problems.front();
  EXPECT_EQ(manager->DroppedMessagesCount(), 0);
}

TEST_F(OnlineDuel, AsTheSecondaryPlayerTheDuelPlaysToItsEndFromTheMainPlayersMessages) {
  StartOnline(false);
  // The menu's own pick, put second for the match, is kept until the match gives it back.
  EXPECT_EQ(engine::PlayerPrefs::GetString(MultiplayerManager::kRestoreSelectionKey),
            levels->GetObjectsSpawner()->SecondSelectedCharacterID());
  // The peer decides each hit, wherever the weapon lands on this device. From a health of 3 the
  // fighter goes to 1.75, 0.5 and then -0.75, so the third throw fells it.
  const float damage = 1.25f;
  const int before = static_cast<int>(peer.received.size());
  for (int turn = 0; turn < 40 && losers.empty(); ++turn) {
    if (SecondsUntil([&] { return online->turns > 0; }, 5) < 0) FAIL() << "no first turn";
    if (peer.leftActive) {
      if (peer.health[0] > 0)
        PeerShot(120, 500);
      else
        peer.health[0] = -0.5f;  // the fallen fighter's turn: its own match marks it finished
      // Time enough for the thrown weapon to come to rest, so a switch made by the game on its own
      // would show in the check below.
      StepSeconds(4);
      if (online->IsLevelFinished()) break;
      EXPECT_EQ(online->ActiveCharacter(), first) << "the secondary waits for the switch";
      PeerSwitch();
    } else {
      // Taken before the throw, so the wait below ends on the new shot and not on one from an
      // earlier turn.
      const int shots = peer.Count(K::WeaponShoot);
      ASSERT_TRUE(LocalShot(AimAt(*second, *first), 1400)) << turn;
      ASSERT_GE(SecondsUntil([&] { return peer.Count(K::WeaponShoot) > shots; }, 5), 0);
      StepSeconds(3);
      if (peer.health[0] > 0) {
        // The message carries the health that remains, not the damage done.
        peer.health[0] -= damage;
        peer.Send(MultiplayerMessageHealth{K::Health, peer.health[0], true});
        peer.Deliver();
      }
      EXPECT_EQ(online->ActiveCharacter(), second) << "the secondary waits for the switch";
      PeerSwitch();
    }
  }
  // The loop can also stop as soon as the match is finished, before EndLevel has recorded the
  // loser.
  ASSERT_GE(SecondsUntil([&] { return !losers.empty(); }, 10), 0);
  EXPECT_EQ(losers, std::vector<Character*>{first});
  EXPECT_EQ(Shown(peer.health[0]), Shown(endHealth[0]));
  EXPECT_EQ(Shown(peer.health[1]), Shown(endHealth[1]));
  EXPECT_EQ(peer.switches, deviceSwitches);
  // The game did send something during the match, so the two zero counts below are not merely the
  // result of a silent connection.
  EXPECT_GT(static_cast<int>(peer.received.size()), before);
  EXPECT_EQ(peer.Count(K::Health), 0) << "the secondary reports no health";
  EXPECT_EQ(peer.Count(K::SwitchCharacter), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(MultiplayerManager::kRestoreSelectionKey))
      << "given back at the end";
  EXPECT_TRUE(peer.problems.empty()) << peer.problems.front();
  EXPECT_EQ(manager->DroppedMessagesCount(), 0);
}

struct DisconnectCase {
  const char* name;
  bool localDropped;
  bool localAlreadyDown;
  bool localLoses;
};

class OnlineDisconnect : public OnlineDuel, public testing::WithParamInterface<DisconnectCase> {};

TEST_P(OnlineDisconnect, ADisconnectFinishesTheMatchAtOnceAndEndsItWithTheRecordedLoser) {
  const DisconnectCase c = GetParam();
  // The game is the main player in these cases, so the local fighter is the first one.
  StartOnline(true);
  ASSERT_GE(SecondsUntil([&] { return online->turns > 0; }, 5), 0);
  // Set directly and without a death report, so the match is still undecided when the disconnect
  // arrives. The local player then loses although it was the opponent who dropped.
  if (c.localAlreadyDown) first->health = 0;
  int interrupted = 0;
  bool finished = false;
  Character* recorded = nullptr;
  // The state is read inside the handler, which shows that the match is already finished and its
  // loser recorded when listeners are told.
  engine::Subscription s = LevelMultiplayer::OnMatchInterrupted.Add([&](bool) {
    ++interrupted;
    finished = online->IsLevelFinished();
    recorded = online->LoseCharacter();
  });
  ZuMultiplayerManager::PlayerDisconnected(c.localDropped ? "1" : "0");
  EXPECT_TRUE(finished);
  EXPECT_EQ(interrupted, 1);
  EXPECT_EQ(recorded, c.localLoses ? first : second);
  // Without a popup to tell the player by, the match ends at once, once.
  EXPECT_EQ(losers, std::vector<Character*>{c.localLoses ? first : second});
  engine::Ref<WatchedOnlineLevel> kept(online);
  // The reference gives null once the level is destroyed. If it still exists, a late hiding of the
  // popup must not end the match a second time.
  if (WatchedOnlineLevel* still = kept.get()) still->NoInternetPopup_OnPopupHide();
  EXPECT_EQ(losers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineDisconnect,
    testing::Values(DisconnectCase{"LocalDropped", true, false, true},
                    DisconnectCase{"OpponentDropped", false, false, false},
                    DisconnectCase{"OpponentDroppedAfterTheLocalFell", false, true, true}),
    [](const testing::TestParamInfo<DisconnectCase>& info) { return std::string(info.param.name); });

// Nobody throws in this test, so only the timer can pass the turn. The switch has to come after
// more than 3 s and be sent to the peer exactly once.
TEST_F(OnlineDuel, TheMainPlayerForcesTheSwitchOnlyWhenTheTurnIsStrictlyOverTime) {
  // Set before the match starts, so that its first turn already has this length.
  manager->turnTimerDuration = 3;
  StartOnline(true);
  ASSERT_GE(SecondsUntil([&] { return online->turns > 0; }, 5), 0);
  const float passed = SecondsUntil([&] { return online->ActiveCharacter() != first; }, 10);
  EXPECT_GT(passed, 3);
  EXPECT_LT(passed, 6);
  EXPECT_EQ(peer.Count(K::SwitchCharacter), 1);
  EXPECT_TRUE(peer.problems.empty()) << peer.problems.front();
}

TEST_F(OnlineDuel, MessagesThatDoNotFitTheTurnAreDroppedInTheMatch) {
  StartOnline(false);
  ASSERT_GE(SecondsUntil([&] { return online->turns > 0; }, 5), 0);
  // The peer's fighter has the first turn; this hands it to the local one, which makes the peer's
  // shot below out of place.
  PeerSwitch();  // the game's own turn
  ASSERT_GE(SecondsUntil([&] { return online->drawnTurn == online->turns && online->CurrentWeapon(); }, 10),
            0);
  engine::LogCapture log;
  const bool released = online->IsWeaponReleased();
  peer.Send(MultiplayerMessageShootSettings{K::WeaponShoot, 45, 900});  // the peer shoots the game's weapon
  // A pose for a single body, which does not fit the fighter; applying it would have turned the
  // fighter into a ragdoll with a root body.
  peer.Send(MultiplayerMessageRagdollTransform{K::RagdollTransform, {{{1, 1, 0}}, {{0, 0, 0}}, true}, 0});
  peer.Deliver();
  EXPECT_EQ(online->IsWeaponReleased(), released);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "an aim on the local player's turn"));
  EXPECT_FALSE(first->RootRigidBody()) << "a pose of the wrong body count is ignored";
}

}  // namespace

namespace {

using engine::GameObject;

TEST_F(OnlineDuel, TheTurnTimerShowsOnTheLocalTurnHidesOnTheOpponentsAndTicksInTheLastSeconds) {
  StartOnline(true);
  // The clock ticks for this many seconds before the time runs out.
  online->turnTimerClockAnimationDuration = 5;
  GameObject* widget = engine::Instantiate(engine::Templates::Find("TurnTimer"));
  ASSERT_NE(widget, nullptr);
  auto* timer = widget->GetComponent<TurnTimer>();
  Steps(2);
  EXPECT_EQ(timer->CurrentAnimation(), TurnTimer::kIdle) << "the main player throws first";
  ASSERT_GE(SecondsUntil([&] { return online->drawnTurn == online->turns && online->turns > 0; }, 10), 0);
  // The turn's length is not set in this test, and the waits suit one of about 20 s. After 13 s
  // some 7 remain, too many for the clock and under half of the bar; after 3 more some 4 remain
  // and it ticks.
  StepSeconds(13);
  EXPECT_FALSE(timer->IsClockTicking());
  EXPECT_LT(timer->turnTimerProgressBar->ActualFill(), 0.5f);
  StepSeconds(3);
  EXPECT_TRUE(timer->IsClockTicking()) << "the last five seconds";
  // Out of time: the forced switch, and the opponent's turn hides the timer.
  ASSERT_GE(SecondsUntil([&] { return online->ActiveCharacter() == second; }, 6), 0);
  EXPECT_EQ(timer->CurrentAnimation(), TurnTimer::kDisappear);
  PeerShot(60, 500);
  // As the main player the game follows the peer's throw itself and switches when that turn ends,
  // so no switch is sent by the peer here.
  ASSERT_GE(SecondsUntil([&] { return online->ActiveCharacter() == first; }, 20), 0);
  EXPECT_EQ(timer->CurrentAnimation(), TurnTimer::kAppear);
  // The bar is full again at the start of the new local turn, with nothing left over from the one
  // that ran out.
  EXPECT_FLOAT_EQ(timer->turnTimerProgressBar->ActualFill(), 1);
  // Gives the appearing animation time to finish before the idle one is expected.
  StepSeconds(0.5f);
  EXPECT_EQ(timer->CurrentAnimation(), TurnTimer::kIdle);
  EXPECT_TRUE(peer.problems.empty()) << peer.problems.front();
}

}  // namespace
