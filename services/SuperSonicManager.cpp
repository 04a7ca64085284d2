/*
 * Decides whether an ad may be shown, passes the request on, and keeps the count of ads on screen
 * that the game listens to. Calls go down to ZuSupersonicManager or the mediation manager; results
 * come back as events, heard only between OnEnable and OnDisable. Those handlers update the
 * availability flags, match the begun ads with their ends and answer the caller waiting for a
 * video.
 */
#include "services/SuperSonicManager.h"

#include <utility>

#include "foundation/core/CustomPlayerPrefs.h"
#include "services/CorvantaUtils.h"
#include "services/VYMediationManager.h"
#include "services/ZuSupersonicManager.h"

// Interstitials only for players who never paid, from their second session on.
void SuperSonicManager::RequestInterstitial(InterstitialLocation place) {
  if (CustomPlayerPrefs::GetInt(kSpentBucksKey, 0) != 0) return;
  if (CustomPlayerPrefs::GetInt(kSessionCountKey, 0) < 2) return;
  if (VYMediationManager* mediation = VYMediationManager::instance()) mediation->RequestIntertitial(place);
}

bool SuperSonicManager::IsInterstitialAvailable() {
  SuperSonicManager* facade = InstanceIfExist();
  if (!facade) return false;
  // A failed load clears the flag, so the next query initializes again; the mediation manager
  // loads its units only once and then merely repeats the good news.
  if (!facade->IsInterstitialSuccessfullyInit) ZuSupersonicManager::Initialize();
  return facade->isInterstitialAvailable && ZuSupersonicManager::IsInterstitialAvailable();
}

void SuperSonicManager::ShowInterstitial() {
  if (IsInterstitialAvailable()) ZuSupersonicManager::ShowInterstitial();
}

bool SuperSonicManager::IsVideoAvailable() {
  SuperSonicManager* facade = InstanceIfExist();
  if (!facade) return false;
  // The hub has no video set-up of its own on this platform: asking is the set-up.
  facade->IsVideoSuccessfullyInit = true;
  return facade->isVideoAvailable && ZuSupersonicManager::IsVideoAvailable();
}

// Every request is answered: without network or without a video, false at once.
void SuperSonicManager::ShowVideo(std::function<void(bool)> callback) {
  SuperSonicManager* facade = InstanceIfExist();
  if (!facade || !CorvantaUtils::isNetworkAvailable() || !IsVideoAvailable()) {
    if (callback) callback(false);
    return;
  }
  // Stored before the hub is asked, so an answer that comes during the call finds the callback and
  // the flag.
  facade->callbackVideo = std::move(callback);
  facade->videoOnScreen_ = true;
  BeginAdShowing();
  ZuSupersonicManager::ShowVideo();
}

void SuperSonicManager::BeginAdShowing() {
  // Only the steps 0 to 1 and 1 to 0 are announced: two overlapping ads give true once, nothing at
  // 2 and back at 1, then false.
  if (++adsShowing_ == 1) OnAdShowing.Invoke(true);
}

void SuperSonicManager::EndAdShowing() {
  // A surplus end is ignored; a negative count would swallow the next ad's announcement.
  if (adsShowing_ <= 0) return;
  if (--adsShowing_ == 0) OnAdShowing.Invoke(false);
}

void SuperSonicManager::Awake() {
  SceneSingleton::Awake();
  ZuSupersonicManager::Initialize();
}

void SuperSonicManager::OnEnable() {
  hub_ += ZuSupersonicManager::OnSupersonicInterstitialInitialized.Add(
      [this](bool ok) { IsInterstitialSuccessfullyInit = ok; });
  hub_ += ZuSupersonicManager::OnSupersonicInterstitialShow.Add(
      [this](bool shown) { OnInterstitialShow(shown); });
  hub_ += ZuSupersonicManager::OnSupersonicInterstitialFinish.Add([this] { OnInterstitialFinish(); });
  hub_ += ZuSupersonicManager::OnSupersonicVideoInitialized.Add(
      [this](bool ok) { IsVideoSuccessfullyInit = ok; });
  hub_ += ZuSupersonicManager::OnSupersonicVideoShow.Add([this](bool shown) { OnVideoShow(shown); });
  hub_ +=
      ZuSupersonicManager::OnSupersonicVideoFinish.Add([this](bool watched) { OnVideoFinished(watched); });
}

void SuperSonicManager::OnDisable() { hub_.Clear(); }

// Each flag stands for one unmatched BeginAdShowing, so only this object's share leaves the static
// count.
void SuperSonicManager::OnDestroy() {
  SceneSingleton::OnDestroy();
  // An ad that never closed must not keep the game paused.
  if (interstitialOnScreen_) EndAdShowing();
  if (videoOnScreen_) EndAdShowing();
  interstitialOnScreen_ = videoOnScreen_ = false;
}

void SuperSonicManager::OnInterstitialShow(bool shown) {
  if (shown) {
    if (!interstitialOnScreen_) BeginAdShowing();
    interstitialOnScreen_ = true;
    isInterstitialAvailable = false;
  } else if (interstitialOnScreen_) {
    interstitialOnScreen_ = false;
    EndAdShowing();
  }
}

void SuperSonicManager::OnInterstitialFinish() {
  if (interstitialOnScreen_) EndAdShowing();
  interstitialOnScreen_ = false;
  isInterstitialAvailable = true;
}

void SuperSonicManager::OnVideoShow(bool shown) {
  if (shown) {
    isVideoAvailable = false;
    return;
  }
  // A video that failed to open counts as finished unwatched, so the waiting caller is still
  // answered.
  OnVideoFinished(false);
}

void SuperSonicManager::OnVideoFinished(bool watched) {
  if (videoOnScreen_) EndAdShowing();
  videoOnScreen_ = false;
  OnVideoFinish.Invoke(watched);
  // The member is emptied before the call, so a second finish cannot answer twice. Availability
  // returns only after the callback: a ShowVideo made inside it, following a video that was shown,
  // gets false.
  if (auto callback = std::exchange(callbackVideo, nullptr)) callback(watched);
  isVideoAvailable = true;
}
