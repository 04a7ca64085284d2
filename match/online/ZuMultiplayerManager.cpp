#include "match/online/ZuMultiplayerManager.h"

#include "engine/core/Log.h"
#include "foundation/data/JSONParser.h"
#include "foundation/data/Json.h"

void ZuMultiplayerManager::TryRegisterInviteListener() {
  if (standIn.present) return;  // the stand-in brings its invitations through the callbacks
  engine::Log::Info("[ZuMultiplayerManager] no match service here: no invitations arrive");
}
void ZuMultiplayerManager::AuthenticateLocalPlayer() {
  if (standIn.present) {
    // This only raises the request; success is reported separately, when LocalPlayerAuthenticated
    // is called.
    OnAuthenticationRequested.Invoke();
    return;
  }
  engine::Log::Info("[ZuMultiplayerManager] no match service here: sign-in is not asked");
}
void ZuMultiplayerManager::ForceGameCenterAlert() {
  engine::Log::Info("[ZuMultiplayerManager] no match service here: no sign-in alert");
}
void ZuMultiplayerManager::SendMessageToOpponent(const std::string& text) {
  OnMessageSentToOpponent.Invoke(text);
}
void ZuMultiplayerManager::FindMatch() {
  if (standIn.present) {
    OnFindMatchRequested.Invoke();
    return;
  }
  engine::Log::Info("[ZuMultiplayerManager] no match service here: no matchmaking");
}
void ZuMultiplayerManager::StopMatch() { OnMatchStopped.Invoke(); }

void ZuMultiplayerManager::LocalPlayerAuthenticated(std::string_view) {
  if (!OnLocalPlayerAuthenticated.empty()) OnLocalPlayerAuthenticated.Invoke();
}
void ZuMultiplayerManager::AllOpponentsFound(std::string_view) {
  if (!OnAllOpponentsFound.empty()) OnAllOpponentsFound.Invoke();
}
void ZuMultiplayerManager::PlayerAcceptedInvitation(std::string_view) {
  if (!OnPlayerAcceptedInvitation.empty()) OnPlayerAcceptedInvitation.Invoke();
}
void ZuMultiplayerManager::PlayerConnected(std::string_view) {
  if (!OnPlayerConnected.empty()) OnPlayerConnected.Invoke();
}
void ZuMultiplayerManager::MatchmakerCancelled(std::string_view) {
  if (!OnMatchmakerCancelled.empty()) OnMatchmakerCancelled.Invoke();
}
void ZuMultiplayerManager::ReceiveMessageFromOpponent(std::string_view text) {
  // The event takes a std::string, so the view is copied and the caller's buffer need only last
  // for this call.
  if (!OnReceiveMessageFromOpponent.empty()) OnReceiveMessageFromOpponent.Invoke(std::string(text));
}
void ZuMultiplayerManager::PlayerDisconnected(std::string_view text) {
  // With no listener the text is not even parsed, so a malformed report goes unlogged.
  if (OnPlayerDisconnected.empty()) return;
  int64_t flag = 0;
  if (!Json::Deserialize(text, flag)) {
    engine::Log::Error(
        "[ZuMultiplayerManager] a disconnect report without its integer: taken as the opponent's");
    // Reset so the outcome does not depend on what a failed parse left in the flag.
    flag = 0;
  }
  // "1" gives true, the local player's drop; "0" gives false, and so does unparsable text such as
  // "abc".
  OnPlayerDisconnected.Invoke(flag != 0);
}
