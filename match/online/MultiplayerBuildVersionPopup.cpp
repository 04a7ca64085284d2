/*
 * Wires the update button only while the popup is enabled; a click triggers the rating manager's
 * action, if one exists, and hides the popup.
 */
#include "match/online/MultiplayerBuildVersionPopup.h"

#include "services/RateMeManager.h"

void MultiplayerBuildVersionPopup::OnEnable() {
  GUIPopup::OnEnable();
  if (engine::vorlUIItem* button = updateButton.get())
    updateClick = button->OnClick.Add([this] {
      if (RateMeManager* rate = RateMeManager::InstanceIfExist()) rate->RateAppAction();
      Hide();
    });
}

void MultiplayerBuildVersionPopup::OnDisable() {
  updateClick.Reset();
  GUIPopup::OnDisable();
}
