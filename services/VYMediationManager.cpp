/*
 * Drives the mediation SDK for interstitials and the banner and turns its events into state,
 * analytics and news for ZuSupersonicManager. An interstitial passes through a single slot: a
 * request stores the picked unit, the loaded event makes it ready, and showing, failure, dismissal
 * or expiry empties the slot. The banner has its own unit and two flags, loaded and wanted on
 * screen, which must both be true for it to count as visible. Awake has to copy the unit lists
 * before Start or a request uses them.
 */
#include "services/VYMediationManager.h"

#include "engine/core/Log.h"
#include "engine/platform/AdMediation.h"
#include "foundation/debug/CustomDebug.h"
#include "services/AdSettings.h"
#include "services/CorvantaUtils.h"
#include "services/GameBramoth.h"
#include "services/ZuSupersonicManager.h"

namespace {
using Ids = BramothIds;

void Track(const Ids::AdType& type, const Ids::AdPhase& phase) {
  if (GameBramoth* analytics = GameBramoth::InstanceIfExist())
    analytics->TrackAdvertising(type, phase, nullptr);
}
}  // namespace

void VYMediationManager::Awake() {
  instance_ = this;
  const AdSettings& settings = *AdSettings::Instance();
  _achievementIntertitialAdUnits = settings.achievementIntertitialAdUnits;
  _gameplayIntertitialAdUnits = settings.gameplayIntertitialAdUnits;
  _settingsIntertitialAdUnits = settings.settingsIntertitialAdUnits;
  _gameplayBannerAdUnits = settings.gameplayBannerAdUnits;
}

void VYMediationManager::Start() {
  engine::AdMediation& sdk = engine::AdMediation::Current();
  sdk.ReportAppOpen();
  // Interstitial units are not loaded here; they wait for InitializeInterstitials.
  sdk.LoadBannerPlugins(_gameplayBannerAdUnits);
}

// The handlers capture this, so OnDisable has to drop them; while disabled, the slot and the flags
// get no updates from the SDK.
void VYMediationManager::OnEnable() {
  using S = engine::AdMediation;
  sdk_ += S::onAdLoadedEvent.Add([this](float h) { onAdLoadedEvent(h); });
  sdk_ += S::onAdFailedEvent.Add([this](const std::string& m) { onAdFailedEvent(m); });
  sdk_ += S::onAdClickedEvent.Add([this](const std::string& u) { onAdClickedEvent(u); });
  sdk_ += S::onInterstitialLoadedEvent.Add([this](const std::string& u) { onInterstitialLoadedEvent(u); });
  sdk_ += S::onInterstitialFailedEvent.Add([this](const std::string& m) { onInterstitialFailedEvent(m); });
  sdk_ += S::onInterstitialShownEvent.Add([this](const std::string& u) { onInterstitialShownEvent(u); });
  sdk_ += S::onInterstitialClickedEvent.Add([this](const std::string& u) { onInterstitialClickedEvent(u); });
  sdk_ +=
      S::onInterstitialDismissedEvent.Add([this](const std::string& u) { onInterstitialDismissedEvent(u); });
  sdk_ += S::onInterstitialExpiredEvent.Add([this](const std::string& u) { onInterstitialExpiredEvent(u); });
}

void VYMediationManager::OnDisable() { sdk_.Clear(); }

void VYMediationManager::OnDestroy() {
  // A manager that was replaced leaves its successor registered.
  if (instance_.get() == this) instance_ = nullptr;
}

std::string VYMediationManager::Pick(const std::vector<std::string>& list) {
  if (list.empty()) return {};
  // Both ends are inclusive: three units give 0 to 2. For an empty list size() - 1 would wrap to
  // the largest size_t, hence the return above.
  std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
  return list[pick(random_)];
}

void VYMediationManager::InitializeInterstitials() {
  if (!_initialized) {
    engine::AdMediation& sdk = engine::AdMediation::Current();
    sdk.LoadInterstitialPlugins(_achievementIntertitialAdUnits);
    sdk.LoadInterstitialPlugins(_gameplayIntertitialAdUnits);
    sdk.LoadInterstitialPlugins(_settingsIntertitialAdUnits);
    _initialized = true;
  }
  // Sent on every call, also when the units are already loaded, so a listener that came later
  // hears it too. True means set up here, not that an interstitial is ready.
  ZuSupersonicManager::InterstitialDidLoad(true);
}

