// The yes/no confirmation before leaving a tournament battle (popup type LeavingTournament) or an
// online match (LeavingBattle; both templates carry this class). IsLeave tells the listener of its
// hide what the player chose; closing it otherwise leaves it false.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIPopup.h"

class LeavingTournamentPopup : public GUIPopup {
 public:
  LeavingTournamentPopup() { typePopup = PopupType::LeavingTournament; }

  // --- authored ---
  engine::Ref<engine::vorlUIItem> yesButton, noButton;

  bool IsLeave() const { return isLeave; }
  void YesButton_OnClick();
  void NoButton_OnClick();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isLeave = false;
  engine::Subscriptions subscriptions;
};
