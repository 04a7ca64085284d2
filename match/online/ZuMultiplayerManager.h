// The bridge to the platform's match service: sign-in, matchmaking, invitations and the message
// transport. This platform has no match service, so every operation performs nothing and no
// callback arrives from the system; the callbacks stay public so whatever stands in for the
// service (a scripted peer in the tests) reaches the game the way the service would. What the game
// sends is raised as OnMessageSentToOpponent, the one way the text leaves the bridge.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

// What a stand-in for the match service says of itself (see ZuMultiplayerManager::SetStandIn).
struct MatchServiceStandIn {
  bool present = false;
  bool reachable = false;
};

class ZuMultiplayerManager {
 public:
  // --- operations (nothing happens on this platform but a note in the log) ---
  static void TryRegisterInviteListener();
  static void AuthenticateLocalPlayer();
  static void ForceGameCenterAlert();
  static void SendMessageToOpponent(const std::string& text);
  static void FindMatch();
  static void StopMatch();

  // --- properties ---
  static bool IsLocalPlayerAuthenticated() { return false; }
  static bool IsCurrentGameVersionNotTheLatest() { return false; }
  static std::string LocalPlayerCountryCode() { return "BY"; }
  static std::string LocalPlayerNickname() { return "Player"; }

  // --- callbacks of the service, each with one text argument ---
  static void LocalPlayerAuthenticated(std::string_view text);
  static void AllOpponentsFound(std::string_view text);
  static void PlayerAcceptedInvitation(std::string_view text);
  static void PlayerConnected(std::string_view text);
  static void MatchmakerCancelled(std::string_view text);
  static void ReceiveMessageFromOpponent(std::string_view text);
  // The text is a JSON integer: not 0 when the local player dropped. Anything else is logged and
  // taken as the opponent's drop.
  static void PlayerDisconnected(std::string_view text);

  static inline engine::Event<> OnLocalPlayerAuthenticated;
  static inline engine::Event<> OnAllOpponentsFound;
  static inline engine::Event<> OnPlayerAcceptedInvitation;
  static inline engine::Event<> OnPlayerConnected;
  static inline engine::Event<> OnMatchmakerCancelled;
  static inline engine::Event<const std::string&> OnReceiveMessageFromOpponent;
  static inline engine::Event<bool> OnPlayerDisconnected;

  // Every text the game hands to the service, and the service's stop of the match.
  static inline engine::Event<const std::string&> OnMessageSentToOpponent;
  static inline engine::Event<> OnMatchStopped;

  // --- a stand-in for the service (the scripted peer of the windowed tests) ---
  // The shipped game sets none, so online play stays closed. While one is set, sign-in and
  // matchmaking are raised as requests for it to answer through the callbacks above, and the
  // reachability check asks it instead of the network interfaces.
  using StandIn = MatchServiceStandIn;
  static void SetStandIn(StandIn value) { standIn = value; }
  static bool IsServiceAvailable() { return standIn.present; }
  // Whether the stand-in answers the reachability check; nothing when none is set.
  static std::optional<bool> StandInReachability() {
    return standIn.present ? std::optional<bool>(standIn.reachable) : std::nullopt;
  }
  static inline engine::Event<> OnAuthenticationRequested;
  static inline engine::Event<> OnFindMatchRequested;

 private:
  static inline StandIn standIn;
};
