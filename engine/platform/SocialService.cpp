#include "engine/platform/SocialService.h"

#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

namespace {
ServiceSlot<SocialService>& Slot() {
  static ServiceSlot<SocialService> slot;
  return slot;
}
}  // namespace

SocialService& SocialService::Current() {
  static DesktopSocialService desktop;
  return Slot().Get(desktop);
}

ServiceSlot<SocialService>::Override SocialService::Install(SocialService& replacement) {
  return Slot().Install(replacement);
}

void DesktopSocialService::SignIn(SignInCompletion completion) {
  ++signIns_;
  Log::Info("Social sign-in: no social service on this platform");
  if (completion)
    MainThreadQueue::Main().Enqueue([completion = std::move(completion)] { completion(false); });
}

void DesktopSocialService::ReportLeaderboardScore(const std::string&, int64_t) {}

void DesktopSocialService::ReportAchievementProgress(const std::string&, double) {}

void DesktopSocialService::SaveToCloud(std::vector<uint8_t>) {}

void DesktopSocialService::LoadFromCloud(CloudLoadCompletion completion) {
  if (completion)
    MainThreadQueue::Main().Enqueue([completion = std::move(completion)] { completion(std::nullopt); });
}

}  // namespace engine