void VYMediationManager::RequestIntertitial(InterstitialLocation place) {
  if (!CorvantaUtils::isNetworkAvailable()) {
    CustomDebug::LogError(kNoNetworkError);
    return;
  }
  if (_requestedInterstitialAdUnit) return;  // one at a time
  std::string unit;
  switch (place) {
    case InterstitialLocation::GAMEPLAY:
      unit = Pick(_gameplayIntertitialAdUnits);
      break;
    case InterstitialLocation::ACHIEVEMENTS:
      unit = Pick(_achievementIntertitialAdUnits);
      break;
    case InterstitialLocation::SETTINGS:
      unit = Pick(_settingsIntertitialAdUnits);
      break;
  }
  // The optional, not its text, marks an open request, so even the empty pick of an empty list
  // holds the slot.
  _requestedInterstitialAdUnit = unit;
  // Reset before the request goes out; afterwards it could wipe a loaded event raised during the
  // call.
  _isInterstitialLoaded = false;
  engine::AdMediation::Current().RequestInterstitial(unit, "");
  Track(Ids::AdType::INTERTITIAL, Ids::AdPhase::REQUEST);
}

void VYMediationManager::ShowInterstitial() {
  if (!IsInterstitialReady()) return;
  Track(Ids::AdType::INTERTITIAL, Ids::AdPhase::SHOW);
  // Announced before the SDK takes the screen, so that OnAdShowing comes first and the game can
  // pause.
  ZuSupersonicManager::InterstitialDidPresent(true);
  engine::AdMediation::Current().ShowInterstitial(*_requestedInterstitialAdUnit);
  _requestedInterstitialAdUnit.reset();
  _isInterstitialLoaded = false;
}

void VYMediationManager::CreateBanner() {
  if (!CorvantaUtils::isNetworkAvailable()) return;
  engine::AdMediation& sdk = engine::AdMediation::Current();
  // One banner at a time: the old one is destroyed while its unit is still known. Offline, the
  // return above keeps it in place.
  if (_createdBannerAdUnit) sdk.DestroyBanner(*_createdBannerAdUnit);
  _createdBannerAdUnit = Pick(_gameplayBannerAdUnits);
  _bannerLoaded = false;
  // Wanted from the start, so the banner counts as visible as soon as the loaded event comes.
  _bannerIsShowing = true;
  sdk.CreateBanner(*_createdBannerAdUnit);
  Track(Ids::AdType::BANNER, Ids::AdPhase::REQUEST);
}

void VYMediationManager::SetBannerVisibility(bool visible) {
  if (!_createdBannerAdUnit) return;
  engine::AdMediation::Current().SetBannerVisible(*_createdBannerAdUnit, visible);
  _bannerIsShowing = visible;
  if (visible) Track(Ids::AdType::BANNER, Ids::AdPhase::SHOW);
}

void VYMediationManager::DestroyBanner() {
  if (!_createdBannerAdUnit) return;
  engine::AdMediation::Current().DestroyBanner(*_createdBannerAdUnit);
  _createdBannerAdUnit.reset();
  _bannerLoaded = false;
  _bannerIsShowing = false;
}

void VYMediationManager::onAdLoadedEvent(float /*height*/) {
  Track(Ids::AdType::BANNER, Ids::AdPhase::LOAD);
  _bannerLoaded = true;
}
// The unit is kept, so DestroyBanner still works and a later load can make the banner count as
// visible again.
void VYMediationManager::onAdFailedEvent(const std::string& /*message*/) { _bannerLoaded = false; }
void VYMediationManager::onAdClickedEvent(const std::string& /*adUnit*/) {
  Track(Ids::AdType::BANNER, Ids::AdPhase::CLICKED);
}
void VYMediationManager::onInterstitialLoadedEvent(const std::string& adUnit) {
  _isInterstitialLoaded = true;
  Track(Ids::AdType::INTERTITIAL, Ids::AdPhase::LOAD);
  CustomDebug::Log("Interstitial loaded: " + adUnit);
}
void VYMediationManager::onInterstitialFailedEvent(const std::string& /*message*/) {
  _isInterstitialLoaded = false;
  // Frees the slot; otherwise RequestIntertitial would return early from then on.
  _requestedInterstitialAdUnit.reset();
  ZuSupersonicManager::InterstitialDidLoad(false);
}
void VYMediationManager::onInterstitialShownEvent(const std::string& adUnit) {
  CustomDebug::Log("Interstitial shown: " + adUnit);
}
void VYMediationManager::onInterstitialClickedEvent(const std::string& /*adUnit*/) {
  Track(Ids::AdType::INTERTITIAL, Ids::AdPhase::CLICKED);
}
void VYMediationManager::onInterstitialDismissedEvent(const std::string& /*adUnit*/) {
  _isInterstitialLoaded = false;
  _requestedInterstitialAdUnit.reset();
  // Lets the facade end the ad on screen, which ShowInterstitial began through
  // InterstitialDidPresent.
  ZuSupersonicManager::InterstitialDidDismiss();
}
// No news goes to the hub, as a waiting interstitial is not on screen; readiness simply ends and a
// new request may start.
void VYMediationManager::onInterstitialExpiredEvent(const std::string& /*adUnit*/) {
  _isInterstitialLoaded = false;
  _requestedInterstitialAdUnit.reset();
}
