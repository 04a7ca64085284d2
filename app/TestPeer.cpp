/*
 * Plays the other side of an online match inside the game's own process, by answering the match
 * service's events and the messages the game sends. Nothing is answered on the spot: replies go
 * through a queue of actions with due frames, which OnAfterUpdate drains before it looks at the
 * menu and the peer's turn. The CreateMatch message opens a match and clears its counters, and the
 * match's end writes two records, one built from the messages and one from the game's own level,
 * so that they can be compared. Frame counts time the messages, while game time measures the pause
 * before a throw.
 */
#include "app/TestPeer.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <variant>

#include "combat/fighter/Character.h"
#include "engine/core/FileIo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/gui/GUIScreenManager.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/online/LevelMultiplayer.h"
#include "match/online/MultiplayerManager.h"
#include "match/online/ZuMultiplayerManager.h"
#include "profile/ShopItem.h"
#include "profile/ShopManager.h"

namespace {

using K = MultiplayerMessageType;

// Frames a text takes from one device to the other.
constexpr int kTransportFrames = 2;
// Frames the menu shows at rest before the invitation comes.
constexpr int kMenuFramesBeforeInvitation = 90;
// Frames from the service's news to its next one (signed in, then found; connected).
constexpr int kServiceFrames = 10;
// The peer's throw: held a moment, aimed, then let go up and away from the game's fighter.
constexpr float kThinkSeconds = 1.0f;
constexpr int kAimFrames = 8;
constexpr float kThrowAngle = 60;
constexpr float kThrowSpeed = 500;
constexpr const char* kPeerCountry = "DE";
constexpr const char* kPeerNickname = "Peer";

// Null both when there is no level and when the current one is not an online level, since the cast
// then fails; callers take either as nothing to do.
LevelMultiplayer* OnlineLevel() {
  const LevelsManager* levels = LevelsManager::InstanceIfExist();
  return levels ? dynamic_cast<LevelMultiplayer*>(levels->CurrentLevel()) : nullptr;
}

std::string HealthText(const std::optional<float>& health) {
  if (!health) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(std::max(*health, 0.0f)));
  return text;
}

}  // namespace

TestPeer::TestPeer(std::filesystem::path folder, Mode mode) : folder_(std::move(folder)), mode_(mode) {
  // The records of an earlier run must not pass for this run's.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("online-") && name.ends_with(".json")) std::filesystem::remove(entry.path(), ec);
  }
  using Z = ZuMultiplayerManager;
  Z::SetStandIn({.present = true, .reachable = true});
  // The handlers capture this, so they must not outlive the object; the destructor clears them.
  subscriptions_ += Z::OnMessageSentToOpponent.Add([this](const std::string& text) { Take(text); });
  subscriptions_ += Z::OnAuthenticationRequested.Add(
      [this] { Later([] { ZuMultiplayerManager::LocalPlayerAuthenticated(""); }, kServiceFrames); });
  subscriptions_ += Z::OnFindMatchRequested.Add(
      [this] { Later([] { ZuMultiplayerManager::AllOpponentsFound(""); }, kServiceFrames); });
  // Forgetting the last number lets the next round's identifier be answered even if it repeats the
  // old one.
  subscriptions_ += Z::OnMatchStopped.Add([this] {
    inMatch_ = false;
    identifierSent_ = false;
    lastTheirNumber_ = -1;
  });
  // The game's own count of turn changes, kept apart from the SwitchCharacter messages that the
  // peer counts in Take.
  subscriptions_ += Level::OnPlayerChanged.Add([this](int) {
    const LevelMultiplayer* level = OnlineLevel();
    if (inMatch_ && level && !level->IsLevelFinished()) ++gameSwitches_;
  });
  subscriptions_ += GameManager::OnMatchEnd.Add([this](const GameManager::MatchEndReport& report) {
    if (report.gameType == GameType::Multiplayer && inMatch_) WriteRecords(report);
  });
  engine::Log::Info("[TestPeer] a scripted peer stands in for the match service (",
                    mode == Mode::Invite ? "it invites" : "it waits to be found", ")");
}

TestPeer::~TestPeer() {
  subscriptions_.Clear();
  ZuMultiplayerManager::SetStandIn({});
}

void TestPeer::Later(std::function<void()> action, int frames) {
  pending_.push_back({engine::Time::frameCount() + frames, std::move(action)});
}

// The text moves into the queued action because it is delivered frames after the caller has
// returned: sent on frame 100, it is due on frame 102.
void TestPeer::Send(std::string text) {
  Later([text = std::move(text)] { ZuMultiplayerManager::ReceiveMessageFromOpponent(text); },
        kTransportFrames);
}

