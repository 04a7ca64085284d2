// The platform's match service: authentication, matchmaking, invitations and text messages to the
// opponent. Its answers come as messages of one text to the bridge's scene object (MessageRouter),
// so they are delivered on the main thread, whole and in order.
//
// The desktop service performs no call: the six operations do nothing, the player is never
// authenticated and no answer ever comes.
#pragma once

#include <string>

#include "engine/platform/ServiceOverride.h"

namespace engine {

class MatchService {
 public:
  // The scene object that receives the answers, and the answers' method names.
  static constexpr const char* kBridgeObject = "ZuMultiplayerManager";
  static constexpr const char* kLocalPlayerAuthenticated = "LocalPlayerAuthenticated";
  static constexpr const char* kAllOpponentsFound = "AllOpponentsFound";
  static constexpr const char* kPlayerAcceptedInvitation = "PlayerAcceptedInvitation";
  static constexpr const char* kPlayerConnected = "PlayerConnected";
  static constexpr const char* kMatchmakerCancelled = "MatchmakerCancelled";
  static constexpr const char* kReceiveMessageFromOpponent = "ReceiveMessageFromOpponent";
  static constexpr const char* kPlayerDisconnected =
      "PlayerDisconnected";  // JSON integer, non-zero: we dropped

  virtual ~MatchService() = default;

  virtual void TryRegisterInviteListener() = 0;
  virtual void AuthenticateLocalPlayer() = 0;
  virtual void ForceGameCenterAlert() = 0;
  virtual void SendMessageToOpponent(const std::string& text) = 0;
  virtual void FindMatch() = 0;
  virtual void StopMatch() = 0;

  virtual bool IsLocalPlayerAuthenticated() const = 0;
  virtual bool IsCurrentGameVersionNotTheLatest() const = 0;
  virtual std::string LocalPlayerCountryCode() const = 0;
  virtual std::string LocalPlayerNickname() const = 0;

  static MatchService& Current();
  [[nodiscard]] static ServiceSlot<MatchService>::Override Install(MatchService& replacement);

 protected:
  // An answer to the bridge; any thread.
  static void Answer(const std::string& method, const std::string& text);
};

class DesktopMatchService : public MatchService {
 public:
  static constexpr const char* kCountryCode = "BY";
  static constexpr const char* kNickname = "Player";

  void TryRegisterInviteListener() override {}
  void AuthenticateLocalPlayer() override {}
  void ForceGameCenterAlert() override {}
  void SendMessageToOpponent(const std::string&) override {}
  void FindMatch() override {}
  void StopMatch() override {}

  bool IsLocalPlayerAuthenticated() const override { return false; }
  bool IsCurrentGameVersionNotTheLatest() const override { return false; }
  std::string LocalPlayerCountryCode() const override { return kCountryCode; }
  std::string LocalPlayerNickname() const override { return kNickname; }
};

}  // namespace engine
