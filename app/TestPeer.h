// For scripted players in tests: the other device of an online match, standing in for the match
// service the platform does not have here. It answers the reachability check, sign-in and
// matchmaking, can invite the local player, and plays the opponent's side of the duel by the real
// protocol messages: the game's device is always elected to simulate the match (the peer sends the
// lower number and a character of no lower tier), and on the peer's turns it aims and throws as a
// remote player would. It keeps its own record of each match from the messages alone, and the game's
// record from the match itself, and writes both into the report folder for the script to compare.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "match/GameManager.h"
#include "match/online/MultiplayerMessages.h"

class TestPeer : public engine::System {
 public:
  enum class Mode {
    Match,   // waits to be found by the game's matchmaking
    Invite,  // also invites the local player once, when the menu first shows
  };
  // The peer's record of a match: what it knows from the messages.
  struct Record {
    std::optional<float> leftHealth, rightHealth;  // the last reported, shown (never below 0)
    int switches = 0;
    std::string loser;   // "left", "right" or "none"
    int unreadable = 0;  // texts from the other side that did not read (the game's record: none)
  };

  TestPeer(std::filesystem::path folder, Mode mode);
  ~TestPeer() override;
  TestPeer(const TestPeer&) = delete;
  TestPeer& operator=(const TestPeer&) = delete;

  void OnAfterUpdate() override;

  // The record as the script reads it.
  static std::string RecordJson(const Record& record);

 private:
  void Take(const std::string& text);
  void Later(std::function<void()> action, int frames = 2);
  void Send(std::string text);
  void ReplyIdentifier(const MultiplayerMessageMainPlayerIdentifier& theirs);
  void PlayTurn();
  void InviteWhenMenuShows();
  void WriteRecords(const GameManager::MatchEndReport& report);
  std::string PeerCharacter(const std::string& gameCharacter) const;

  struct Pending {
    int dueFrame;
    std::function<void()> action;
  };
  std::filesystem::path folder_;
  Mode mode_;
  std::deque<Pending> pending_;
  engine::Subscriptions subscriptions_;

  // The match in progress.
  bool inMatch_ = false;
  bool identifierSent_ = false;
  float lastTheirNumber_ = -1;
  Record peer_;
  int gameSwitches_ = 0;
  std::optional<float> gameStartHealth_[2];
  int matches_ = 0;
  // The peer's turn: the time its fighter was first seen holding a weapon, and whether it threw.
  float turnSeenAt_ = -1;
  bool threw_ = false;
  // Invitation: frames the menu has shown at rest, and whether the invitation went out.
  int menuFrames_ = 0;
  bool invited_ = false;
};
