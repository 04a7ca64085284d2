// The online match manager against a scripted peer, before any match runs: matchmaking, the host
// election, the invitation, the way into the match, the disconnect in the menu, and received
// messages of the wrong state or role, which are dropped with a logged error and change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptedPeer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "match/GameManager.h"
#include "match/TournamentManager.h"
#include "match/online/MultiplayerManager.h"
#include "profile/ShopItem.h"
#include "support/TestWorld.h"

namespace {

using online_test::K;
using online_test::ScriptedPeer;
using State = MultiplayerManager::MultiplayerMatchState;

// Each test gets its own manager, scripted peer and fake system folder. The helpers carry the
// manager to a known stage, and the tests take over from there.
class OnlineManager : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // A machine with one network interface up.
    root = testing_support::MakeTestFolder();
    Interface(true);
    // Network state is read below this folder from now on, so the result of CreateMatch does not
    // depend on the machine running the tests.
    engine::SystemInfo::SetSystemRoot(root);
    manager = engine::GameObject::Create("MultiplayerManager")->AddComponent<MultiplayerManager>();
    manager->SeedRandom(5);
    created = MultiplayerManager::OnMatchCreated.Add([this] { ++matchesCreated; });
  }
  void TearDown() override {
    // The system root is global and outlives the test, so it is put back before the folder is
    // deleted. The error code overload keeps a failed deletion from throwing.
    engine::SystemInfo::SetSystemRoot("/");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  // The files imitate Linux's view of a network interface. The two flag values differ in the
  // lowest bit, which Linux sets for an interface that is up. Opening the files again overwrites
  // them, so a test can switch the interface off after SetUp has switched it on.
  void Interface(bool up) {
    const std::filesystem::path eth = root / "sys/class/net/eth0";
    std::filesystem::create_directories(eth);
    std::ofstream(eth / "flags") << (up ? "0x1003\n" : "0x1002\n");
    std::ofstream(eth / "operstate") << (up ? "up\n" : "down\n");
  }
  void Frames(int n) { engine.StepFrames(n, 1.0f / 50); }

  // Matchmaking up to the first identifier the game sends.
  void FindOpponent() {
    // The service's two callbacks count only after a successful CreateMatch. As this is a helper,
    // a failed assertion leaves only the helper, and the calling test goes on.
    ASSERT_TRUE(manager->CreateMatch("com.test.local"));
    ZuMultiplayerManager::LocalPlayerAuthenticated("");
    ZuMultiplayerManager::AllOpponentsFound("");
    ASSERT_EQ(peer.Count(K::MainPlayerIdentifier), 1);
  }
  // An identifier must have been sent before this is called, since the result of Last is
  // dereferenced unchecked. The latest one is read, so after a tie this is the number of the new
  // round.
  float GameNumber() const {
    return peer.Last<MultiplayerMessageMainPlayerIdentifier>(K::MainPlayerIdentifier)->randomNumber;
  }
  // The way into the match with the game as the main player, or as the secondary.
  void EnterMatch(bool gameIsMain) {
    // Both branches run the same handshake from opposite ends: identifiers, battlefield, "ready",
    // then "create match". The main player sends the battlefield and the final message, and the
    // secondary only answers "ready".
    FindOpponent();
    const float mine = GameNumber();
    peer.role = gameIsMain ? ScriptedPeer::Role::GameIsMain : ScriptedPeer::Role::PeerIsMain;
    // The peer's number is derived from the game's own draw, so the outcome does not depend on the
    // seed. For a draw of 0.6 the peer sends 0.3 to lose, or 0.8, halfway between the draw and 1,
    // to win.
    peer.SendIdentifier(gameIsMain ? mine * 0.5f : (mine + 1) * 0.5f);
    peer.Deliver();
    if (gameIsMain) {
      ASSERT_EQ(peer.Count(K::LevelSettings), 1);
      peer.SendBare(K::ReadyToStart);
      peer.Deliver();
      ASSERT_EQ(peer.Count(K::CreateMatch), 1);
    } else {
      // The positions keep to the distance that the game itself uses as main player: -900 is 1100
      // to the right of -2000, and the limits are 1040 and 1240.
      peer.Send(MultiplayerMessageLevelSettings{K::LevelSettings,
                                                {LocationType::City, {{0, 0}}, -2000, -900, std::nullopt}});
      peer.Deliver();
      ASSERT_EQ(peer.Count(K::ReadyToStart), 1);
      peer.SendBare(K::CreateMatch);
      peer.Deliver();
    }
    ASSERT_EQ(manager->MatchState(), State::Game);
    ASSERT_EQ(manager->IsMainPlayer(), gameIsMain);
  }

  std::filesystem::path root;
  MultiplayerManager* manager = nullptr;
  ScriptedPeer peer;
  int matchesCreated = 0;
  // Declared after the counter that its callback increments, so it is destroyed first and cannot
  // refer to a dead member.
  engine::Subscription created;
};

