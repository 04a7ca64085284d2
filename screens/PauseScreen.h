// The pause screen (type Pause), over a paused match: resume, leave to the menu (through the
// leaving confirmation in a tournament or an online match), and the music and sound switches.
// While it is open the in-game sound category is silent and the result theme plays instead of
// the main one; both come back when it closes. During the tutorial matches the way to the menu is
// greyed out and takes no taps.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlUIItem.h"
#include "foundation/gui/GUIScreen.h"

class GUIPopup;
class vorlTextMesh;

class PauseScreen : public GUIScreen {
 public:
  PauseScreen() { type = GUIScreenType::Pause; }

  // --- authored ---
  engine::Ref<engine::vorlUIItem> buttonMenu, buttonResume, buttonMusic, buttonSound;
  engine::Ref<vorlTextMesh> labelMusic, labelSound;
  engine::Color menuButtonDisabledColor{0.45f, 0.45f, 0.48f, 1};
  engine::Ref<engine::vorlBaseSprite> menuButtonBack;
  engine::Color menuButtonLabelDisabledColor{0.7f, 0.7f, 0.72f, 1};
  engine::Ref<vorlTextMesh> menuButtonLabel;

  using GUIControl::Hide;
  using GUIControl::Show;
  void Show(Callback onFinished, bool immediately, float delay, bool callInvokes) override;
  void BackButtonPressed() override { ButtonResume_OnClick(); }

  void ButtonMenu_OnClick();
  void ButtonResume_OnClick();
  void ButtonMusic_OnClick();
  void ButtonSound_OnClick();

  float InGameCategoryVolume() const { return inGameCategoryVolume; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void LeaveGame();
  void SetThemes(bool paused);
  void OnLeavingPopupHide(GUIPopup* popup);

  float inGameCategoryVolume = 1;
  bool isLeaving = false;
  engine::Subscriptions subscriptions;
  engine::Subscription leavingPopupHide;
};
