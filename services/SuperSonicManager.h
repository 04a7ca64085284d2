// The game-facing ad facade: who may see an interstitial and when one is requested and shown, and
// the ad networks' rewarded videos (offers' videos go through AndroidTool::CallAdEvent instead).
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "services/InterstitialLocation.h"

class SuperSonicManager {
 public:
  // An ad network's video ended: true when it was watched to the end.
  static inline engine::Event<bool> OnVideoFinish;

  // Asks for an interstitial at `place` for players who may see one.
  static void RequestInterstitial(InterstitialLocation place);
  static bool IsInterstitialAvailable();
  // Shows the ready interstitial, if any.
  static void ShowInterstitial();
  static bool IsVideoAvailable();
  // Calls back with false at once when no video can be shown.
  static void ShowVideo(std::function<void(bool watched)> callback);
};