TEST_F(OnlineManager, WithoutAnInterfaceUpNoMatchmakingStarts) {
  Interface(false);
  // The refusal comes from CreateMatch itself, and it also leaves the manager deaf to the
  // service's later news of opponents.
  EXPECT_FALSE(manager->CreateMatch("com.test.local"));
  ZuMultiplayerManager::AllOpponentsFound("");  // nothing was asked for: nothing is sent
  EXPECT_TRUE(peer.received.empty());
  EXPECT_TRUE(peer.problems.empty());
}

TEST_F(OnlineManager, TheHigherNumberIsMainSendsTheBattlefieldAndBothEnterTheMatch) {
  FindOpponent();
  const auto* id = peer.Last<MultiplayerMessageMainPlayerIdentifier>(K::MainPlayerIdentifier);
  EXPECT_EQ(id->characterID, "com.test.local");
  EXPECT_EQ(id->playerCountryCode, "BY");
  EXPECT_EQ(id->playerNickname, ZuMultiplayerManager::LocalPlayerNickname());
  peer.role = ScriptedPeer::Role::GameIsMain;
  peer.SendIdentifier(GameNumber() * 0.5f, "com.test.peer", "DE", "Peer");
  peer.Deliver();
  EXPECT_TRUE(manager->IsMainPlayer());
  EXPECT_FALSE(manager->MatchSettings().enemySettings.isMainPlayer);
  // Being elected is not enough to enter the match. The main player has sent the battlefield and
  // stays in this state until the peer reports that it is ready.
  EXPECT_EQ(manager->MatchState(), State::ReadyToStart);
  EXPECT_EQ(peer.Count(K::MainPlayerIdentifier), 1) << "the identifier was sent already";
  const auto* level = peer.Last<MultiplayerMessageLevelSettings>(K::LevelSettings);
  ASSERT_NE(level, nullptr);
  const float left = level->levelSettings.leftCharacterXPosition;
  const float right = level->levelSettings.rightCharacterXPosition;
  EXPECT_GE(left, -2500);
  EXPECT_LE(left, -1500);
  // The right character's place is limited relative to the left one. With left at -2000, right
  // lies between -960 and -760.
  EXPECT_GE(right, left + 1040);
  EXPECT_LE(right, left + 1240);
  EXPECT_TRUE(level->levelSettings.floorSettings) << "the terrain settings go with the profile";
  // The main player stands on the left on both devices. The test with the lower number finds the
  // peer on the left for the same reason.
  EXPECT_EQ(manager->LeftPlayerSettings().characterID, "com.test.local");
  EXPECT_EQ(manager->RightPlayerSettings().nickname, "Peer");
  EXPECT_EQ(matchesCreated, 0);
  peer.SendBare(K::ReadyToStart);
  peer.Deliver();
  EXPECT_EQ(peer.Count(K::CreateMatch), 1);
  EXPECT_EQ(manager->MatchState(), State::Game);
  EXPECT_EQ(matchesCreated, 1);
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(peer.problems.empty()) << peer.problems.front();
}

TEST_F(OnlineManager, TheLowerNumberWaitsForTheBattlefieldAndAnswersReady) {
  EnterMatch(false);
  EXPECT_EQ(matchesCreated, 1);
  EXPECT_EQ(manager->MatchSettings().levelSettings.locationType, LocationType::City);
  EXPECT_EQ(manager->LeftPlayerSettings().characterID, "com.test.peer");
  EXPECT_EQ(manager->RightPlayerSettings().characterID, "com.test.local");
  // The secondary must never send a battlefield of its own, or the two devices could play on
  // different ones.
  EXPECT_EQ(peer.Count(K::LevelSettings), 0);
  EXPECT_TRUE(peer.problems.empty()) << peer.problems.front();
}