void TestPeer::OnAfterUpdate() {
  // What is due now; an action may queue more, which wait for their own frame.
  const int now = engine::Time::frameCount();
  // Due actions are moved out before they run, because an action that calls Later pushes into
  // pending_ and would invalidate the iterator of this loop. Queue order is kept, so two texts due
  // on the same frame arrive in the order they were sent.
  std::deque<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->dueFrame <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) p.action();
  InviteWhenMenuShows();
  PlayTurn();
}

// --- what the game sends ---

void TestPeer::Take(const std::string& text) {
  std::string error;
  const std::optional<AnyMultiplayerMessage> message = MultiplayerMessageReader::Read(text, error);
  if (!message) {
    engine::Log::Error("[TestPeer] the game sent an unreadable message: ", error);
    // Counted only within a match, as CreateMatch starts a fresh record.
    if (inMatch_) ++peer_.unreadable;
    return;
  }
  switch (KindOf(*message)) {
    case K::MainPlayerIdentifier:
      ReplyIdentifier(std::get<MultiplayerMessageMainPlayerIdentifier>(*message));
      break;
    case K::LevelSettings:
      Send(MultiplayerMessageWriter::Write(MultiplayerMessage{K::ReadyToStart}));
      break;
    case K::CreateMatch:
      inMatch_ = true;
      peer_ = Record{};
      gameSwitches_ = 0;
      gameStartHealth_[0].reset();
      gameStartHealth_[1].reset();
      turnSeenAt_ = -1;
      threw_ = false;
      engine::Log::Info("[TestPeer] the online match is created");
      break;
    case K::SwitchCharacter:
      // Besides the count, this rearms PlayTurn: after a throw, threw_ stays set until this
      // message or a new match clears it.
      ++peer_.switches;
      turnSeenAt_ = -1;
      threw_ = false;
      break;
    case K::Health: {
      // Only the latest value for a side is kept, and a side never mentioned stays empty, which
      // WriteRecords does not take for a fall.
      const auto& health = std::get<MultiplayerMessageHealth>(*message);
      (health.isLeftCharacter ? peer_.leftHealth : peer_.rightHealth) = health.health;
      break;
    }
    default:
      break;
  }
}

// Takes the first fitting character in the shop's order; without a shop or a fitting character the
// peer plays the game's own, whose tier is equal.
std::string TestPeer::PeerCharacter(const std::string& gameCharacter) const {
  // A character of no lower tier than the game's: the game's device is elected to simulate.
  const int tier = MultiplayerManager::CharacterDifficultByID(gameCharacter);
  if (ShopManager* shop = ShopManager::InstanceIfExist())
    for (const ShopItemCharacter* c : shop->AvailableCharacters())
      if (c && c->ProductID() != gameCharacter &&
          MultiplayerManager::CharacterDifficultByID(c->ProductID()) >= tier)
        return c->ProductID();
  return gameCharacter;
}

void TestPeer::ReplyIdentifier(const MultiplayerMessageMainPlayerIdentifier& theirs) {
  // The game repeats its identifier within a round: one answer per number.
  if (identifierSent_ && theirs.randomNumber == lastTheirNumber_) return;
  identifierSent_ = true;
  lastTheirNumber_ = theirs.randomNumber;
  MultiplayerMessageMainPlayerIdentifier mine;
  // For example, 0.8 is answered with 0.4.
  mine.randomNumber = theirs.randomNumber * 0.5f;  // lower: an equal tier elects the game
  mine.characterID = PeerCharacter(theirs.characterID);
  mine.playerCountryCode = kPeerCountry;
  mine.playerNickname = kPeerNickname;
  engine::Log::Info("[TestPeer] the peer plays ", mine.characterID);
  Send(MultiplayerMessageWriter::Write(mine));
}

// --- the peer's side ---

void TestPeer::InviteWhenMenuShows() {
  // invited_ is never cleared here, so there is one invitation per object.
  if (mode_ != Mode::Invite || invited_) return;
  const GUIScreenManager* screens = GUIScreenManager::InstanceIfExist();
  const GUIPopupManager* popups = GUIPopupManager::InstanceIfExist();
  const GameManager* game = GameManager::InstanceIfExist();
  const bool atRest = screens && screens->ActiveScreen() == GUIScreenType::Main && game &&
                      !game->isTapToStartOverlayShown && !(popups && popups->ActivePopup());
  // Counts consecutive frames: a popup or another screen, even for one frame, starts the wait
  // again from zero.
  menuFrames_ = atRest ? menuFrames_ + 1 : 0;
  if (menuFrames_ < kMenuFramesBeforeInvitation) return;
  invited_ = true;
  engine::Log::Info("[TestPeer] the peer invites the player; the invitation is accepted");
  ZuMultiplayerManager::PlayerAcceptedInvitation("");
  Later([] { ZuMultiplayerManager::PlayerConnected(""); }, kServiceFrames);
}

