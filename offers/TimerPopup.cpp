/*
 * Turns the elapsed real time into one of three digits on each update and ends the popup once
 * kSeconds is reached. Sprite and label go through one setter, which skips a digit already on
 * display.
 */
#include "offers/TimerPopup.h"

#include <string>

#include "foundation/render/vorlTextMesh.h"
#include "match/GameManager.h"

void TimerPopup::ShowSprite(std::string_view name) {
  if (shown == name) return;
  // Keeps a view, not a copy, so a name must outlive the popup, as the ICON constants do.
  shown = name;
  if (engine::vorlBaseSprite* sprite = timerSprite.get()) sprite->SetSprite(name);
  if (vorlTextMesh* label = timerLabel.get()) label->set_text(std::string(name));
}

void TimerPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  ShowSprite(ICON_SECOND3);
  GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void TimerPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
  GUIPopup::Hide(
      [onFinished = std::move(onFinished)](GUIControl* control) {
        if (onFinished) onFinished(control);
        if (GameManager* game = GameManager::InstanceIfExist()) game->set_IsGamePaused(false);
      },
      immediately, delay, callInvokes);
}

void TimerPopup::Update() {
  GUIPopup::Update();
  if (!isRealTimerEnable) return;
  const float t = realTimerTime;
  if (t >= kSeconds) {
    ShowSprite(ICON_SECOND3);
    // Cleared first, so later updates return early and Hide is requested once.
    isRealTimerEnable = false;
    Hide();
  } else {
    ShowSprite(t < 1 ? ICON_SECOND3 : t < 2 ? ICON_SECOND2 : ICON_SECOND1);
  }
}