TEST_F(OnlineManager, EqualNumbersDrawAgainAndTheNextPairDecides) {
  FindOpponent();
  // The number is copied here, because GameNumber reads the latest identifier and gives another
  // value once the tie has caused a new draw.
  const float first = GameNumber();
  peer.SendIdentifier(first);
  peer.Deliver();
  EXPECT_FALSE(manager->IsRoleDecided());
  ASSERT_EQ(peer.Count(K::MainPlayerIdentifier), 2) << "a new identifier for the next round";
  const float second = GameNumber();
  EXPECT_NE(second, first);
  peer.role = ScriptedPeer::Role::PeerIsMain;
  peer.SendIdentifier(1.0f);
  peer.Deliver();
  EXPECT_TRUE(manager->IsRoleDecided());
  EXPECT_FALSE(manager->IsMainPlayer());
  // The identifier for this round went out at the moment of the tie, so the peer's answer decides
  // the roles without a third one being sent.
  EXPECT_EQ(peer.Count(K::MainPlayerIdentifier), 2);
}

TEST_F(OnlineManager, AnElectionThatNeverEndsIsStoppedAfterItsRounds) {
  engine::LogCapture log;
  FindOpponent();
  // The loop ends as soon as the match is stopped. The limit of 20 only keeps a manager that never
  // gives up from hanging the test, so maxElectionRounds has to stay at or below it.
  for (int round = 0; round < 20 && !manager->IsRoleDecided() && peer.matchStops == 0; ++round) {
    peer.SendIdentifier(GameNumber());
    peer.Deliver();
  }
  EXPECT_FALSE(manager->IsRoleDecided());
  EXPECT_EQ(peer.matchStops, 1);
  // The first identifier comes from FindOpponent and each tie but the last adds one. With a limit
  // of 3, the first two ties bring the count to 3 and the third stops the match.
  EXPECT_EQ(peer.Count(K::MainPlayerIdentifier), manager->maxElectionRounds);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the election ended equal"));
}

TEST_F(OnlineManager, ALowerTierIsMainWhateverTheNumbers) {
  auto* tournament = engine::GameObject::Create("TournamentManager")->AddComponent<TournamentManager>();
  auto* boss = engine::GameObject::Create("boss")->AddComponent<ShopItemCharacter>();
  boss->shopItemID = "boss";
  // Being listed among the bosses is what gives this character tier 4. The local character is not
  // listed and gets tier 1.
  tournament->bossEnemies.emplace_back(boss);
  EXPECT_EQ(MultiplayerManager::CharacterDifficultByID(boss->ProductID()), 4);
  EXPECT_EQ(MultiplayerManager::CharacterDifficultByID("com.test.local"), 1);
  FindOpponent();
  peer.role = ScriptedPeer::Role::GameIsMain;
  peer.SendIdentifier(1.0f, boss->ProductID());  // the larger number, but the boss tier
  peer.Deliver();
  // By numbers alone the peer's 1.0 would have won. The tier is compared first, and the number
  // matters only between equal tiers.
  EXPECT_TRUE(manager->IsMainPlayer());
}

TEST_F(OnlineManager, TheInvitedDeviceKeepsTheIdentifierUntilItsPlayerPicks) {
  std::vector<std::function<void()>> callbacks;
  engine::Subscription invited =
      MultiplayerManager::OnInvitationReceived.Add([&](std::function<void()> f) { callbacks.push_back(f); });
  ZuMultiplayerManager::PlayerAcceptedInvitation("");
  ASSERT_EQ(callbacks.size(), 1u);
  // The connection is answered with the accepted invitation at once, before any character is
  // chosen. This is the message that lets the inviting device show its wait.
  ZuMultiplayerManager::PlayerConnected("");
  EXPECT_EQ(peer.Count(K::PlayerAcceptedInvite), 1);
  peer.role = ScriptedPeer::Role::PeerIsMain;
  peer.SendIdentifier(0.9f);
  peer.Deliver();
  EXPECT_EQ(peer.Count(K::MainPlayerIdentifier), 0) << "not answered before the pick";
  EXPECT_FALSE(manager->IsRoleDecided());
  // The pick is stored before the callback runs, because the callback sends the identifier with
  // whatever character is set at that time.
  manager->SetLocalPlayerSettings("com.test.invited");
  callbacks[0]();
  callbacks[0]();  // a second run of the same callback sends nothing more
  EXPECT_EQ(peer.Count(K::MainPlayerIdentifier), 1);
  EXPECT_EQ(peer.Last<MultiplayerMessageMainPlayerIdentifier>(K::MainPlayerIdentifier)->characterID,
            "com.test.invited");
  // The peer's identifier is not sent a second time. The one received before the pick was kept,
  // and it is used as soon as the game has a number of its own.
  EXPECT_TRUE(manager->IsRoleDecided());
  // The draw may fall on either side of 0.9, so the expected role is worked out from the number
  // that was sent.
  EXPECT_EQ(manager->IsMainPlayer(), GameNumber() > 0.9f);
}

