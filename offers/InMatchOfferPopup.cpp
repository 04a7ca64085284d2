/*
 * Runs the life an in-match offer popup goes through: showing it fixes a price and resets the
 * countdown, and a watched video, a coin payment or the countdown's end leads to Hide.
 * PrepareOffer sets the state before the base class shows the popup, Update turns the base class's
 * real-time timer into the displayed number, and both button handlers call Grant before Hide.
 * Derived classes supply the price, the texts and the reward through virtual methods.
 */
#include "offers/InMatchOfferPopup.h"

#include <cmath>

#include "engine/core/Time.h"
#include "foundation/data/LocalisationManager.h"
#include "foundation/gui/GUIPopupManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"
#include "match/LevelsManager.h"
#include "profile/StatisticsManager.h"
#include "services/GameBramoth.h"

StatisticsManager* InMatchOfferPopup::Statistics() {
  GameManager* game = GameManager::InstanceIfExist();
  return game ? game->statisticsManager() : nullptr;
}

Level* InMatchOfferPopup::CurrentLevel() {
  const LevelsManager* levels = LevelsManager::InstanceIfExist();
  return levels ? levels->CurrentLevel() : nullptr;
}

// The price has to be fixed before the labels and the balance check, since both read currentPrice.
// At a price of 50, a balance of 50 enables the coin buttons and 49 greys them; without statistics
// they stay disabled.
void InMatchOfferPopup::PrepareOffer() {
  if (!ShowsCoinButtons()) {
    for (const auto& button : buttonBuy)
      if (button) button->gameObject()->SetActive(false);
    for (const auto& button : buttonFree)
      if (button) button->gameObject()->SetActive(true);
  }
  timerDelay = SECONDS;
  SetShownSeconds(std::to_string(SECONDS));
  currentPrice = PreparePrice();
  std::string prefix = LocalisationManager::LocalizedStringOrSource(std::string(CoinsPrefixKey()));
  // The table keeps no blank at a text's end: the price stands one blank after its text.
  if (!prefix.empty() && prefix.back() != ' ') prefix += ' ';
  for (const auto& label : priceLabels)
    if (label) label->set_text(prefix + std::to_string(currentPrice));
  const StatisticsManager* stats = Statistics();
  isCoinsButtonEnabled = stats && stats->Coins() >= currentPrice;
  SetCoinButtonsLook(isCoinsButtonEnabled);
}

void InMatchOfferPopup::SetCoinButtonsLook(bool enabled) {
  for (const auto& button : buttonBuy)
    if (button) button->set_enabled(enabled);
  // Our sprites and labels carry their colour themselves (no texture to tint): enabled, they keep
  // the colours they were built with; disabled, they all go grey.
  if (coinsButtonColors.empty()) {
    // Saved on the first call, before anything is tinted, so the grey is not mistaken for an own
    // colour. A null entry saves white to keep the positions in step with the lists.
    for (const auto& label : priceLabels) coinsButtonColors.push_back(label ? label->color() : engine::Color::white());
    for (const auto* list : {&coinsButtonBack, &coinsButtonCoinSprite})
      for (const auto& sprite : *list) coinsButtonColors.push_back(sprite ? sprite->color() : engine::Color::white());
  }
  // Walks the saved colours in the order they were stored. With two labels, one back and one coin,
  // positions 0 and 1 are the labels, 2 the back and 3 the coin; a null look still advances the
  // position.
  size_t at = 0;
  const auto tint = [&](auto* look) {
    const engine::Color own = at < coinsButtonColors.size() ? coinsButtonColors[at] : engine::Color::white();
    ++at;
    if (look) look->set_color(enabled ? own : nonActiveColor);
  };
  for (const auto& label : priceLabels) tint(label.get());
  for (const auto* list : {&coinsButtonBack, &coinsButtonCoinSprite})
    for (const auto& sprite : *list) tint(sprite.get());
}

void InMatchOfferPopup::SetShownSeconds(std::string text) {
  shownSeconds = std::move(text);
  for (const auto& label : timerLabel)
    if (label) label->set_text(shownSeconds);
}

void InMatchOfferPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  PrepareOffer();
  GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void InMatchOfferPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  // The offer is over for this match, whatever the outcome.
  ClearOfferFlag();
  videoRequest.Cancel();
  engine::Ref<InMatchOfferPopup> self(this);
  GUIPopup::Hide(
      [self, onFinished = std::move(onFinished)](GUIControl* control) {
        // Runs when hiding has finished, so a grey button stays grey until then. The next
        // PrepareOffer sets both looks again from the new price and the saved colours.
        if (InMatchOfferPopup* popup = self.get()) {
          for (const auto& button : popup->buttonBuy)
            if (button) button->set_enabled(true);
          for (const auto& label : popup->priceLabels)
            if (label) label->set_color(engine::Color::white());
        }
        if (onFinished) onFinished(control);
      },
      immediately, delay, callInvokes);
}

void InMatchOfferPopup::OnEnable() {
  GUIPopup::OnEnable();
  for (const auto& button : buttonFree)
    if (button) subscriptions += button->OnClick.Add([this] { ButtonFree_OnClick(); });
  for (const auto& button : buttonBuy)
    if (button) subscriptions += button->OnClick.Add([this] { ButtonBuy_OnClick(); });
  // A popup shown over this one holds the countdown; when it hides, the countdown runs again
  // from that moment (the time it stood on top does not count).
  subscriptions += GUIPopupManager::OnOverlayedPopupHide.Add([this] {
    // The event is static, so it can fire for a popup that did not cover this one. The flag lets
    // only a countdown stopped in Update resume.
    if (!heldByOverlay) return;
    heldByOverlay = false;
    isRealTimerEnable = true;
    lastRealTime = engine::Time::realtimeSinceStartup();
  });
}

void InMatchOfferPopup::OnDisable() {
  // Drops the handlers added by OnEnable; otherwise enabling the popup again would run each of
  // them twice per event.
  subscriptions.Clear();
  set_IsOnVideoFinishEventSubscribed(false);
  videoRequest.Cancel();
  GUIPopup::OnDisable();
}

void InMatchOfferPopup::Update() {
  if (isRealTimerEnable) {
    const GUIPopupManager* popups = GUIPopupManager::InstanceIfExist();
    const GUIPopup* active = popups ? popups->ActivePopup() : nullptr;
    // Checked before the base update, so that a covered frame adds nothing to the countdown.
    if (active && active != this && popups->OverlaidPopup() == this) {
      heldByOverlay = true;
      isRealTimerEnable = false;
      return;
    }
  }
  GUIPopup::Update();
  if (!isRealTimerEnable) return;
  // After 2.5 seconds 5.5 are left, shown as "5". At exactly 0 the popup still stands with "0"; it
  // goes only below 0.
  timerDelay = static_cast<float>(SECONDS) - realTimerTime;
  if (timerDelay < 0) {
    // The player let the offer pass.
    isRealTimerEnable = false;
    // The timer is already off, so later frames return early and do not start hiding again.
    Hide();
    return;
  }
  std::string text = std::to_string(static_cast<int>(std::trunc(timerDelay)));
  if (text != shownSeconds) {
    SetShownSeconds(std::move(text));
    OnShownSecondsChanged();
  }
}

void InMatchOfferPopup::ButtonFree_OnClick() {
  if (videoRequest.IsPending()) return;  // one request at a time
  engine::Ref<InMatchOfferPopup> self(this);
  videoRequest = AndroidTool::CallAdEvent(VideoKind(), [self](bool watched) {
    // The answer can come after the popup has gone or been deactivated; then it grants nothing.
    InMatchOfferPopup* popup = self.get();
    // Only a watched video grants; an unwatched one leaves the countdown going.
    if (!popup || !watched || !popup->gameObject()->activeInHierarchy()) return;
    if (StatisticsManager* stats = Statistics()) stats->SuperSonicManager_OnVideoFinish(true);
    popup->Grant(false);
    popup->Hide();
  });
}

void InMatchOfferPopup::ButtonBuy_OnClick() {
  if (!isCoinsButtonEnabled) return;
  StatisticsManager* stats = Statistics();
  // The balance is read again because it may have fallen since PrepareOffer enabled the button.
  if (!stats || stats->Coins() < currentPrice) return;
  // Reported before the payment, with the balance it is taken from.
  if (GameBramoth* analytics = GameBramoth::InstanceIfExist()) {
    using Ids = BramothIds;
    analytics->TrackCurrencyFlow(Ids::CurrencyMovement::SPENT, Ids::Context::SOFT_PURCHASE, Ids::CurrencyName::COINS,
                                 currentPrice, CoinsPlacement(), CoinsProduct(), "", stats->Coins());
  }
  stats->DecreaseCoins(currentPrice);
  isCoinsButtonEnabled = false;  // paid once
  Grant(true);
  Hide();
}
