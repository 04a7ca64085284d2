// The older rate bridge's own popup: "no thanks" (or the back key) closes it, "rate it" runs the
// services library's rate action and closes it. Nothing shows it on this platform.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIPopup.h"

class RatePopup : public GUIPopup {
 public:
  RatePopup() { typePopup = PopupType::Rate; }

  // Authored.
  engine::Ref<engine::vorlUIItem> buttonNoThanks, buttonRateIt;
  // The library's rate action, handed over with the request.
  std::function<void()> rateDelegate;

  void OnEnable() override;
  void OnDisable() override;
  void NoThanks_OnClick() { Hide(); }
  void RateIt_OnClick();

 private:
  engine::Subscriptions clicks_;
};
