// The other device of an online match, played by a script: it takes every text the game hands to
// the match service, reads and checks it (it must read, be of a kind the game's role may send and
// come at a time it may come), keeps its own record of the match from the messages, and answers
// through the service's callbacks. Its texts arrive on Deliver, as a transport delivers them later.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "match/online/MultiplayerMessages.h"
#include "match/online/ZuMultiplayerManager.h"

namespace online_test {

using K = MultiplayerMessageType;

class ScriptedPeer {
 public:
  // Which device simulates the match: the game's (the peer mirrors) or the peer's.
  enum class Role { Undecided, GameIsMain, PeerIsMain };

  ScriptedPeer() {
    sent = ZuMultiplayerManager::OnMessageSentToOpponent.Add([this](const std::string& text) { Take(text); });
    stops = ZuMultiplayerManager::OnMatchStopped.Add([this] { ++matchStops; });
  }

  template <class T>
  void Send(const T& record) {
    outbox.push_back(MultiplayerMessageWriter::Write(record));
  }
  void SendText(std::string text) { outbox.push_back(std::move(text)); }
  void SendBare(K kind) { Send(MultiplayerMessage{kind}); }
  void SendIdentifier(float number, std::string character = "com.test.peer", std::string country = "DE",
                      std::string nickname = "Peer") {
    Send(MultiplayerMessageMainPlayerIdentifier{K::MainPlayerIdentifier, number, std::move(character),
                                                std::move(country), std::move(nickname)});
  }
  // Hands the queued texts to the game, in order.
  void Deliver() {
    while (!outbox.empty()) {
      const std::string text = outbox.front();
      outbox.pop_front();
      ZuMultiplayerManager::ReceiveMessageFromOpponent(text);
    }
  }

  // The messages of a kind the game sent.
  int Count(K kind) const {
    int n = 0;
    for (const AnyMultiplayerMessage& m : received) n += KindOf(m) == kind ? 1 : 0;
    return n;
  }
  template <class T>
  const T* Last(K kind) const {
    for (auto it = received.rbegin(); it != received.rend(); ++it)
      if (KindOf(*it) == kind) return std::get_if<T>(&*it);
    return nullptr;
  }

  Role role = Role::Undecided;
  // The side whose turn it is in the peer's record: true while the left (main player's) fighter is.
  bool leftActive = true;
  // The peer's record of the duel from the messages.
  float health[2] = {0, 0};  // left, right
  int switches = 0;
  std::vector<AnyMultiplayerMessage> received;
  std::vector<std::string> problems;  // everything the peer found wrong with what it got
  std::function<void(const AnyMultiplayerMessage&)> onMessage;  // the script's reaction
  int matchStops = 0;

 private:
  void Take(const std::string& text) {
    std::string error;
    std::optional<AnyMultiplayerMessage> message = MultiplayerMessageReader::Read(text, error);
    if (!message) {
      problems.push_back("unreadable: " + error + ": " + text.substr(0, 200));
      return;
    }
    const K kind = KindOf(*message);
    const bool gameIsMain = role == Role::GameIsMain;
    const bool mainOnly = kind == K::LevelSettings || kind == K::CreateMatch || kind == K::SwitchCharacter ||
                          kind == K::RestoreRagdoll || kind == K::EmissionSettings || kind == K::Health ||
                          kind == K::RagdollTransform || kind == K::ApplyRagdoll ||
                          kind == K::WeaponCollideCharacter;
    if (mainOnly && !gameIsMain) problems.push_back("a main player's kind from the secondary: " + text);
    if (kind == K::ReadyToStart && role != Role::PeerIsMain)
      problems.push_back("ready-to-start from the main");
    // Aim, release and taps come only from the owner of the active fighter.
    if (kind == K::WeaponAiming || kind == K::WeaponShoot || kind == K::WeaponActivation) {
      const bool gamesTurn = gameIsMain ? leftActive : !leftActive;
      if (!gamesTurn) problems.push_back("an aim or tap on the peer's turn: " + text);
    }
    if (kind == K::SwitchCharacter) {
      leftActive = !leftActive;
      ++switches;
    }
    if (const auto* h = std::get_if<MultiplayerMessageHealth>(&*message))
      health[h->isLeftCharacter ? 0 : 1] = h->health;
    received.push_back(*message);
    if (onMessage) onMessage(*message);
  }

  std::deque<std::string> outbox;
  engine::Subscription sent, stops;
};

}  // namespace online_test