TEST_F(OnlineManager, UnknownCountryCodesAndMalformedOnesBecomeXX) {
  manager->knownCountryCodes = {"BY", "DE"};
  FindOpponent();
  // "ZZ" has the form of a country code but is missing from the list set above, and that alone is
  // enough for it to be replaced.
  peer.SendIdentifier(GameNumber() * 0.5f, "com.test.peer", "ZZ");
  peer.Deliver();
  EXPECT_EQ(manager->MatchSettings().enemySettings.countryCode, "XX");
}

TEST_F(OnlineManager, ADisconnectInTheMenuIsToldFiveSecondsLater) {
  EnterMatch(true);
  std::vector<bool> told;
  engine::Subscription s =
      MultiplayerManager::OnPlayerDisconnected.Add([&](bool local) { told.push_back(local); });
  ZuMultiplayerManager::PlayerDisconnected("0");
  // The state is reset at once; only the news to the listeners is delayed.
  EXPECT_EQ(manager->MatchState(), State::None);
  Frames(240);  // 4.8 s
  EXPECT_TRUE(told.empty());
  // 240 and 20 frames make 5.2 s, so the news has to arrive between 4.8 s and 5.2 s after the
  // disconnect.
  Frames(20);
  EXPECT_EQ(told, std::vector<bool>{false});
  // Text that is not a number is taken as the opponent's disconnect, just like "0". Only "1" in
  // this test reports the local player.
  ZuMultiplayerManager::PlayerDisconnected("not a number");
  Frames(260);
  EXPECT_EQ(told, (std::vector<bool>{false, false}));
  ZuMultiplayerManager::PlayerDisconnected("1");
  Frames(260);
  EXPECT_EQ(told, (std::vector<bool>{false, false, true}));
}

// A message that does not fit the game's state or the sender's role.
struct Misplaced {
  const char* name;
  // The stage is how far the game gets before the message arrives. MainReady lies between the
  // election and the match: the main player has sent the battlefield but has no answer yet.
  enum Stage { Searching, MainInMatch, SecondaryInMatch, MainReady } stage;
  // Kept as wire text, not as a message object, so that the table can also hold input that the
  // writer would not produce.
  std::string text;
};

std::string Text(const AnyMultiplayerMessage& m) { return MultiplayerMessageWriter::Write(m); }

