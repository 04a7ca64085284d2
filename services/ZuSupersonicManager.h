// The ad event hub between the facade and the networks: it forwards the facade's calls to the
// mediation manager and turns the networks' callbacks into events. No network has a rewarded video
// on this platform.
#pragma once

#include <string>

#include "engine/core/Event.h"

class ZuSupersonicManager {
 public:
  static inline engine::Event<bool> OnSupersonicVideoInitialized;
  static inline engine::Event<bool> OnSupersonicVideoShow;
  static inline engine::Event<bool> OnSupersonicVideoFinish;
  static inline engine::Event<bool> OnSupersonicInterstitialInitialized;
  static inline engine::Event<bool> OnSupersonicInterstitialShow;
  static inline engine::Event<> OnSupersonicInterstitialFinish;

  static void Initialize();
  static bool IsInterstitialAvailable();
  static void ShowInterstitial();
  static bool IsVideoAvailable() { return false; }
  static void ShowVideo() {}
  static void RequestInterstitial() {}
  static std::string GetVersion() { return {}; }

  static void InterstitialDidLoad(bool loaded);
  static void InterstitialDidPresent(bool presented);
  static void InterstitialDidDismiss();
  static void VideoDidLoad(bool loaded);
  static void VideoDidPresent(bool presented);
  static void VideoDidDismiss(bool watched);
};
