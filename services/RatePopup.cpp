#include "services/RatePopup.h"

#include <utility>

void RatePopup::OnEnable() {
  GUIPopup::OnEnable();
  if (engine::vorlUIItem* button = buttonNoThanks.get()) clicks_ += button->OnClick.Add([this] { NoThanks_OnClick(); });
  if (engine::vorlUIItem* button = buttonRateIt.get()) clicks_ += button->OnClick.Add([this] { RateIt_OnClick(); });
}

void RatePopup::OnDisable() {
  clicks_.Clear();
  GUIPopup::OnDisable();
}

void RatePopup::RateIt_OnClick() {
  // Taken before it runs: the action may hand the popup a new one.
  std::function<void()> rate = std::move(rateDelegate);
  rateDelegate = nullptr;
  if (rate) rate();
  Hide();
}