const std::vector<Misplaced>& MisplacedMessages() {
  const WeaponParams pose{{0, 100, 0}, {0, 0, 0}};
  // Built once, on the first call, so it does not depend on the order in which globals are
  // initialised. NaNHealth is written by hand because JSON has no NaN. HugeRagdoll is well-formed
  // with an empty list, and only its 70000 spaces make it large.
  static const std::vector<Misplaced> table = {
      {"AimBeforeTheMatch", Misplaced::Searching,
       Text(MultiplayerMessageShootSettings{K::WeaponAiming, 10, 100})},
      {"HealthBeforeTheMatch", Misplaced::Searching, Text(MultiplayerMessageHealth{K::Health, 0, true})},
      {"RagdollPoseBeforeTheMatch", Misplaced::Searching,
       Text(MultiplayerMessageRagdollTransform{K::RagdollTransform, {{{1, 1, 0}}, {{0, 0, 0}}, true}, 0})},
      {"EmissionsBeforeTheMatch", Misplaced::Searching,
       Text(MultiplayerMessageEmissionSettings{K::EmissionSettings, {{{0, 0, 0}, 1, 1}}, 0, std::nullopt})},
      {"EmoteBeforeTheMatch", Misplaced::Searching,
       Text(MultiplayerMessageEmoji{K::Emoji, EmojiType::Happy})},
      {"ReadyBeforeTheElection", Misplaced::Searching, Text(MultiplayerMessage{K::ReadyToStart})},
      {"CreateBeforeTheElection", Misplaced::Searching, Text(MultiplayerMessage{K::CreateMatch})},
      {"BattlefieldBeforeTheElection", Misplaced::Searching,
       Text(MultiplayerMessageLevelSettings{K::LevelSettings,
                                            {LocationType::City, {{0, 0}}, -2000, -900, std::nullopt}})},
      {"BattlefieldToTheMain", Misplaced::MainReady,
       Text(MultiplayerMessageLevelSettings{K::LevelSettings,
                                            {LocationType::City, {{0, 0}}, -2000, -900, std::nullopt}})},
      {"CreateToTheMain", Misplaced::MainReady, Text(MultiplayerMessage{K::CreateMatch})},
      {"LateIdentifier", Misplaced::MainInMatch,
       Text(MultiplayerMessageMainPlayerIdentifier{K::MainPlayerIdentifier, 0.1f, "com.x", "BY", "x"})},
      {"InvitationAnswerInTheMatch", Misplaced::MainInMatch,
       Text(MultiplayerMessage{K::PlayerAcceptedInvite})},
      {"HealthToTheMain", Misplaced::MainInMatch, Text(MultiplayerMessageHealth{K::Health, 0, false})},
      {"SwitchToTheMain", Misplaced::MainInMatch,
       Text(MultiplayerMessageSwitchCharacter{K::SwitchCharacter, 0})},
      {"HitToTheMain", Misplaced::MainInMatch,
       Text(MultiplayerMessageWeaponCollideCharacter{K::WeaponCollideCharacter, pose, 0, 0, false, true, 0})},
      {"RagdollToTheMain", Misplaced::MainInMatch,
       Text(MultiplayerMessageRagdollApply{K::ApplyRagdoll, true, 0})},
      {"RestoreToTheMain", Misplaced::MainInMatch,
       Text(MultiplayerMessageRagdollRestore{K::RestoreRagdoll, 0, true, 0})},
      {"SecondBattlefieldInTheMatch", Misplaced::SecondaryInMatch,
       Text(MultiplayerMessageLevelSettings{K::LevelSettings,
                                            {LocationType::City, {{0, 0}}, -2000, -900, std::nullopt}})},
      {"ReadyToTheSecondary", Misplaced::SecondaryInMatch, Text(MultiplayerMessage{K::ReadyToStart})},
      {"NaNHealth", Misplaced::SecondaryInMatch, R"({"messageType":11,"health":NaN,"isLeftCharacter":true})"},
      {"HugeRagdoll", Misplaced::SecondaryInMatch,
       R"({"messageType":12,"ragdollParams":{"ragdollPositions":[)" + std::string(70000, ' ') + "]}}"},
      {"LongNickname", Misplaced::Searching,
       Text(MultiplayerMessageMainPlayerIdentifier{K::MainPlayerIdentifier, 0.1f, "com.x", "BY",
                                                   std::string(40, 'n')})},
  };
  return table;
}

// Inheriting the fixture gives every row a fresh manager and peer, so one row's dropped message
// does not show up in the next row's count.
class MisplacedMessage : public OnlineManager, public testing::WithParamInterface<Misplaced> {};

