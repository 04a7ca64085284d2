// The platform's social service: sign-in, leaderboards, achievements and cloud storage.
// Completions always arrive on the main thread after the call that asked for them has returned;
// the game's sign-in sequence relies on it.
//
// There is no social service on the desktop: a sign-in fails (reported on the next frame), a
// cloud load finds nothing (likewise), and reports and cloud saves are dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ServiceOverride.h"

namespace engine {

class SocialService {
 public:
  using SignInCompletion = std::function<void(bool signedIn)>;
  using CloudLoadCompletion = std::function<void(std::optional<std::vector<uint8_t>> data)>;

  virtual ~SocialService() = default;

  virtual void SignIn(SignInCompletion completion) = 0;
  virtual void ReportLeaderboardScore(const std::string& leaderboardId, int64_t score) = 0;
  virtual void ReportAchievementProgress(const std::string& achievementId, double percent) = 0;
  virtual void SaveToCloud(std::vector<uint8_t> data) = 0;
  virtual void LoadFromCloud(CloudLoadCompletion completion) = 0;

  static SocialService& Current();
  [[nodiscard]] static ServiceSlot<SocialService>::Override Install(SocialService& replacement);
};

class DesktopSocialService : public SocialService {
 public:
  void SignIn(SignInCompletion completion) override;
  void ReportLeaderboardScore(const std::string& leaderboardId, int64_t score) override;
  void ReportAchievementProgress(const std::string& achievementId, double percent) override;
  void SaveToCloud(std::vector<uint8_t> data) override;
  void LoadFromCloud(CloudLoadCompletion completion) override;

  int signIns() const { return signIns_; }

 private:
  int signIns_ = 0;
};

}  // namespace engine