void TestPeer::PlayTurn() {
  LevelMultiplayer* level = inMatch_ ? OnlineLevel() : nullptr;
  if (!level) return;
  const Character* left = level->CharacterFirst();
  const Character* right = level->CharacterSecond();
  // The health at first sight of the fighter, kept as the baseline that WriteRecords compares with
  // at the end.
  if (!gameStartHealth_[0] && left) gameStartHealth_[0] = left->Health();
  if (!gameStartHealth_[1] && right) gameStartHealth_[1] = right->Health();
  // The peer's fighter is the right one: the game simulates.
  if (level->IsLevelFinished() || threw_ || !right || level->ActiveCharacter() != right ||
      !level->CurrentWeapon() || level->IsWeaponReleased()) {
    // A turn interrupted before the throw loses its waiting time, so the full pause runs again.
    if (!threw_) turnSeenAt_ = -1;
    return;
  }
  if (turnSeenAt_ < 0) turnSeenAt_ = engine::Time::time();
  if (engine::Time::time() - turnSeenAt_ < kThinkSeconds) return;
  // Set before the shot goes out, so the frames spent aiming do not start a second throw.
  threw_ = true;
  Send(MultiplayerMessageWriter::Write(
      MultiplayerMessageShootSettings{K::WeaponAiming, kThrowAngle, kThrowSpeed / 2}));
  // Decided on frame 100, the aim at speed 250 arrives on frame 102; the shot at 500 is sent on
  // frame 108 and arrives on 110, after the aim.
  Later(
      [this] {
        Send(MultiplayerMessageWriter::Write(
            MultiplayerMessageShootSettings{K::WeaponShoot, kThrowAngle, kThrowSpeed}));
      },
      kAimFrames);
}

// --- the records ---

std::string TestPeer::RecordJson(const Record& record) {
  // The loser needs no escaping, as WriteRecords sets it only to none, left or right.
  return "{\"loser\": \"" + record.loser + "\", \"switches\": " + std::to_string(record.switches) +
         ", \"leftHealth\": " + HealthText(record.leftHealth) +
         ", \"rightHealth\": " + HealthText(record.rightHealth) +
         ", \"unreadable\": " + std::to_string(record.unreadable) + "}\n";
}

void TestPeer::WriteRecords(const GameManager::MatchEndReport& report) {
  ++matches_;
  // The peer's: from the messages alone. The fallen side is the one last reported at 0.
  Record peer = peer_;
  const bool leftDown = peer.leftHealth && *peer.leftHealth <= 0;
  const bool rightDown = peer.rightHealth && *peer.rightHealth <= 0;
  // Both sides down, or neither, gives none.
  peer.loser = leftDown == rightDown ? "none" : leftDown ? "left" : "right";
  // The game's: from its match; a fighter's health only when it changed, as only a change is told.
  Record game;
  game.switches = gameSwitches_;
  // The game's fighter is the left one, so a win means that the right side lost.
  game.loser = report.result == "WON" ? "right" : report.result == "LOST" ? "left" : "none";
  // If the level is already gone, both healths stay empty and are written as null.
  if (const LevelMultiplayer* level = OnlineLevel()) {
    const Character* sides[2] = {level->CharacterFirst(), level->CharacterSecond()};
    std::optional<float>* shown[2] = {&game.leftHealth, &game.rightHealth};
    for (int i = 0; i < 2; ++i)
      if (sides[i] && gameStartHealth_[i] && sides[i]->Health() != *gameStartHealth_[i])
        *shown[i] = sides[i]->Health();
  }
  // Numbered from 1 for this object: the first match gives online-1-game.json and
  // online-1-peer.json.
  const std::string n = std::to_string(matches_);
  for (const auto& [name, record] : {std::pair{"game", &game}, std::pair{"peer", &peer}}) {
    const std::filesystem::path path = folder_ / ("online-" + n + "-" + name + ".json");
    std::string why;
    if (!engine::WriteFileAtomically(path, RecordJson(*record), &why))
      engine::Log::Error("[TestPeer] cannot write ", path.string(), ": ", why);
  }
  const auto line = [](std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  };
  engine::Log::Info("[TestPeer] online match ", n, " ended: game ", line(RecordJson(game)), ", peer ",
                    line(RecordJson(peer)));
  // Closes the match, so a second end report writes nothing, and the next identifier is answered
  // afresh.
  inMatch_ = false;
  identifierSent_ = false;
  lastTheirNumber_ = -1;
}