TEST_P(MisplacedMessage, IsDroppedWithALoggedErrorAndChangesNothing) {
  const Misplaced& c = GetParam();
  if (c.stage == Misplaced::Searching) FindOpponent();
  if (c.stage == Misplaced::MainInMatch) EnterMatch(true);
  if (c.stage == Misplaced::SecondaryInMatch) EnterMatch(false);
  // The same opening as EnterMatch as the main player, but the peer's "ready" is held back, so the
  // manager stays one step short of the match.
  if (c.stage == Misplaced::MainReady) {
    FindOpponent();
    peer.role = ScriptedPeer::Role::GameIsMain;
    peer.SendIdentifier(GameNumber() * 0.5f);
    peer.Deliver();
    ASSERT_EQ(manager->MatchState(), State::ReadyToStart);
  }
  const State state = manager->MatchState();
  const bool main = manager->IsMainPlayer();
  // This must be a copy. A reference to the manager's settings would follow any change and make
  // the comparisons below pass for nothing.
  const MultiplayerManager::MultiplayerMatchSettings before = manager->MatchSettings();
  const size_t sent = peer.received.size();
  const int created = matchesCreated;
  int news = 0;
  // The listeners are added after the stage is set up, so events raised on the way there are not
  // counted as the message's effect.
  engine::Subscriptions heard;
  heard += MultiplayerManager::OnHealthMessageReceived.Add([&](float, bool) { ++news; });
  heard += MultiplayerManager::OnWeaponAimingReceived.Add([&](float, float) { ++news; });
  heard += MultiplayerManager::OnEmojiReceived.Add([&](EmojiType) { ++news; });
  heard += MultiplayerManager::OnSwitchCharacterReceived.Add([&](const auto&) { ++news; });
  heard += MultiplayerManager::OnWeaponCollideCharacterReceived.Add([&](const auto&) { ++news; });
  heard += MultiplayerManager::OnRagdollApplyReceived.Add([&](const auto&) { ++news; });
  heard += MultiplayerManager::OnRagdollRestoreReceived.Add([&](const auto&) { ++news; });
  heard += MultiplayerManager::OnRagdollPositionsReceived.Add([&](const auto&) { ++news; });
  heard += MultiplayerManager::OnEmissionSettingsReceived.Add([&](const auto&) { ++news; });

  engine::LogCapture log;
  peer.SendText(c.text);
  peer.Deliver();
  EXPECT_EQ(news, 0);
  EXPECT_EQ(manager->MatchState(), state);
  EXPECT_EQ(manager->IsMainPlayer(), main);
  EXPECT_EQ(manager->MatchSettings().enemySettings.characterID, before.enemySettings.characterID);
  EXPECT_EQ(manager->MatchSettings().levelSettings.leftCharacterXPosition,
            before.levelSettings.leftCharacterXPosition);
  // A message that is turned down gets no reply either, so the peer's list has to keep its length.
  EXPECT_EQ(peer.received.size(), sent) << "never answered";
  EXPECT_EQ(matchesCreated, created);
  // Exactly 1 also proves that the stage's own, regular messages were all accepted.
  EXPECT_EQ(manager->DroppedMessagesCount(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dropped a message"));
}

INSTANTIATE_TEST_SUITE_P(Table, MisplacedMessage, testing::ValuesIn(MisplacedMessages()),
                         [](const testing::TestParamInfo<Misplaced>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(OnlineManager, AFloodOfDroppedMessagesIsLoggedAtABoundedRate) {
  EnterMatch(true);
  engine::LogCapture log;
  // This is the health message that a main player does not accept, since it is the one who decides
  // health. Sent 1000 times with no frame stepped in between, it arrives as a single burst.
  for (int i = 0; i < 1000; ++i) peer.SendText(R"({"messageType":11,"health":1,"isLeftCharacter":true})");
  peer.Deliver();
  EXPECT_EQ(manager->DroppedMessagesCount(), 1000);
  // The counter stays exact while the log is limited: all 1000 drops are counted, but only 20 to
  // 30 of them may write an error.
  const int errors = log.Count(engine::LogLevel::Error);
  EXPECT_GE(errors, 20);
  EXPECT_LE(errors, 30);
}

TEST_F(OnlineManager, AnEmoteGoesBothWaysInTheMatch) {
  EnterMatch(false);
  std::vector<EmojiType> got;
  engine::Subscription s = MultiplayerManager::OnEmojiReceived.Add([&](EmojiType e) { got.push_back(e); });
  manager->SendEmojiToOpponent(EmojiType::Hello);
  ASSERT_NE(peer.Last<MultiplayerMessageEmoji>(K::Emoji), nullptr);
  EXPECT_EQ(peer.Last<MultiplayerMessageEmoji>(K::Emoji)->emojiType, EmojiType::Hello);
  // The table above has an emote dropped while the game is still searching. Here one is accepted
  // because the match has begun.
  peer.Send(MultiplayerMessageEmoji{K::Emoji, EmojiType::Bye});
  peer.Deliver();
  EXPECT_EQ(got, std::vector<EmojiType>{EmojiType::Bye});
}

TEST_F(OnlineManager, TheGamesStopOfAnOnlineMatchStopsTheServicesMatch) {
  EnterMatch(true);
  GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // The stop is meant for online matches, so the game type is set to Multiplayer before the event
  // is raised.
  game->set_CurrentGameType(GameType::Multiplayer);
  GameManager::OnGameStop.Invoke();
  EXPECT_EQ(manager->MatchState(), State::None);
  // The service is told once. A second stop for the same match would show up here as 2.
  EXPECT_EQ(peer.matchStops, 1);
}

}  // namespace
