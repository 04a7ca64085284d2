// The game-facing ad facade: who may see an interstitial and when one is requested and shown, and
// the ad networks' rewarded videos (offers' videos go through AndroidTool::CallAdEvent instead).
// While any ad is on screen it says so through OnAdShowing; the game manager pauses the game and
// the audio mutes on that news.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "foundation/core/SceneSingleton.h"
#include "services/InterstitialLocation.h"

class SuperSonicManager : public SceneSingleton<SuperSonicManager> {
 public:
  // An ad network's video ended: true when it was watched to the end.
  static inline engine::Event<bool> OnVideoFinish;
  // True when an ad (interstitial or rewarded video) takes the screen, false when the last one
  // left it.
  static inline engine::Event<bool> OnAdShowing;

  // The stored figures the interstitial rule reads (the profile's keys).
  static constexpr std::string_view kSpentBucksKey = "spent_bucks";
  static constexpr std::string_view kSessionCountKey = "TotalSeesionCount";

  // Asks for an interstitial at `place` for players who may see one.
  static void RequestInterstitial(InterstitialLocation place);
  static bool IsInterstitialAvailable();
  // Shows the ready interstitial, if any.
  static void ShowInterstitial();
  static bool IsVideoAvailable();
  // Calls back with false at once when no video can be shown.
  static void ShowVideo(std::function<void(bool watched)> callback);

  // An ad took or left the screen; nested shows count.
  static void BeginAdShowing();
  static void EndAdShowing();
  static bool IsAdShowing() { return adsShowing_ > 0; }

  bool isVideoAvailable = true;         // no rewarded video is showing
  bool isInterstitialAvailable = true;  // no interstitial is showing
  bool IsInterstitialSuccessfullyInit = false;
  bool IsVideoSuccessfullyInit = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnInterstitialShow(bool shown);
  void OnInterstitialFinish();
  void OnVideoShow(bool shown);
  void OnVideoFinished(bool watched);

  std::function<void(bool)> callbackVideo;
  bool interstitialOnScreen_ = false;
  bool videoOnScreen_ = false;
  engine::Subscriptions hub_;
  static inline int adsShowing_ = 0;
};
