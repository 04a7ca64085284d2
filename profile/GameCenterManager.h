// The profile's link to the platform's social service (engine::SocialService): sign-in, the only
// platform call here, whose completion arrives after the call has returned; the leaderboard and
// achievement reports (no call on this platform); and reading a downloaded cloud save in either
// record form.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/core/SceneSingleton.h"
#include "profile/CloudSaveDataObject.h"
#include "profile/CloudSaveJsonDTO.h"

class GameCenterManager : public SceneSingleton<GameCenterManager> {
 public:
  using CloudSaveDataObject = ::CloudSaveDataObject;

  static constexpr std::string_view TRIED_MANUAL_LOGIN = "tried_manual_login";
  static constexpr std::string_view kWinsLeaderboardId = "leaderboard_wins";
  static constexpr std::string_view kApplesLeaderboardId = "leaderboard_apples";
  static constexpr std::string_view kBirdsLeaderboardId = "leaderboard_birds";
  static constexpr float kNetworkRetrySeconds = 30;

  static inline engine::Event<> OnWillAuthenticate;
  static inline engine::Event<bool> OnAuthentication;

  // What runs after the next successful sign-in.
  std::function<void()> pendingAction;

  void Start() override;

  void OpenLeaderboard();
  void OpenAchievements();
  void LoginUser();

  bool isAuthenticated() const { return false; }
  std::string UserName() const { return {}; }

  static void ReportWinsLeaderboardScore(int) {}
  static void ReportApplesLeaderboardScore(int) {}
  static void ReportBirdsLeaderboardScore(int) {}
  static void ReportAchievementProgress(const std::string&) {}

  // A downloaded save in either form, as the new record; nothing (logged) when it is neither.
  static std::optional<CloudSaveJsonDTO> loadSave(std::span<const uint8_t> data);
  static CloudSaveJsonDTO convertOldToNew(const CloudSaveDataObject& old);

 private:
  engine::Routine WaitForNetwork();
};
