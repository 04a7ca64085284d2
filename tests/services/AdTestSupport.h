// What the ad tests share: a system tree whose one network link is up or down, a mediation SDK
// that records calls and answers only when told, and the host calls the bridge made.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/SystemInfo.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/AndroidInterop.h"

namespace ads_test {

class FakeNetwork {
 public:
  FakeNetwork(const std::filesystem::path& folder, bool up) : root_(folder / "sys-root") { Set(up); }
  ~FakeNetwork() {
    engine::SystemInfo::SetSystemRoot("/");
    std::filesystem::remove_all(root_);
  }
  FakeNetwork(const FakeNetwork&) = delete;
  FakeNetwork& operator=(const FakeNetwork&) = delete;
  void Set(bool up) {
    const std::filesystem::path link = root_ / "sys/class/net/eth0";
    std::filesystem::create_directories(link);
    std::ofstream(link / "flags") << "0x1003\n";
    std::ofstream(link / "operstate") << (up ? "up\n" : "down\n");
    engine::SystemInfo::SetSystemRoot(root_);
  }

 private:
  std::filesystem::path root_;
};

// Records like the desktop SDK, and answers nothing by itself.
class QuietMediation : public engine::AdMediation {
 public:
  void ReportAppOpen() override { calls.push_back("ReportAppOpen"); }
  void LoadBannerPlugins(const std::vector<std::string>&) override { calls.push_back("LoadBannerPlugins"); }
  void LoadInterstitialPlugins(const std::vector<std::string>&) override {
    calls.push_back("LoadInterstitialPlugins");
  }
  void CreateBanner(const std::string& u) override { calls.push_back("CreateBanner(" + u + ")"); }
  void SetBannerVisible(const std::string& u, bool v) override {
    calls.push_back("SetBannerVisible(" + u + (v ? ",true)" : ",false)"));
  }
  void DestroyBanner(const std::string& u) override { calls.push_back("DestroyBanner(" + u + ")"); }
  void RequestInterstitial(const std::string& u, const std::string&) override {
    calls.push_back("RequestInterstitial(" + u + ")");
  }
  void ShowInterstitial(const std::string& u) override { calls.push_back("ShowInterstitial(" + u + ")"); }

  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }
  std::vector<std::string> calls;
};

inline engine::DesktopAndroidInterop& Host() {
  return dynamic_cast<engine::DesktopAndroidInterop&>(engine::AndroidInterop::Current());
}

// The host methods called, oldest first, with their first text argument after a colon.
inline std::vector<std::string> HostCalls() {
  std::vector<std::string> out;
  for (const engine::JavaCall& call : Host().calls()) {
    std::string line = call.method;
    if (!call.arguments.empty())
      if (const auto* text = std::get_if<std::string>(&call.arguments.front())) line += ":" + *text;
    out.push_back(line);
  }
  return out;
}

inline int CountOf(const std::vector<std::string>& list, const std::string& item) {
  int n = 0;
  for (const std::string& s : list) n += s == item;
  return n;
}

}  // namespace ads_test
