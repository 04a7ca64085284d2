/*
 * Relays between the ad facade and the mediation manager: commands go down to the manager, and
 * reports come back up as a log line and then an event, with commands ignored and no interstitial
 * available while no manager is alive.
 */
#include "services/ZuSupersonicManager.h"

#include "engine/core/Log.h"
#include "services/VYMediationManager.h"

void ZuSupersonicManager::Initialize() {
  // Without a manager no event is raised either, so a listener's set-up flag stays as it was.
  if (VYMediationManager* mediation = VYMediationManager::instance()) mediation->InitializeInterstitials();
}

bool ZuSupersonicManager::IsInterstitialAvailable() {
  const VYMediationManager* mediation = VYMediationManager::instance();
  return mediation && mediation->IsInterstitialReady();
}

void ZuSupersonicManager::ShowInterstitial() {
  if (VYMediationManager* mediation = VYMediationManager::instance()) mediation->ShowInterstitial();
}

void ZuSupersonicManager::InterstitialDidLoad(bool loaded) {
  engine::Log::Info("Interstitial loaded = ", loaded ? "True" : "False");
  // The mediation manager sends true after set-up and false after a failed request; one loaded
  // interstitial is not announced here.
  OnSupersonicInterstitialInitialized.Invoke(loaded);
}
void ZuSupersonicManager::InterstitialDidPresent(bool presented) {
  engine::Log::Info("Interstitial opened");
  OnSupersonicInterstitialShow.Invoke(presented);
}
void ZuSupersonicManager::InterstitialDidDismiss() {
  engine::Log::Info("Interstitial closed");
  OnSupersonicInterstitialFinish.Invoke();
}
void ZuSupersonicManager::VideoDidLoad(bool loaded) {
  engine::Log::Info("Video loaded = ", loaded ? "True" : "False");
  OnSupersonicVideoInitialized.Invoke(loaded);
}
void ZuSupersonicManager::VideoDidPresent(bool presented) {
  engine::Log::Info("Video opened", presented ? "True" : "False");
  // False makes the facade finish the video as unwatched.
  OnSupersonicVideoShow.Invoke(presented);
}
void ZuSupersonicManager::VideoDidDismiss(bool watched) {
  engine::Log::Info("Video closed", watched ? "True" : "False");
  OnSupersonicVideoFinish.Invoke(watched);
}
