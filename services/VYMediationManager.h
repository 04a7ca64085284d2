// The manager over the advertising mediation SDK: ad units per place, the gameplay banner and the
// interstitials, one at a time, with the "advertising" analytics events. The one created registers
// itself as the instance; the SDK's events are heard while it is active.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/InterstitialLocation.h"

enum class BannerLocation : int { GAMEPLAY = 0 };

class VYMediationManager : public engine::Behaviour {
 public:
  static constexpr const char* kNoNetworkError =
      "Can't request an interstitial because there is no network connectivity";

  // The registered manager, or null.
  static VYMediationManager* instance() { return engine::IsAlive(instance_) ? instance_.get() : nullptr; }

  std::vector<std::string> _achievementIntertitialAdUnits;
  std::vector<std::string> _gameplayIntertitialAdUnits;
  std::vector<std::string> _settingsIntertitialAdUnits;
  std::vector<std::string> _gameplayBannerAdUnits;

  void InitializeInterstitials();
  void RequestIntertitial(InterstitialLocation place);
  void ShowInterstitial();
  bool IsInterstitialReady() const {
    return _requestedInterstitialAdUnit.has_value() && _isInterstitialLoaded;
  }
  const std::optional<std::string>& RequestedInterstitialAdUnit() const {
    return _requestedInterstitialAdUnit;
  }

  void CreateBanner();
  void SetBannerVisibility(bool visible);
  void DestroyBanner();
  bool IsBannerVisible() const { return _bannerLoaded && _bannerIsShowing; }
  bool HasBanner() const { return _createdBannerAdUnit.has_value(); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void onAdLoadedEvent(float height);
  void onAdFailedEvent(const std::string& message);
  void onAdClickedEvent(const std::string& adUnit);
  void onInterstitialLoadedEvent(const std::string& adUnit);
  void onInterstitialFailedEvent(const std::string& message);
  void onInterstitialShownEvent(const std::string& adUnit);
  void onInterstitialClickedEvent(const std::string& adUnit);
  void onInterstitialDismissedEvent(const std::string& adUnit);
  void onInterstitialExpiredEvent(const std::string& adUnit);
  // One of the list, uniformly; the empty text for an empty list. Its own generator: the ads never
  // take numbers from the game's random sequence.
  std::string Pick(const std::vector<std::string>& list);

  bool _initialized = false;
  std::optional<std::string> _createdBannerAdUnit;
  bool _bannerLoaded = false;
  bool _bannerIsShowing = false;
  std::optional<std::string> _requestedInterstitialAdUnit;
  bool _isInterstitialLoaded = false;
  std::minstd_rand random_{20260310u};
  engine::Subscriptions sdk_;
  static inline engine::Ref<VYMediationManager> instance_;
};
