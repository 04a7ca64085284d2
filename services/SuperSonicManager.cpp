#include "services/SuperSonicManager.h"

// TODO(ads): no mediation layer yet: nothing is requested and nothing is ever available.
void SuperSonicManager::RequestInterstitial(InterstitialLocation /*place*/) {}
bool SuperSonicManager::IsInterstitialAvailable() { return false; }
void SuperSonicManager::ShowInterstitial() {}
bool SuperSonicManager::IsVideoAvailable() { return false; }
void SuperSonicManager::ShowVideo(std::function<void(bool)> callback) {
  if (callback) callback(false);
}
