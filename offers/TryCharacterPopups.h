// The two popups of the try-a-character offer: the offer itself (its try button asks for the
// rewarded video, closing it lets the menu choose again) and the notice that the try has begun
// (hiding it makes the tried character the first choice).
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "offers/CharacterPopup.h"

class TryCharacterProposalPopup : public CharacterPopup {
 public:
  static constexpr std::string_view COINS_PREFIX_KEY = "ui.popup.menu.trycharacter.proposal.button.coins";

  TryCharacterProposalPopup() { typePopup = PopupType::TryCharacterProposal; }

  // Authored.
  engine::Ref<engine::vorlUIItem> tryFreeButton;
  engine::Ref<engine::vorlUIItem> tryForCoinsButton;  // may be missing
  engine::Ref<vorlTextMesh> priceLabel;

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void CloseButton_OnClick() override;
  virtual void TryButton_OnClick();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  ShopItemCharacter* CharacterToPresent() const override;
  void SetTryButtonsEnabled(bool enabled);

 private:
  engine::Subscriptions tryClicks_;
};

class TryCharacterPopup : public TryCharacterProposalPopup {
 public:
  TryCharacterPopup() { typePopup = PopupType::TryCharacter; }

  using GUIControl::Hide;
  using GUIControl::Show;
  void Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void TryButton_OnClick() override;
};
