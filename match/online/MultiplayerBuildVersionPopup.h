// Tells the player the installed game is older than the online match needs; its button opens the
// store page. Nothing requests it yet: the menu may, when the bridge reports an older version.
#pragma once

#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIPopup.h"

class MultiplayerBuildVersionPopup : public GUIPopup {
 public:
  engine::Ref<engine::vorlUIItem> updateButton;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription updateClick;
};
