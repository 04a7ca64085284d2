// The ads as a player answers them: an interstitial loaded or not, and each rewarded video watched
// or skipped at once, or held until the test answers it.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "offers/ProposalManager.h"

class FakeAds : public ProposalAds {
 public:
  bool interstitialLoaded = false;
  std::optional<bool> videoAnswer;  // none: held in `pending` until answered
  int interstitialsShown = 0;
  int crosspromosShown = 0;
  std::vector<AndroidToolEnum> videoKinds;
  std::vector<std::function<void(bool)>> pending;

  bool IsInterstitialAvailable() override { return interstitialLoaded; }
  void ShowInterstitial() override { ++interstitialsShown; }
  void ShowCrosspromoInterstitial() override { ++crosspromosShown; }
  AdRequest CallAdEvent(AndroidToolEnum kind, AndroidTool::AdCallBack callback) override {
    videoKinds.push_back(kind);
    Answer(std::move(callback));
    return AdRequest{};
  }
  void ShowVideo(std::function<void(bool)> callback) override {
    videoKinds.push_back(AndroidToolEnum::None);
    Answer(std::move(callback));
  }

 private:
  void Answer(std::function<void(bool)> callback) {
    if (videoAnswer)
      callback(*videoAnswer);
    else
      pending.push_back(std::move(callback));
  }
};
