/*
 * Runs the sign-in and turns downloaded save bytes into the current record form. LoginUser raises
 * OnWillAuthenticate, and its completion raises OnAuthentication, asks the cloud manager to load
 * and then runs pendingAction. The save readers are static and use no state of the manager.
 */
#include "profile/GameCenterManager.h"

#include "engine/core/Log.h"
#include "engine/core/SystemInfo.h"
#include "engine/platform/SocialService.h"
#include "profile/CloudSaveManager.h"

void GameCenterManager::Start() { StartRoutine(WaitForNetwork()); }

engine::Routine GameCenterManager::WaitForNetwork() {
  // Checks again every kNetworkRetrySeconds (30) and gives up control in between, so the game
  // keeps running. Once a network is reachable it writes one log line and ends; it does not sign
  // in.
  while (engine::SystemInfo::internetReachability() == engine::NetworkReachability::NotReachable)
    co_await engine::WaitForSeconds{kNetworkRetrySeconds};
  engine::Log::Info("[Cloud] - Is not authenticated");
}

// The pending action opens the view once signed in; it does not sign in again (which would raise
// both sign-in events a second time). No view exists on this platform.
void GameCenterManager::OpenLeaderboard() {
  // Even a lambda that does nothing makes pendingAction count as set. It replaces an action still
  // waiting from an earlier call.
  pendingAction = [] {};
  LoginUser();
}

void GameCenterManager::OpenAchievements() {
  pendingAction = [] {};
  LoginUser();
}

void GameCenterManager::LoginUser() {
  OnWillAuthenticate.Invoke();
  // The completion arrives later, when this object may be gone, so it holds a Ref and tests
  // alive() before touching a member. The events are static and need no such test.
  engine::Ref<GameCenterManager> self(this);
  engine::SocialService::Current().SignIn([self](bool success) {
    OnAuthentication.Invoke(success);
    if (CloudSaveManager* cloud = CloudSaveManager::Instance()) cloud->LoadFromCloud();
    if (!success || !self.alive() || !self->pendingAction) return;
    // Moved out and cleared before the call, so it runs once and may itself set a new
    // pendingAction. After a failed sign-in this point is not reached and the action waits for the
    // next success.
    std::function<void()> action = std::move(self->pendingAction);
    self->pendingAction = nullptr;
    action();
  });
}

std::optional<CloudSaveJsonDTO> GameCenterManager::loadSave(std::span<const uint8_t> data) {
  std::optional<CloudSaveJsonDTO> record;
  // JSON is tried first; bytes that do not parse go to the binary reader, and just a failure of
  // both is logged as an error.
  if (CloudSaveJsonDTO::TryFromBytes(record, data)) {
    engine::Log::Info("[CloudSave] Successefull load");
    return record;
  }
  engine::Log::Info("[CloudSave] Could not read save as a JSON, converting from binary...");
  std::string error;
  std::optional<CloudSaveDataObject> old = CloudSaveDataObject::FromBytes(data, &error);
  if (!old) {
    engine::Log::Error("[CloudSave] Error converting save ", error);
    return std::nullopt;
  }
  return convertOldToNew(*old);
}

// Copies field by field; the game time becomes text on the way. A field not assigned here keeps
// the new record's default, so a value added to both forms has to be added here as well.
CloudSaveJsonDTO GameCenterManager::convertOldToNew(const CloudSaveDataObject& old) {
  CloudSaveJsonDTO record;
  record.coins = old.coins;
  record.birdsKilled = old.birdsKilled;
  record.highScoreBirdsKilled = old.highScoreBirdsKilled;
  record.fruitsSmashed = old.fruitsSmashed;
  record.highscoreFruitsSmashed = old.highscoreFruitsSmashed;
  record.totalDamageApplied = old.totalDamageApplied;
  record.winsCount = old.winsCount;
  record.losesCount = old.losesCount;
  record.matchesCountVsHuman = old.matchesCountVsHuman;
  record.matchesCount = old.matchesCount;
  record.totalGameTime = old.totalGameTime.ToString();
  record.openedChestsCount = old.openedChestsCount;
  record.freeChestsOpened = old.freeChestsOpened;
  record.unlockedGameTypes = old.unlockedGameTypes;
  record.lastCharacterKey = old.lastCharacterKey;
  record.doubleCoinsKey = old.doubleCoinsKey;
  record.videosWatched = old.videosWatched;
  record.tournamentEasyWin = old.tournamentEasyWin;
  record.tournamentMediumWin = old.tournamentMediumWin;
  record.tournamentHardWin = old.tournamentHardWin;
  record.charactersBoughtOnBucks = old.charactersBoughtOnBucks;
  record.giftsOpened = old.giftsOpened;
  record.spentBucks = old.spentBucks;
  record.defeatedCharacters = old.defeatedCharacters;
  return record;
}
