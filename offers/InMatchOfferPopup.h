// What the three in-match offers (more ammunition, more time, a second life) share: an 8-second
// countdown on the popup's real-time timer, a video button that asks the regional bridge for a
// rewarded video, and coin buttons priced by the offer scheduler. Each offer is withdrawn for the
// rest of the match when its popup starts to hide, whatever the outcome.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIPopup.h"
#include "services/AndroidTool.h"
#include "services/BramothIds.h"

class Level;
class StatisticsManager;
class vorlTextMesh;

class InMatchOfferPopup : public GUIPopup {
 public:
  static constexpr int SECONDS = 8;

  // --- authored ---
  std::vector<engine::Ref<vorlTextMesh>> timerLabel;  // all set alike
  std::vector<engine::Ref<vorlTextMesh>> priceLabels;
  std::vector<engine::Ref<engine::vorlUIItem>> buttonBuy;
  std::vector<engine::Ref<engine::vorlUIItem>> buttonFree;  // the video button, one per layout (optional)
  std::vector<engine::Ref<engine::vorlBaseSprite>> coinsButtonBack;
  std::vector<engine::Ref<engine::vorlBaseSprite>> coinsButtonCoinSprite;
  engine::Color nonActiveColor{0.45f, 0.45f, 0.45f, 1};

  InMatchOfferPopup() { useRealTimer = true; }

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;

  // Prices the offer, resets the countdown and the buttons' looks (showing does this first).
  void PrepareOffer();
  void ButtonFree_OnClick();
  void ButtonBuy_OnClick();

  float TimerDelay() const { return timerDelay; }
  // The countdown's text as shown ("8" at the start, "0" in the last second).
  const std::string& ShownSeconds() const { return shownSeconds; }
  int Price() const { return currentPrice; }
  bool IsCoinsButtonEnabled() const { return isCoinsButtonEnabled; }
  bool IsWaitingForVideo() const { return videoRequest.IsPending(); }
  // Only detaching happens (the ad network's own video-finished event grants nothing here).
  bool IsOnVideoFinishEventSubscribed() const { return isOnVideoFinishEventSubscribed; }
  void set_IsOnVideoFinishEventSubscribed(bool value) { isOnVideoFinishEventSubscribed = value; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  // What sets one offer apart from the others.
  virtual std::string_view CoinsPrefixKey() const = 0;
  virtual AndroidToolEnum VideoKind() const = 0;
  virtual const BramothIds::Placement& CoinsPlacement() const = 0;
  virtual std::string CoinsProduct() const = 0;
  virtual bool ShowsCoinButtons() const = 0;
  // Fixes the price (and anything else the grant needs) for this showing; returns the price.
  virtual int PreparePrice() = 0;
  virtual void ClearOfferFlag() = 0;
  virtual void Grant(bool isOnCoins) = 0;
  // The shown number changed (from `before` to the current one).
  virtual void OnShownSecondsChanged() {}

  static StatisticsManager* Statistics();
  static Level* CurrentLevel();

  float timerDelay = SECONDS;
  int currentPrice = 0;

 private:
  void SetShownSeconds(std::string text);
  void SetCoinButtonsLook(bool enabled);

  std::string shownSeconds;
  // The coin button's own colours (labels, then backs, then coins), put back when it is enabled.
  std::vector<engine::Color> coinsButtonColors;
  bool isCoinsButtonEnabled = false;
  bool isOnVideoFinishEventSubscribed = false;
  bool heldByOverlay = false;
  AdRequest videoRequest;
  engine::Subscriptions subscriptions;
};
