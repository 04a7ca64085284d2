/*
 * Stores the player's answer before hiding, so the listener of the hide can read it through
 * IsLeave; the buttons are wired only between enable and disable.
 */
#include "screens/LeavingTournamentPopup.h"

void LeavingTournamentPopup::YesButton_OnClick() {
  isLeave = true;
  Hide();
}

void LeavingTournamentPopup::NoButton_OnClick() {
  isLeave = false;
  Hide();
}

void LeavingTournamentPopup::OnEnable() {
  GUIPopup::OnEnable();
  if (yesButton) subscriptions += yesButton->OnClick.Add([this] { YesButton_OnClick(); });
  if (noButton) subscriptions += noButton->OnClick.Add([this] { NoButton_OnClick(); });
}

void LeavingTournamentPopup::OnDisable() {
  subscriptions.Clear();
  GUIPopup::OnDisable();
}
