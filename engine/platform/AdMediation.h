// The advertising mediation SDK: banners and interstitials by ad unit. Its events are raised on the
// main thread; the managers subscribe while they are active.
//
// There are no ad networks on the desktop: every call is recorded, and each banner or interstitial
// request is answered, on the next frame, as failed to load, as an SDK with nothing to fill does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/ServiceOverride.h"

namespace engine {

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void ReportAppOpen() = 0;
  virtual void LoadBannerPlugins(const std::vector<std::string>& adUnits) = 0;
  virtual void LoadInterstitialPlugins(const std::vector<std::string>& adUnits) = 0;
  // At the bottom centre of the screen, the only place the game puts a banner.
  virtual void CreateBanner(const std::string& adUnit) = 0;
  virtual void SetBannerVisible(const std::string& adUnit, bool visible) = 0;
  virtual void DestroyBanner(const std::string& adUnit) = 0;
  virtual void RequestInterstitial(const std::string& adUnit, const std::string& keywords) = 0;
  virtual void ShowInterstitial(const std::string& adUnit) = 0;

  // The SDK's answers, whichever implementation is installed.
  static inline Event<float> onAdLoadedEvent;                            // banner height
  static inline Event<const std::string&> onAdFailedEvent;               // message
  static inline Event<const std::string&> onAdClickedEvent;              // ad unit
  static inline Event<const std::string&> onInterstitialLoadedEvent;     // ad unit
  static inline Event<const std::string&> onInterstitialFailedEvent;     // message
  static inline Event<const std::string&> onInterstitialShownEvent;      // ad unit
  static inline Event<const std::string&> onInterstitialClickedEvent;    // ad unit
  static inline Event<const std::string&> onInterstitialDismissedEvent;  // ad unit
  static inline Event<const std::string&> onInterstitialExpiredEvent;    // ad unit

  // The SDK in use (the desktop one unless replaced).
  static AdMediation& Current();
  [[nodiscard]] static ServiceSlot<AdMediation>::Override Install(AdMediation& replacement);
};

class DesktopAdMediation : public AdMediation {
 public:
  static constexpr const char* kNoFill = "No ad network on this platform";

  void ReportAppOpen() override;
  void LoadBannerPlugins(const std::vector<std::string>& adUnits) override;
  void LoadInterstitialPlugins(const std::vector<std::string>& adUnits) override;
  void CreateBanner(const std::string& adUnit) override;
  void SetBannerVisible(const std::string& adUnit, bool visible) override;
  void DestroyBanner(const std::string& adUnit) override;
  void RequestInterstitial(const std::string& adUnit, const std::string& keywords) override;
  void ShowInterstitial(const std::string& adUnit) override;

  // "Operation(arguments)", oldest first.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  void Record(std::string call);
  std::vector<std::string> calls_;
};

}  // namespace engine
